#include <os/window.h>

#include "placement.h"
#include "window_drag.h"
#include "window_input.h"
#include "window_list.h"

#include <os/event_loop.h>
#include <os/linux/native_window.h>

#include <X11/Xatom.h>

#include <algorithm>

namespace os {
namespace {

class X11Window;

/// This program's windows, the one last shown or focused first.
std::vector<X11Window*>& all_windows() {
    static auto& windows = *new std::vector<X11Window*>;
    return windows;
}

GtkWindow* realized_window(const WindowOptions& options) {
    bool is_overlay = options.kind == WindowKind::Overlay;
    auto* widget = gtk_window_new(is_overlay ? GTK_WINDOW_POPUP : GTK_WINDOW_TOPLEVEL);
    auto* window = GTK_WINDOW(widget);
    gtk_window_set_role(window, options.label.c_str());
    gtk_window_set_title(window, options.title.c_str());
    gtk_window_set_decorated(window, FALSE);
    gtk_window_set_accept_focus(window, !is_overlay);
    gtk_widget_set_app_paintable(widget, options.transparent || options.kind != WindowKind::Page);
    if (auto* visual = gdk_screen_get_rgba_visual(gdk_screen_get_default());
        visual && options.transparent)
        gtk_widget_set_visual(widget, visual);

    // With a group of its own, the window is blocked only by its own dialogs.
    gtk::Reference<GtkWindowGroup> group(gtk_window_group_new());
    gtk_window_group_add_window(group.get(), window);

    gtk_widget_realize(widget);
    int functions = GDK_FUNC_MINIMIZE;
    functions |= options.kind == WindowKind::Page ? GDK_FUNC_MOVE : 0;
    functions |= options.resizable ? GDK_FUNC_RESIZE | GDK_FUNC_MAXIMIZE : 0;
    functions |= options.closable ? GDK_FUNC_CLOSE : 0;
    gdk_window_set_functions(gtk::surface_of(window), static_cast<GdkWMFunction>(functions));
    if (options.floats) {
        // A tiling window manager floats a window whose types include a dialog. The others take the
        // first type that they know, and a normal window keeps full screen, minimise and its place
        // off the task list, which some (Mutter) deny a dialog. GDK sets one type only.
        Atom types[] = {gdk_x11_get_xatom_by_name("_NET_WM_WINDOW_TYPE_NORMAL"),
                        gdk_x11_get_xatom_by_name("_NET_WM_WINDOW_TYPE_DIALOG")};
        XChangeProperty(gtk::x_display(), gtk::x_id(window),
                        gdk_x11_get_xatom_by_name("_NET_WM_WINDOW_TYPE"), XA_ATOM, 32,
                        PropModeReplace, reinterpret_cast<unsigned char*>(types), std::size(types));
    }
    return window;
}

/// Whether the window manager holds the window in a frame of its own.
bool is_framed(GtkWindow* window) {
    XID parent = gtk::parent_of(gtk::x_id(window));
    return parent != None && parent != gtk::x_root();
}

/// Whether the window manager has a window in hand. Once done with it, it has given it back to the
/// root window and says so in WM_STATE, or removes that.
bool is_held_by_manager(GtkWindow* window) {
    if (is_framed(window))
        return true;
    Atom wm_state = gdk_x11_get_xatom_by_name("WM_STATE");
    auto state = gtk::property_values(gtk::x_id(window), wm_state, wm_state, 1);
    return state.size() == 1 && state[0] != WithdrawnState;
}

long shared_area(PhysicalRect one, PhysicalRect other) {
    long width = std::min(one.right(), other.right()) - std::max(one.x, other.x);
    long height = std::min(one.bottom(), other.bottom()) - std::max(one.y, other.y);
    return std::max(width, 0L) * std::max(height, 0L);
}

class X11Window final : public Window {
public:
    X11Window(const WindowOptions& options, WindowEvents events)
        : options_(options),
          events_(std::move(events)),
          window_(realized_window(options)),
          placement_(native(), options.bounds, options.minimum_size, events_.on_resized),
          drag_(native(), placement_, events_.on_sizing) {
        all_windows().push_back(this);
        apply_states();
        if (options.kind != WindowKind::Page)
            gtk::report_input(native(), events_, signals_);

        signals_.connect(native(), "map-event", [this](GdkEvent*) {
            on_mapped();
            return false;
        });
        signals_.connect(native(), "window-state-event", [this](GdkEventWindowState* event) {
            if (event->changed_mask & GDK_WINDOW_STATE_ICONIFIED)
                is_minimized_ = event->new_window_state & GDK_WINDOW_STATE_ICONIFIED;
            return false;
        });
        signals_.connect(native(), "delete-event", [this](GdkEvent*) {
            if (options_.closable)
                gtk::raise(events_.on_close_requested);
            return true;
        });
        signals_.connect(native(), "notify::scale-factor",
                         [this](GParamSpec*) { gtk::raise(events_.on_scale_changed, scale()); });
        signals_.connect(gtk_settings_get_default(), "notify::gtk-theme-name",
                         [this](GParamSpec*) { gtk::raise(events_.on_theme_changed); });
    }

