#pragma once

#include <os/linux/support.h>

namespace os::gtk {

inline void remove_source(GSource* source) {
    g_source_destroy(source);
    g_source_unref(source);
}

/// Something that the event loop waits for, until this is destroyed.
using Source = Owned<GSource, remove_source>;

/// Takes `source` over and calls `handler` on the UI thread each time that it is ready.
/// `Arguments` are what this kind of source hands to its callback.
template <typename... Arguments>
Source attach(GSource* source, std::function<void()> handler) {
    using Handler = decltype(handler);
    auto call = +[](Arguments..., Handler* target) -> gboolean {
        base::guarded(*target);
        return G_SOURCE_CONTINUE;
    };
    g_source_set_callback(source, G_SOURCE_FUNC(call), new Handler(std::move(handler)),
                          [](void* target) { delete static_cast<Handler*>(target); });
    g_source_attach(source, nullptr);
    return Source(source);
}

} // namespace os::gtk
