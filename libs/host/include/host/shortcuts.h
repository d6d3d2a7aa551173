#pragma once

#include <os/hotkey.h>

#include <map>
#include <optional>
#include <string>

namespace host {

class App;

/// Reads an accelerator such as "Ctrl+Alt+z": any modifiers and exactly one key.
base::Result<os::Shortcut> shortcut_parse(std::string_view accelerator);

/// The program's system-wide shortcuts, a managed state. Each belongs to one name, and only that
/// name can give it up. For the UI thread.
class Shortcuts {
public:
    explicit Shortcuts(App& app) : app_(app) {}

    /// Fails when another name or another program holds the shortcut. `handler` runs on a worker,
    /// once per use, when the key is released.
    base::Result<> shortcut_bind(const std::string& name, os::Shortcut shortcut,
                                 std::function<void()> handler);
    bool shortcut_is_bound(const std::string& name, os::Shortcut shortcut) const;
    /// False when the name holds none.
    bool shortcut_unbind(const std::string& name);
    void shortcut_unbind_all() { bindings_.clear(); }

private:
    struct Binding {
        std::string name;
        std::unique_ptr<os::Hotkey> hotkey;
    };

    App& app_;
    std::map<os::Shortcut, Binding> bindings_;
};

} // namespace host
