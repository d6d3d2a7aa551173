#include "path.h"

#include <base/file.h>

namespace host {
namespace {

base::Result<std::string> resolve_directory(App& app, const std::string& directory) {
    if (directory == "AppLocalData")
        return base::to_utf8(app.folders().local_data);
    if (directory == "Resource")
        return base::to_utf8(app.folders().resources);
    return base::error("the directory `{}` is not supported", directory);
}

std::string join(App&, std::vector<std::string> paths) {
    return join_paths(std::move(paths));
}

base::Result<std::string> extension(App&, const std::string& path) {
    auto with_dot = base::to_utf8(base::path_from_utf8(path).extension());
    if (with_dot.size() < 2)
        return base::error("the path has no extension: {}", path);
    return with_dot.substr(1);
}

std::string file_name(App&, const std::string& path) {
    return base::to_utf8(base::path_from_utf8(path).filename());
}

std::string parent_folder(App&, const std::string& path) {
    return base::to_utf8(base::path_from_utf8(path).parent_path());
}

} // namespace

std::string join_paths(std::vector<std::string> parts) {
    std::erase(parts, "");
    auto text = fmt::to_string(fmt::join(parts, "/"));
    auto path = base::path_from_utf8(text).lexically_normal();
    auto joined = base::to_utf8(path.has_filename() ? path : path.parent_path());
    // Normalising takes one of the two backslashes off a network share.
    bool lost_share = text.starts_with(R"(\\)") && !joined.starts_with(R"(\\)");
    return lost_share ? '\\' + joined : joined;
}

Facility path_facility() {
    return {
        .name = "path",
        .operations =
            {
                command("resolve_directory", resolve_directory, "directory"),
                command("join", join, "paths"),
                command("extname", extension, "path"),
                command("basename", file_name, "path"),
                command("dirname", parent_folder, "path"),
            },
    };
}

} // namespace host
