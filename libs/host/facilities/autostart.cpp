#include <host/facility.h>

namespace host {
namespace {

base::Result<bool> is_enabled(App& app) {
    return os::is_autostart_enabled(app.context().product_name);
}

template <bool enabled>
base::Result<> set_enabled(App& app) {
    return os::set_autostart_enabled(app.context().product_name, enabled);
}

} // namespace

Facility autostart_facility() {
    return {
        .name = "autostart",
        .operations = {command("is_enabled", is_enabled), command("enable", set_enabled<true>),
                       command("disable", set_enabled<false>)},
    };
}

} // namespace host