    ~X11Window() override {
        release_riders();
        std::erase(all_windows(), this);
    }

    GtkWindow* native() const { return window_.get(); }
    const std::string& label() const { return options_.label; }
    bool is_on_screen() const { return gtk_widget_get_visible(widget()) && !is_minimized_; }

    void show(Focus wanted) override {
        is_visible_ = true;
        move_to_front_of_list();
        if (!gtk_widget_get_visible(widget())) {
            wants_focus_ = wanted == Focus::Take;
            update_mapping();
        } else if (wanted == Focus::Take) {
            focus();
        } else {
            restack();
        }
    }

    void hide() override {
        is_visible_ = false;
        update_mapping();
    }

    bool is_visible() const override { return is_visible_; }

    void focus() override {
        if (!is_visible_ || is_overlay())
            return;
        move_to_front_of_list();
        if (is_mapped_)
            gtk::activate(native());
        else
            wants_focus_ = true;
    }

    bool is_foreground() const override {
        return is_visible_ && (wants_focus_ || gtk::is_active(native()));
    }

    void set_always_on_top(bool on_top) override {
        options_.always_on_top = on_top;
        gtk_window_set_keep_above(native(), on_top);
    }

    void raise_without_focus() override {
        if (!is_overlay()) {
            // A focused window that fills its monitor is put above all always-on-top windows. The
            // only ones that go up with it are its transients.
            auto found = std::ranges::find_if(all_windows(), [this](X11Window* other) {
                return other != this && other->fills_monitor() && !other->carrier_;
            });
            set_carrier(found == all_windows().end() || fills_monitor() ? nullptr : *found);
            set_always_on_top(true);
        }
        restack();
    }

    PhysicalRect bounds() const override { return placement_.bounds(); }

    void set_bounds(PhysicalRect bounds) override {
        if (windowed_bounds_)
            windowed_bounds_ = bounds;
        else
            placement_.request(bounds);
    }

    Monitor monitor() const override {
        auto own = bounds();
        auto area_on = [&](const Monitor& each) { return shared_area(each.bounds, own); };
        auto best = std::ranges::max(monitors(), {}, area_on);
        return area_on(best) > 0
                   ? best
                   : monitor_at_point({own.x + own.width / 2, own.y + own.height / 2});
    }

    double scale() const override { return gtk::desktop_scale(); }

    void minimize() override {
        is_minimized_ = true;
        release_riders(); // They would be minimised along with it.
        gtk_window_iconify(native());
    }

    void unminimize() override {
        if (!std::exchange(is_minimized_, false))
            return;
        gtk_window_deiconify(native());
        focus();
    }

    bool is_minimized() const override { return is_minimized_; }

    void set_fullscreen(bool fullscreen) override {
        if (fullscreen == is_fullscreen())
            return;
        if (fullscreen) {
            windowed_bounds_ = bounds();
            placement_.expect(monitor().bounds);
            gtk_window_fullscreen(native());
        } else {
            release_riders();
            gtk_window_unfullscreen(native());
            placement_.request(*std::exchange(windowed_bounds_, std::nullopt));
        }
    }

    bool is_fullscreen() const override { return windowed_bounds_.has_value(); }
    PhysicalRect windowed_bounds() const override { return windowed_bounds_.value_or(bounds()); }

    void set_click_through(bool click_through) override {
        options_.click_through = click_through;
        gtk::Owned<cairo_region_t, cairo_region_destroy> nothing(cairo_region_create());
        gtk_widget_input_shape_combine_region(widget(), click_through ? nothing.get() : nullptr);
    }

    void set_excluded_from_capture(bool excluded) override {
        options_.excluded_from_capture = excluded;
        update_mapping();
    }

    void start_dragging() override {
        if (!is_fullscreen())
            drag_.start(std::nullopt);
    }

    void start_resize_dragging(Edge edge) override {
        if (options_.resizable && !is_fullscreen())
            drag_.start(edge);
    }

    bool is_leaving() const { return !gtk_widget_get_visible(widget()) && is_framed(native()); }

private:
    GtkWidget* widget() const { return GTK_WIDGET(native()); }
    bool is_overlay() const { return options_.kind == WindowKind::Overlay; }

    bool fills_monitor() const {
        return is_on_screen() && !is_overlay() && bounds() == monitor().bounds;
    }

    void move_to_front_of_list() {
        std::erase(all_windows(), this);
        all_windows().insert(all_windows().begin(), this);
    }

    void restack() {
        XRaiseWindow(gtk::x_display(), gtk::x_id(native()));
        XFlush(gtk::x_display());
    }

    bool should_be_mapped() const {
        return is_visible_ && !(is_overlay() && options_.excluded_from_capture);
    }

    void update_mapping() {
        bool mapped = should_be_mapped();
        if (mapped == static_cast<bool>(gtk_widget_get_visible(widget())))
            return;
        if (!mapped)
            unmap();
        else if (!awaits_withdrawal())
            map();
    }

