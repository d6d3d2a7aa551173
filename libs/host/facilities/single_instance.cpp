#include <host/facility.h>

namespace host {

Facility single_instance_facility(std::function<void(App&, os::SecondStart)> on_second_instance) {
    auto claim = [on_second_instance](App& app) -> base::Result<bool> {
        auto lock = TRY(os::InstanceLock::claim(
            app.context().identifier, [&app, on_second_instance](os::SecondStart start) {
                // Queued, so that it comes after the set-up step.
                os::ui_loop_post(
                    [&app, on_second_instance, start] { on_second_instance(app, start); });
            }));
        return app.manage<std::unique_ptr<os::InstanceLock>>(std::move(lock)) != nullptr;
    };
    return {.name = "single-instance", .may_start = claim};
}

} // namespace host
