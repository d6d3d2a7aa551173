#include <skin/skin.h>

#include <base/file.h>
#include <base/scope_guard.h>

#include <gcrypt.h>

namespace skin {
namespace {

constexpr std::size_t nonce_length = 12;
constexpr std::size_t tag_length = 16;

base::Result<> check(gcry_error_t code) {
    if (code)
        return base::error("cannot decrypt the skin image: {}", gcry_strerror(code));
    return {};
}

} // namespace

base::Result<base::Bytes> decrypt(base::BytesView container, base::BytesView key) {
    if (container.size() < nonce_length + tag_length)
        return base::error("the skin image is too short: {} bytes", container.size());
    auto tag = container.substr(container.size() - tag_length);
    base::Bytes image(container.substr(nonce_length, container.size() - nonce_length - tag_length));

    gcry_check_version(nullptr); // Initialises the library.
    gcry_cipher_hd_t cipher = nullptr;
    TRY(check(gcry_cipher_open(&cipher, GCRY_CIPHER_AES256, GCRY_CIPHER_MODE_GCM, 0)));
    base::ScopeGuard close([&] { gcry_cipher_close(cipher); });

    TRY(check(gcry_cipher_setkey(cipher, key.data(), key.size())));
    TRY(check(gcry_cipher_setiv(cipher, container.data(), nonce_length)));
    TRY(check(gcry_cipher_decrypt(cipher, image.data(), image.size(), nullptr, 0)));
    if (gcry_cipher_checktag(cipher, tag.data(), tag.size()))
        return base::error("the skin image failed authentication");
    return image;
}

base::Result<base::Bytes> decrypt_file(const std::filesystem::path& path) {
    auto key = TRY(base::hex_decoded(GLINTPOINT_SKIN_KEY));
    return decrypt(TRY(base::read_file(path)), key);
}

} // namespace skin
