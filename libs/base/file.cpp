/*
 * Converts between UTF-8 text and paths, and reads whole files, with failures given as errors that
 * name the path.
 */
#include <base/file.h>

#include <cerrno>
#include <fstream>

namespace base {

std::filesystem::path path_from_utf8(std::string_view text) {
    return std::u8string(text.begin(), text.end());
}

std::string to_utf8(const std::filesystem::path& path) {
    auto text = path.u8string();
    return {text.begin(), text.end()};
}

Result<std::filesystem::path> absolute_path_from_utf8(std::string_view text) {
    auto path = path_from_utf8(text);
    // Accepts \\server\share where the backslash is a separator. Elsewhere such text has no root
    // directory and is refused.
    bool is_network_share = text.starts_with(R"(\\)") && path.has_root_directory();
    // System calls end a path at the first NUL, so they would open another path than the one
    // checked here.
    if (!(path.is_absolute() || is_network_share) || text.find('\0') != std::string_view::npos)
        return error("not an absolute path: {}", base::quoted(text));
    return path;
}

Result<Bytes> read_file(const std::filesystem::path& path) {
    std::error_code reason;
    auto size = std::filesystem::file_size(path, reason); // Refuses folders and devices as well.
    if (reason)
        return file_error("read", path, reason);

    Bytes bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    // A file that shrank after its size was taken ends early without setting errno, hence EIO.
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size)))
        return file_error("read", path, {file.eof() ? EIO : errno, std::generic_category()});
    return bytes;
}

tl::unexpected<Error> file_error(std::string_view action, const std::filesystem::path& path,
                                 std::error_code reason) {
    return error("cannot {} {}: {}", action, to_utf8(path), lossy_utf8(reason.message()));
}

} // namespace base
