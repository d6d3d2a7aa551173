#include <base/number.h>
#include <host/facility.h>

namespace host {

Facility process_facility() {
    auto exit = [](App& app, std::optional<double> code) {
        app.app_exit(base::truncated(code.value_or(0)));
    };
    return {
        .name = "process",
        .operations = {command("exit", exit, "code"),
                       command("restart", [](App& app) { app.restart(); })},
        // Behind the store writes that the page has sent before.
        .thread = Facility::Thread::OrderedWorker,
    };
}

} // namespace host
