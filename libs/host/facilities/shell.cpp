#include "shell.h"

#include "page_scripts.h"

#include <host/facility.h>

#include <algorithm>

namespace host {

bool is_link(std::string_view address) {
    // A blank or a quote could end the argument that the shell builds for the handling program.
    auto is_unsafe = [](unsigned char byte) { return byte <= ' ' || byte == '"' || byte == 0x7f; };
    if (std::ranges::any_of(address, is_unsafe))
        return false;
    auto has_scheme = [&](std::string_view scheme) {
        return address.size() > scheme.size() && address.starts_with(scheme);
    };
    return std::ranges::any_of(std::array{"https://", "http://", "mailto:", "tel:"}, has_scheme);
}

base::Result<> open_link(const std::string& address) {
    if (!is_link(address))
        return base::error("not a web, mail or telephone link: {}", base::quoted(address));
    return os::open_with_shell(address);
}

Facility shell_facility() {
    auto open = [](App&, const std::string& path) { return open_link(path); };
    return {
        .name = "shell",
        .operations = {command("open", open, "path")},
        .page_script = page_scripts::shell,
    };
}

} // namespace host
