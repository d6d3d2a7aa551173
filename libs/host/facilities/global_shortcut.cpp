#include <host/facility.h>
#include <host/shortcuts.h>

namespace host {

Facility global_shortcut_facility() {
    auto start = [](App& app) {
        auto& shortcuts = app.manage<Shortcuts>(app);
        app.on_exit([&shortcuts] { shortcuts.shortcut_unbind_all(); });
        return base::Result<>();
    };
    return {.name = "global-shortcut", .start = start};
}

} // namespace host
