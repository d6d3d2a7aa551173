#include "window/toolbar.h"

#include "window/canvas.h"
#include "window/title.h"
#include "window/toolbar_geometry.h"
#include "window/whiteboard.h"

#include <base/log.h>

namespace toolbar {
namespace {

using namespace std::chrono_literals;

constexpr base::Logger logger{"pellow_desktop_lib::window::toolbar"};
constexpr const char* label = "toolbar";

/// They run for as long as the window exists.
struct Timers {
    std::unique_ptr<os::Timer> keeper;
    std::unique_ptr<os::Timer> settings_poll;
    std::unique_ptr<os::Timer> reposition;
};

host::Store& store(host::App& app) {
    return app.store_open("toolbar.json");
}

Layout get_layout(host::App& app) {
    bool is_single = store(app).read_or<std::string>("layout", "") == "single-line";
    return is_single ? Layout::SingleLine : Layout::DoubleLine;
}

void reshape(os::Window& window, Shape from, Shape to, Layout layout) {
    // The monitor is taken first: the button must stay on it, wherever most of the panel would lie.
    auto screen = window.monitor().bounds;
    auto bounds = reshaped(window.bounds().origin(), from, to, layout, window.scale());
    window.set_bounds(keep_in_monitor(bounds, screen));
}

void place_toolbar(host::Window& toolbar) {
    auto& window = toolbar.native();
    window.set_bounds(home_bounds(window.bounds().size(), window.monitor()));
}

/// Waits for the system to finish its own resizing first.
void reposition_toolbar_later(host::App& app) {
    auto& timer = app.state<Timers>().reposition;
    timer = os::Timer::create(150ms, [&app, &timer] {
        app.with_window(label, place_toolbar);
        timer.reset();
    });
}

void announce_settings(host::App& app) {
    app.with_window(label, [](host::Window& toolbar) {
        toolbar.page_eval("window.dispatchEvent(new Event('toolbar-settings-changed'))");
    });
}

/// Polled here, because a page that wakes to ask costs several times as much.
std::unique_ptr<os::Timer> poll_settings(host::App& app) {
    auto poll = [&app, known = std::make_shared<host::Store::Entries>()] {
        store(app).reload();
        auto entries = store(app).entries();
        if (std::exchange(*known, entries) != entries)
            os::ui_loop_post([&app] { announce_settings(app); });
    };
    return os::Timer::create(800ms, [&app, poll] { app.async_spawn_ordered(poll); });
}

bool is_window_in_front(host::App& app, std::string_view other) {
    auto* window = app.window_find(other);
    return window && window->native().is_visible() && window->native().is_foreground();
}

} // namespace

void open_toolbar(host::App& app) {
    bool is_protected = store(app).read_or("protected", false);
    logger.info("open_toolbar_protected: {}", is_protected);

    os::ui_dispatch([&] {
        auto monitor = os::monitors().front();
        os::WindowOptions options{
            .label = label,
            .title = window_title,
            .bounds = home_bounds(size_of(Shape::Collapsed).to_physical(monitor.scale), monitor),
            .transparent = true,
            .closable = false,
            .always_on_top = true,
            .floats = true,
            .in_taskbar = false,
            .excluded_from_capture = is_protected,
        };
        auto* toolbar = base::must(app.window_create(options, "/toolbar"));
        set_toolbar_visible(app, store(app).read_or("visible", true), os::Focus::Leave);

        auto& timers = app.manage<Timers>();
        timers.keeper = os::Timer::create(1s, [&app] { keep_toolbar_on_top(app); });
        timers.settings_poll = poll_settings(app);
        toolbar->events.on_appearance_changed = [&app] { reposition_toolbar_later(app); };
        toolbar->events.on_close_requested = [&timers] { timers = {}; };
    });
}

void set_toolbar_visible(host::App& app, bool visible, os::Focus focus) {
    logger.debug("set_toolbar_visible: {}", visible);
    app.with_window(label, [&](host::Window& toolbar) {
        toolbar.native().set_always_on_top(visible);
        if (visible)
            toolbar.native().show(focus);
        else
            toolbar.native().hide();
    });
}

bool is_toolbar_visible(host::App& app) {
    return app.is_window_visible(label);
}

void set_toolbar_expanded(host::App& app, bool expanded) {
    auto direction = store(app).read_or<std::string>("direction", "horizontal");
    auto shape = expanded_shape(direction);
    app.with_window(label, [&](host::Window& toolbar) {
        auto& window = toolbar.native();
        auto size = window.bounds().size();
        auto size_text =
            fmt::format("PhysicalSize {{ width: {}, height: {} }}", size.width, size.height);
        auto smallest = size_of(Shape::Collapsed);
        logger.info("set_toolbar_expanded: {}, direction={}, size={}, min_width={}, min_height={}",
                    expanded, direction, size_text, smallest.width, smallest.height);

        auto measured = measure(size, shape, window.scale());
        logger.info(
            "set_toolbar_expanded: expanded={}, direction={}, size={}, primary={}, "
            "collapsed={}, expanded_target={}, is_expanded={}",
            expanded, direction, size_text, measured.primary, measured.collapsed,
            measured.expanded_target, measured.is_expanded);
        if (measured.is_expanded == expanded)
            return;
        if (expanded)
            reshape(window, Shape::Collapsed, shape, get_layout(app));
        else
            reshape(window, shape, Shape::Collapsed, get_layout(app));
    });
}

void set_toolbar_direction(host::App& app, const std::string& direction) {
    logger.debug("set_toolbar_direction: {}", direction);
    app.with_window(label, [&](host::Window& toolbar) {
        auto& window = toolbar.native();
        auto from = nearest_shape(window.bounds().size(), window.scale());
        reshape(window, from, from == Shape::Collapsed ? from : expanded_shape(direction),
                get_layout(app));
        toolbar.page_eval(fmt::format(
            "window.dispatchEvent(new CustomEvent('toolbar-direction-changed', {{ detail: {} }}))",
            script_string(direction)));
    });
}

void set_toolbar_protected(host::App& app, bool enabled) {
    logger.debug("set_toolbar_protected: {}", enabled);
    app.with_window(label, [&](host::Window& toolbar) {
        if (!enabled)
            return toolbar.native().set_excluded_from_capture(false);
        auto recreate_on_destroyed = [&app] { open_toolbar(app); };
        toolbar.events.on_destroyed = recreate_on_destroyed;
        toolbar.close();
    });
}

void keep_toolbar_on_top(host::App& app) {
    app.with_window(label, [&](host::Window& toolbar) {
        if (toolbar.native().is_visible() &&
            (is_window_in_front(app, canvas::label) || is_window_in_front(app, whiteboard::label)))
            toolbar.native().raise_without_focus();
    });
}

bool get_auto_expand(host::App& app) {
    return store(app).read_or("auto_expand", true);
}

void switch_tool(host::App& app, const std::string& name) {
    app.with_window(label, [&](host::Window& toolbar) {
        toolbar.page_eval(fmt::format("window.switchTool({})", script_string(name)));
        logger.info("{}.switchTool: {}", label, name);
    });
}

void start_drawing_tool(host::App& app, const std::string& name) {
    if (get_auto_expand(app))
        set_toolbar_expanded(app, true);
    switch_tool(app, name);
}

void refresh_toolbar_logo(host::App& app) {
    app.with_window(label, [](host::Window& toolbar) {
        toolbar.page_eval("window.dispatchEvent(new Event('toolbar-logo-updated'))");
    });
}

std::string script_string(std::string_view text) {
    // A JSON string escapes everything that matters but the single quote.
    auto json = host::Json(text).dump(-1, ' ', true, host::Json::error_handler_t::replace);
    return "'" + base::replace_all(json.substr(1, json.size() - 2), "'", "\\'") + "'";
}

} // namespace toolbar
