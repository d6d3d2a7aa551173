#pragma once

#include <base/failure.h>

#include <glib-object.h>

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

// What every Linux backend needs: owning types and signal handlers.
namespace os::gtk {

/// Owns a pointer: `Owned<GError, g_error_free>`.
template <typename Resource, auto Release>
struct Releasing {
    void operator()(Resource* resource) const { Release(resource); }
};
template <typename Resource, auto Release>
using Owned = std::unique_ptr<Resource, Releasing<Resource, Release>>;

/// Owns one reference to an object.
template <typename Object>
using Reference = Owned<Object, g_object_unref>;

template <typename Object>
Reference<Object> retain(Object* object) {
    return Reference<Object>(static_cast<Object*>(g_object_ref_sink(object)));
}

using OwnedText = Owned<char, g_free>;

/// Calls a handler that may be unset, and that may destroy the object that it was copied from.
template <typename Handler, typename... Arguments>
void raise(Handler handler, Arguments&&... arguments) {
    if (handler)
        base::guarded([&] { handler(std::forward<Arguments>(arguments)...); });
}

/// Signal handlers that are disconnected when this is destroyed.
class Signals {
public:
    Signals() = default;
    Signals(const Signals&) = delete;
    Signals& operator=(const Signals&) = delete;
    ~Signals() {
        for (const auto& [object, id] : connections_) {
            if (g_signal_handler_is_connected(object.get(), id))
                g_signal_handler_disconnect(object.get(), id);
        }
    }

    /// `handler` takes all of the signal's arguments except the object, and runs guarded.
    template <typename Handler>
    void connect(void* object, const char* signal, Handler handler) {
        add(G_OBJECT(object), signal, std::function(std::move(handler)));
    }

private:
    template <typename Answer, typename... Arguments>
    void add(GObject* object, const char* signal, std::function<Answer(Arguments...)> handler) {
        using Handler = decltype(handler);
        using NativeAnswer = std::conditional_t<std::is_pointer_v<Answer>, Answer, gboolean>;
        auto call = +[](GObject*, Arguments... arguments, Handler* target) {
            NativeAnswer answer{};
            base::guarded([&] {
                if constexpr (std::is_void_v<Answer>)
                    (*target)(arguments...);
                else
                    answer = (*target)(arguments...);
            });
            return answer;
        };
        auto release = +[](void* target, GClosure*) { delete static_cast<Handler*>(target); };
        auto id = g_signal_connect_data(object, signal, G_CALLBACK(call),
                                        new Handler(std::move(handler)), release, GConnectFlags{});
        connections_.emplace_back(Reference<GObject>(G_OBJECT(g_object_ref(object))), id);
    }

    std::vector<std::pair<Reference<GObject>, gulong>> connections_;
};

} // namespace os::gtk
