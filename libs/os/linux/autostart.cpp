#include <os/process.h>

#include <base/file.h>
#include <os/files.h>
#include <os/linux/support.h>

namespace os {
namespace {

using KeyFile = gtk::Owned<GKeyFile, g_key_file_unref>;
constexpr const char* group = G_KEY_FILE_DESKTOP_GROUP;

base::Result<std::filesystem::path> entry_path(const std::string& name) {
    return TRY(user_base_dirs()).settings / "autostart" / (name + ".desktop");
}

/// This program as one quoted word of an `Exec` line.
std::string exec_line() {
    std::string line = "\"";
    for (char character : executable_path().string()) {
        if (character == '%')
            line += '%';
        else if (std::string_view("\"`$\\").find(character) != std::string_view::npos)
            line += '\\';
        line += character;
    }
    return line + '"';
}

} // namespace

base::Result<bool> is_autostart_enabled(const std::string& name) {
    KeyFile entry(g_key_file_new());
    if (!g_key_file_load_from_file(entry.get(), TRY(entry_path(name)).c_str(), G_KEY_FILE_NONE,
                                   nullptr))
        return false;
    // The desktop's own settings switch an entry off by hiding it.
    return !g_key_file_get_boolean(entry.get(), group, "Hidden", nullptr);
}

base::Result<> set_autostart_enabled(const std::string& name, bool enabled) {
    auto path = TRY(entry_path(name));
    std::error_code reason;
    if (!enabled) {
        if (std::filesystem::remove(path, reason); reason)
            return base::file_error("remove", path, reason);
        return {};
    }

    if (std::filesystem::create_directories(path.parent_path(), reason); reason)
        return base::file_error("create", path.parent_path(), reason);
    KeyFile entry(g_key_file_new());
    g_key_file_set_string(entry.get(), group, "Type", "Application");
    g_key_file_set_string(entry.get(), group, "Name", name.c_str());
    g_key_file_set_string(entry.get(), group, "Exec", exec_line().c_str());
    gtk::OwnedText text(g_key_file_to_data(entry.get(), nullptr, nullptr));
    return replace_file(path, text.get());
}

} // namespace os
