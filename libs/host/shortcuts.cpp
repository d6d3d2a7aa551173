/*
 * Maps each shortcut to the name that bound it and to its live hotkey, so ownership is settled by
 * looking up the shortcut.
 */
#include <host/shortcuts.h>

#include <host/app.h>

namespace host {

base::Result<> Shortcuts::shortcut_bind(const std::string& name, os::Shortcut shortcut,
                                        std::function<void()> handler) {
    if (auto held = bindings_.find(shortcut); held != bindings_.end())
        return base::error("{} holds this shortcut", held->second.name);
    // A failure returns here, before anything is stored. The callback keeps its own copy of the
    // handler and only passes it on to a worker.
    auto hotkey =
        TRY(os::Hotkey::create(shortcut, [&app = app_, handler] { app.async_spawn(handler); }));
    bindings_.emplace(shortcut, Binding{name, std::move(hotkey)});
    return {};
}

bool Shortcuts::shortcut_is_bound(const std::string& name, os::Shortcut shortcut) const {
    auto held = bindings_.find(shortcut);
    return held != bindings_.end() && held->second.name == name;
}

bool Shortcuts::shortcut_unbind(const std::string& name) {
    // One name may hold several shortcuts; all of them go.
    return std::erase_if(bindings_, [&](const auto& held) { return held.second.name == name; }) > 0;
}

} // namespace host
