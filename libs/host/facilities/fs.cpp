#include <base/file.h>
#include <host/facility.h>
#include <os/files.h>

namespace host {
namespace {

namespace fs = std::filesystem;

struct File {
    fs::path path;

    static base::Result<File> from_value(const Json& value) {
        return File{TRY(base::absolute_path_from_utf8(TRY(read_json<std::string>(value))))};
    }
};

base::Result<> outcome(std::string_view action, const File& file, std::error_code reason) {
    if (reason)
        return base::file_error(action, file.path, reason);
    return {};
}

base::Result<bool> exists(App&, const File& file) {
    std::error_code reason;
    bool found = fs::exists(file.path, reason);
    TRY(outcome("look for", file, reason));
    return found;
}

/// Without `recursive`, only the last folder is made, and a folder that is there already is an
/// error: the caller wants a folder that is its own.
base::Result<> create_folder(App&, const File& folder, std::optional<bool> recursive) {
    std::error_code reason;
    if (recursive.value_or(true))
        fs::create_directories(folder.path, reason);
    else if (!fs::create_directory(folder.path, reason) && !reason)
        reason = std::make_error_code(std::errc::file_exists);
    return outcome("create", folder, reason);
}

base::Result<> remove_path(App&, const File& file, bool recursive) {
    std::error_code reason;
    auto removed = recursive ? fs::remove_all(file.path, reason) : fs::remove(file.path, reason);
    if (!reason && removed == 0)
        reason = std::make_error_code(std::errc::no_such_file_or_directory);
    return outcome("remove", file, reason);
}

base::Result<> copy_file(App&, const File& from, const File& to) {
    return os::replace_file(to.path, TRY(base::read_file(from.path)));
}

base::Result<std::string> read_text_file(App&, const File& file) {
    return base::lossy_utf8(TRY(base::read_file(file.path)));
}

base::Result<> write_text_file(App&, const File& file, const std::string& text) {
    return os::replace_file(file.path, text);
}

base::Result<std::string> read_file(App&, const File& file) {
    return base::base64_encoded(TRY(base::read_file(file.path)));
}

base::Result<> write_file(App&, const File& file, const std::string& base64) {
    return os::replace_file(file.path, TRY(base::base64_decoded(base64)));
}

} // namespace

Facility fs_facility() {
    return {
        .name = "fs",
        .operations =
            {
                command("exists", exists, "path"),
                command("mkdir", create_folder, "path", "recursive"),
                command("remove", remove_path, "path", "recursive"),
                command("copy_file", copy_file, "from", "to"),
                command("read_text_file", read_text_file, "path"),
                command("write_text_file", write_text_file, "path", "text"),
                command("read_file", read_file, "path"),
                command("write_file", write_file, "path", "base64"),
            },
    };
}

} // namespace host
