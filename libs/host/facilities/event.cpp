#include "event.h"

namespace host {
namespace {

struct Listener {
    std::string event;
    unsigned channel;
    decltype(Call::send) send;
};

struct Listeners {
    std::mutex mutex;
    std::vector<Listener> all;
};

void listen(Call& call, std::string event, unsigned channel) {
    auto& listeners = call.app.manage<Listeners>();
    std::scoped_lock lock(listeners.mutex);
    listeners.all.push_back({std::move(event), channel, call.send});
}

void unlisten(App& app, unsigned channel) {
    auto& listeners = app.manage<Listeners>();
    std::scoped_lock lock(listeners.mutex);
    std::erase_if(listeners.all, [&](const Listener& each) { return each.channel == channel; });
}

} // namespace

Facility event_facility() {
    return {
        .name = "event",
        .operations = {command("listen", listen, "event", "channel"),
                       command("unlisten", unlisten, "channel")},
    };
}

void emit(App& app, const std::string& event, const Json& payload) {
    auto* listeners = app.app_state_lookup<Listeners>();
    if (!listeners)
        return;
    std::scoped_lock lock(listeners->mutex);
    for (const auto& listener : listeners->all) {
        if (listener.event == event)
            listener.send(listener.channel, payload);
    }
}

} // namespace host
