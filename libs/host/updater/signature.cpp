/*
 * Checks a minisign signature with libgcrypt. Key and signature arrive as the Base64 text of whole
 * files, whose lines hold Base64 again, so both are decoded twice. Two signatures must match: one
 * over the digest of the content, and one over the first signature together with the trusted
 * comment.
 */
#include "updater/signature.h"

#include <gcrypt.h>

#include <memory>

namespace host {
namespace {

constexpr std::size_t algorithm_length = 2;
constexpr std::size_t key_id_length = 8;
constexpr std::size_t key_length = 32;
constexpr std::size_t signature_length = 64;
constexpr std::size_t longest_file = 16 * 1024;
constexpr std::string_view trusted_comment = "trusted comment: ";

/// The second line of a key file or a signature file.
struct Line {
    std::string algorithm;
    base::Bytes key_id;
    base::Bytes value;
};

base::Result<std::vector<std::string>> lines_of(std::string_view encoded, std::size_t count) {
    auto file = TRY(base::base64_decoded(base::trimmed(encoded)));
    std::vector<std::string> lines;
    // A carriage return left at the end would count as part of the Base64 text or of the signed
    // comment.
    for (auto line : base::split(file, '\n'))
        lines.emplace_back(line.ends_with('\r') ? line.substr(0, line.size() - 1) : line);
    // Callers index the lines up to `count` without checking again.
    if (lines.size() < count || file.size() > longest_file)
        return base::error("not a minisign file");
    return lines;
}

base::Result<Line> parse_line(std::string_view text, std::size_t value_length) {
    auto bytes = TRY(base::base64_decoded(text));
    // The size must fit exactly: 2 + 8 + 32 = 42 bytes for a key, 2 + 8 + 64 = 74 for a signature.
    if (bytes.size() != algorithm_length + key_id_length + value_length)
        return base::error("not a minisign file");
    return Line{bytes.substr(0, algorithm_length), bytes.substr(algorithm_length, key_id_length),
                bytes.substr(algorithm_length + key_id_length)};
}

using Expression = std::unique_ptr<gcry_sexp, decltype(&gcry_sexp_release)>;

/// Null when it cannot be built.
template <typename... Arguments>
Expression expression(const char* format, Arguments... arguments) {
    gcry_sexp_t built = nullptr;
    // On failure the pointer stays null, which is_signed() tests before use.
    gcry_sexp_build(&built, nullptr, format, arguments...);
    return {built, gcry_sexp_release};
}

bool is_signed(base::BytesView message, base::BytesView signature, base::BytesView key) {
    // The comment's signature arrives here with its length unchecked, and both halves are read
    // through bare pointers below.
    if (signature.size() != signature_length)
        return false;
    // An int, because %b reads its length as one from the variable arguments.
    constexpr int half = signature_length / 2;
    auto signed_by = expression("(public-key (ecc (curve Ed25519) (flags eddsa) (q %b)))",
                                static_cast<int>(key.size()), key.data());
    auto value = expression("(sig-val (eddsa (r %b) (s %b)))", half, signature.data(), half,
                            signature.data() + half);
    // SHA-512 is the hash inside Ed25519 itself, separate from the BLAKE2b digest that may be the
    // message.
    auto data = expression("(data (flags eddsa) (hash-algo sha512) (value %b))",
                           static_cast<int>(message.size()), message.data());
    return signed_by && value && data &&
           gcry_pk_verify(value.get(), data.get(), signed_by.get()) == 0;
}

base::Bytes digest_of(base::BytesView content) {
    base::Bytes digest(gcry_md_get_algo_dlen(GCRY_MD_BLAKE2B_512), '\0');
    gcry_md_hash_buffer(GCRY_MD_BLAKE2B_512, digest.data(), content.data(), content.size());
    return digest;
}

} // namespace

base::Result<> verify_signature(base::BytesView content, std::string_view signature,
                                std::string_view public_key) {
    gcry_check_version(nullptr); // Initialises the library.
    auto key = TRY(parse_line(TRY(lines_of(public_key, 2))[1], key_length));
    auto lines = TRY(lines_of(signature, 4));
    auto of_content = TRY(parse_line(lines[1], signature_length));
    auto of_comment = TRY(base::base64_decoded(lines[3]));

    // "ED" marks a signature over the digest, "Ed" one over the content itself, which is refused.
    // Keys carry "Ed" in both cases.
    if (key.algorithm != "Ed" || of_content.algorithm != "ED" ||
        !lines[2].starts_with(trusted_comment))
        return base::error("not a pre-hashed minisign signature");
    // Gives a clearer message for a wrong key; the proof lies in the checks that follow.
    if (of_content.key_id != key.key_id)
        return base::error("it was made with another key");
    if (!is_signed(digest_of(content), of_content.value, key.value) ||
        !is_signed(of_content.value + lines[2].substr(trusted_comment.size()), of_comment,
                   key.value))
        return base::error("it does not match");
    return {};
}

} // namespace host
