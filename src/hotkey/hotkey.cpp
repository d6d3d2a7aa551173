#include "hotkey/hotkey.h"

#include "hotkey/groups.h"
#include "hotkey/handlers.h"

#include <base/log.h>
#include <host/shortcuts.h>

namespace hotkey {
namespace {

constexpr base::Logger logger{"pellow_desktop_lib::hotkey"};

host::Shortcuts& shortcuts(host::App& app) {
    return app.state<host::Shortcuts>();
}

bool bind_hotkey(host::App& app, const std::string& name, const std::string& accelerator) {
    auto bound = host::shortcut_parse(accelerator).and_then([&](os::Shortcut shortcut) {
        return shortcuts(app).shortcut_bind(name, shortcut, [&app, name] { on_hotkey(app, name); });
    });
    if (bound)
        logger.info("快捷键注册成功 {}", accelerator);
    else
        logger.error("快捷键注册失败 {}", accelerator);
    return bound.has_value();
}

bool holds(host::App& app, const std::string& name, const std::string& accelerator) {
    auto shortcut = host::shortcut_parse(accelerator);
    return shortcut && shortcuts(app).shortcut_is_bound(name, *shortcut);
}

bool is_single_style_key(std::string_view name, std::string_view accelerator) {
    return is_in(style_group, name) && accelerator.size() == 1;
}

/// For a hotkey that is not bound now: whether it will work when its time comes.
bool is_free(host::App& app, const std::string& name, const std::string& accelerator) {
    auto shortcut = host::shortcut_parse(accelerator);
    if (!shortcut)
        return is_single_style_key(name, accelerator);
    return std::ranges::none_of(store::list_hotkeys(app), [&](const Hotkey& other) {
        auto other_shortcut = host::shortcut_parse(other.value.value_or(""));
        return other.name != name && !other.conflict && !is_in(stored_group, other.name) &&
               other_shortcut && *other_shortcut == *shortcut;
    });
}

/// Binds `accelerator` in place of what `name` held, if its group is bound for the whole run.
/// False when the hotkey cannot fire.
bool activate(host::App& app, const std::string& name, const std::string& accelerator) {
    if (holds(app, name, accelerator)) {
        logger.info("快捷键已注册 {}", accelerator);
        return true;
    }
    shortcuts(app).shortcut_unbind(name);
    if (accelerator.empty() || is_in(stored_group, name))
        return true;
    if (is_in(drawing_group, name) || is_single_style_key(name, accelerator))
        return is_free(app, name, accelerator);
    return bind_hotkey(app, name, accelerator);
}

void record_outcome(host::App& app, Hotkey hotkey, bool works) {
    if (hotkey.conflict != works)
        return;
    hotkey.conflict = !works;
    if (auto saved = store::set_hotkey(app, hotkey); !saved)
        logger.error("{}", saved.error().message);
}

bool register_group(host::App& app, std::span<const char* const> group) {
    bool all_work = true;
    for (const char* name : group) {
        auto hotkey = store::get_hotkey(app, name);
        bool works = activate(app, name, hotkey.value.value_or(""));
        record_outcome(app, hotkey, works);
        all_work &= works;
    }
    return all_work;
}

} // namespace

bool register_all_hotkeys(host::App& app) {
    return os::ui_dispatch([&] {
        bool tools_work = register_group(app, start_up_group);
        return register_group(app, style_group) && tools_work;
    });
}

base::Result<> register_hotkey(host::App& app, const std::string& name, const std::string& value) {
    bool works = os::ui_dispatch([&] { return activate(app, name, value); });
    return store::set_hotkey(app, {name, value, !works});
}

base::Result<> unregister_hotkey(host::App& app, const std::string& name) {
    auto hotkey = store::get_hotkey(app, name);
    if (!hotkey.value)
        return {};
    auto saved = store::set_hotkey(app, {hotkey.name});
    if (os::ui_dispatch([&] { return shortcuts(app).shortcut_unbind(name); }))
        logger.info("快捷键注销成功 {}", name);
    return saved;
}

base::Result<std::vector<Hotkey>> reset_hotkeys(host::App& app,
                                                const std::optional<std::vector<Hotkey>>& hotkeys) {
    os::ui_dispatch([&] { shortcuts(app).shortcut_unbind_all(); });
    logger.info("快捷键全部注销成功");

    // A failed save is reported last, so that it does not leave the user without any hotkey.
    auto saved = store::reset_hotkeys(app, hotkeys);
    if (register_all_hotkeys(app))
        logger.info("快捷键全部注册成功");
    else
        logger.error("快捷键全部注册失败");
    TRY(saved);
    return store::list_hotkeys(app);
}

void set_drawing_hotkeys_enabled(host::App& app, bool enabled) {
    os::ui_dispatch([&] {
        for (const char* name : drawing_group) {
            auto hotkey = store::get_hotkey(app, name);
            if (!enabled && shortcuts(app).shortcut_unbind(name))
                logger.info("快捷键注销成功 {}", hotkey.value.value_or(""));
            if (enabled && hotkey.value)
                record_outcome(
                    app, hotkey,
                    holds(app, name, *hotkey.value) || bind_hotkey(app, name, *hotkey.value));
        }
    });
}

} // namespace hotkey
