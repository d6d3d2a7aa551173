#include <host/facility.h>
#include <os/menu.h>

namespace host {

Facility notification_facility() {
    // A desktop program needs nobody's leave to notify.
    auto is_permission_granted = [](App&) { return true; };
    auto notify = [](App&, const std::string& title, const std::string& body) {
        return os::notify(title, body);
    };
    return {
        .name = "notification",
        .operations = {command("is_permission_granted", is_permission_granted),
                       command("notify", notify, "title", "body")},
        .thread = Facility::Thread::Ui,
    };
}

} // namespace host