    /// A window hidden a moment ago may still be in the window manager's hands: not yet let go of,
    /// or not yet even taken in from the show before. Mapped then, it is taken for one that the
    /// manager shows already; the manager carries out the hiding after it, and the window stays
    /// hidden for good. So it is shown once the manager has let go of it, or half a second on with
    /// a manager that never does.
    bool awaits_withdrawal() {
        if (withdrawal_)
            return true;
        if (is_overlay() || !is_held_by_manager(native()))
            return false;
        auto until = std::chrono::steady_clock::now() + withdrawal_patience;
        withdrawal_ = Timer::create(withdrawal_check_period, [this, until] {
            if (!is_held_by_manager(native()) || std::chrono::steady_clock::now() > until)
                end_withdrawal();
        });
        return true;
    }

    void end_withdrawal() {
        withdrawal_.reset();
        if (should_be_mapped() && !gtk_widget_get_visible(widget()))
            map();
    }

    void map() {
        wants_focus_ = wants_focus_ && !is_overlay();
        gtk_window_set_focus_on_map(native(), wants_focus_);
        if (wants_focus_)
            gdk_x11_window_set_user_time(gtk::surface_of(native()), gtk::server_time());
        apply_states();
        placement_.prepare_for_map();
        gtk_widget_show(widget());
        XFlush(gtk::x_display());
    }

    void unmap() {
        is_mapped_ = wants_focus_ = false;
        drag_.stop();
        release_riders();
        gtk_widget_hide(widget());
        XFlush(gtk::x_display());
    }

    void apply_states() {
        gtk_window_set_keep_above(native(), options_.always_on_top);
        gdk_window_set_skip_taskbar_hint(gtk::surface_of(native()), !options_.in_taskbar);
        gdk_window_set_skip_pager_hint(gtk::surface_of(native()), !options_.in_taskbar);
        if (is_fullscreen())
            gtk_window_fullscreen(native());
        else
            gtk_window_unfullscreen(native());
        set_click_through(options_.click_through);
    }

    void on_mapped() {
        placement_.on_mapped();
        if (!gtk_widget_get_visible(widget()) || is_overlay())
            return;
        // The window manager drops what it is told about a window that it does not manage yet,
        // wipes the states of one that was hidden a moment ago, and heeds only changes of the input
        // shape.
        is_mapped_ = true;
        apply_states();
        if (std::exchange(wants_focus_, false))
            gtk::activate(native());
        else
            restack();
        for (auto* rider : all_windows()) {
            if (rider->carrier_ == this)
                rider->set_carrier(this);
        }
    }

    void set_carrier(X11Window* carrier) {
        // Not through GDK, which crashes when it is told that a window has no parent any more.
        auto id = [](X11Window* window) {
            return GDK_WINDOW_XID(gtk::surface_of(window->native()));
        };
        if (carrier)
            XSetTransientForHint(gtk::x_display(), id(this), id(carrier));
        else if (carrier_)
            XDeleteProperty(gtk::x_display(), id(this),
                            XInternAtom(gtk::x_display(), "WM_TRANSIENT_FOR", False));
        carrier_ = carrier;
    }

    void release_riders() {
        for (auto* rider : all_windows()) {
            if (rider->carrier_ == this)
                rider->set_carrier(nullptr);
        }
    }

    WindowOptions options_;
    WindowEvents events_;
    gtk::Owned<GtkWindow, gtk::destroy_widget> window_;
    gtk::Placement placement_;
    gtk::WindowDrag drag_;
    gtk::Signals signals_;

    bool is_visible_ = false;
    /// The window manager has carried out the last `show`.
    bool is_mapped_ = false;
    /// The focus has been asked for and must wait for that.
    bool wants_focus_ = false;
    bool is_minimized_ = false;
    /// Set while in full screen.
    std::optional<PhysicalRect> windowed_bounds_;
    /// The monitor-filling window on which this one rides as a transient, to stay above it.
    X11Window* carrier_ = nullptr;
    static constexpr std::chrono::milliseconds withdrawal_check_period{20};
    static constexpr std::chrono::milliseconds withdrawal_patience{500};
    /// Set while a map waits for the window manager to let go of the window hidden before.
    std::unique_ptr<Timer> withdrawal_;
};

} // namespace

base::Result<std::unique_ptr<Window>> Window::create(const WindowOptions& options,
                                                     WindowEvents events) {
    return std::make_unique<X11Window>(options, std::move(events));
}

GtkWindow* gtk::native_window(Window& window) {
    return static_cast<X11Window&>(window).native();
}

GtkWindow* gtk::shown_window(std::string_view label) {
    for (auto* window : all_windows()) {
        if (window->label() == label && window->is_on_screen())
            return window->native();
    }
    return nullptr;
}

bool gtk::is_any_window_leaving() {
    return std::ranges::any_of(all_windows(), &X11Window::is_leaving);
}

} // namespace os
