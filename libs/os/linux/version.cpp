#include <os/version.h>

#include <os/linux/support.h>

#include <sys/utsname.h>

namespace os {

std::optional<std::string> os_long_version() {
    gtk::OwnedText name(g_get_os_info(G_OS_INFO_KEY_PRETTY_NAME));
    if (!name)
        return std::nullopt;
    return name.get();
}

std::optional<std::string> os_build_number() {
    utsname system{};
    if (uname(&system) != 0)
        return std::nullopt;
    return system.release;
}

} // namespace os
