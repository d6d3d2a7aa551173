#include "event.h"
#include "path.h"
#include "window.h"

namespace host {
namespace {

Facility app_facility() {
    return {
        .name = "app",
        .operations =
            {
                command("version", [](App& app) { return app.context().version; }),
                command("name", [](App& app) { return app.context().product_name; }),
                command("identifier", [](App& app) { return app.context().identifier; }),
            },
    };
}

} // namespace

std::vector<Facility> core_facilities() {
    return {app_facility(), event_facility(), path_facility(), window_facility()};
}

} // namespace host
