#include <os/input.h>

#include "event_time.h"
#include "source.h"
#include "window_input.h"

#include <base/scope_guard.h>
#include <os/event_loop.h>

#include <X11/extensions/XInput2.h>
#include <X11/keysym.h>
#include <glib-unix.h>

#include <array>
#include <set>

namespace os {
namespace {

using namespace std::chrono_literals;

struct RawEvent {
    int type = 0;
    /// The button's number or the key's code.
    int detail = 0;
    Time time = 0;
};

/// Hears the input devices themselves, whoever has the focus or a grab. It has a connection of its
/// own, so that what it selects on the root window is nobody else's concern.
class RawInput {
public:
    using Handler = std::function<void(const RawEvent&)>;

    static base::Result<std::shared_ptr<RawInput>> create(const std::vector<int>& types,
                                                          Handler handler) {
        auto input = std::make_shared<RawInput>();
        input->handler_ = std::move(handler);
        input->display_.reset(XOpenDisplay(DisplayString(gtk::x_display())));
        auto* display = input->display_.get();
        int major = 2, minor = 2;
        if (!display || XIQueryVersion(display, &major, &minor) != Success || minor < 1)
            return base::error("the display does not offer XInput 2.1");

        std::array<unsigned char, XIMaskLen(XI_LASTEVENT)> bits{};
        for (int type : types)
            XISetMask(bits.data(), type);
        XIEventMask mask{XIAllMasterDevices, static_cast<int>(bits.size()), bits.data()};
        XISelectEvents(display, DefaultRootWindow(display), &mask, 1);
        XSync(display, False);

        input->source_ =
            gtk::attach<int, GIOCondition>(g_unix_fd_source_new(ConnectionNumber(display), G_IO_IN),
                                           [weak = std::weak_ptr(input)] { deliver(weak); });
        return input;
    }

    /// Keeps the key from every window, this program's own too, for as long as this lives, with
    /// any modifiers, unless another program holds that combination already. Its raw events still
    /// come.
    void hold_back(unsigned code) {
        auto* display = display_.get();
        // The raw events say enough. While the grab lasts, they reach this connection only as the
        // grab asks, and that is when the release comes.
        std::array<unsigned char, XIMaskLen(XI_LASTEVENT)> bits{};
        XISetMask(bits.data(), XI_RawKeyRelease);
        XIEventMask mask{XIAllMasterDevices, static_cast<int>(bits.size()), bits.data()};
        // Each state of the eight modifiers on its own, whichever of them Num Lock is: the server
        // refuses only the states that another program holds, which a grab of any modifier would
        // lose all at once. A refusal is in the reply, not an error.
        std::array<XIGrabModifiers, 256> states{};
        for (int modifiers = 0; modifiers < static_cast<int>(states.size()); ++modifiers)
            states[modifiers].modifiers = modifiers;
        XIGrabKeycode(display, XIAllMasterDevices, static_cast<int>(code),
                      DefaultRootWindow(display), XIGrabModeAsync, XIGrabModeAsync, False, &mask,
                      states.size(), states.data());
        XSync(display, False);
    }

private:
    static void deliver(const std::weak_ptr<RawInput>& input) {
        auto events = input.lock()->read();
        auto handler = input.lock()->handler_;
        for (const auto& event : events) {
            if (!input.expired())
                gtk::raise(handler, event);
        }
    }

    std::vector<RawEvent> read() {
        std::vector<RawEvent> events;
        while (XPending(display_.get())) {
            XEvent event;
            XNextEvent(display_.get(), &event);
            if (!XGetEventData(display_.get(), &event.xcookie))
                continue;
            base::ScopeGuard release([&] { XFreeEventData(display_.get(), &event.xcookie); });
            const auto& raw = *static_cast<XIRawEvent*>(event.xcookie.data);
            if (raw.evtype != XI_RawMotion || events.empty() || events.back().type != XI_RawMotion)
                events.push_back({raw.evtype, raw.detail, raw.time});
        }
        return events;
    }

    Handler handler_;
    gtk::Owned<Display, XCloseDisplay> display_;
    gtk::Source source_;
};

template <typename Watcher>
struct RawWatcher final : Watcher {
    explicit RawWatcher(std::shared_ptr<RawInput> opened) : input(std::move(opened)) {}
    std::shared_ptr<RawInput> input;
};

struct EscapeState {
    std::function<void()> on_escape;
    unsigned code = 0;
};

/// Keeps Esc from every window. There is one for the process, shared by every watcher that holds
/// the key back: the server gives a key's grab to one connection, and refuses it to the next for as
/// long as the first holds it.
class EscapeHold : public std::enable_shared_from_this<EscapeHold> {
public:
    static base::Result<std::shared_ptr<EscapeHold>> share(unsigned code) {
        static std::weak_ptr<EscapeHold> shared;
        if (auto alive = shared.lock())
            return alive;
        auto hold = std::make_shared<EscapeHold>();
        hold->code_ = code;
        auto report = [weak = std::weak_ptr(hold)](const RawEvent& event) {
            // The press that starts the grab comes to it too, as a key event.
            bool is_raw = event.type == XI_RawKeyPress || event.type == XI_RawKeyRelease;
            if (auto alive = weak.lock();
                alive && is_raw && event.detail == static_cast<int>(alive->code_))
                alive->on_key(event.type == XI_RawKeyPress);
        };
        hold->input_ = TRY(RawInput::create({XI_RawKeyPress, XI_RawKeyRelease}, report));
        hold->input_->hold_back(code);
        shared = hold;
        return hold;
    }

    /// The release of a press that was held back would reach the window that never saw the press,
    /// and the key's repeats, which come as presses, would reach it too. So once a watcher has
    /// gone, the hold keeps itself until that release, or until the key is up by the server's own
    /// state when a release was lost.
    void keep_while_held() {
        if (!is_press_held_back_ || kept_)
            return;
        kept_ = shared_from_this();
        auto until = std::chrono::steady_clock::now() + held_key_limit;
        check_ = Timer::create(key_check_period, [this, until] {
            if (!gtk::is_key_down(code_) || std::chrono::steady_clock::now() > until)
                let_go();
        });
    }

    /// For a press that began before the grab: its next repeat, which comes as a press, starts the
    /// grab as the press itself would have.
    void keep_press_held_now() {
        is_press_held_back_ = true;
        keep_while_held();
    }

private:
    static constexpr std::chrono::milliseconds key_check_period{100};

    void on_key(bool is_press) {
        // A repeat raises no raw event, so a press is always the hand's.
        is_press_held_back_ = is_press;
        if (!is_press)
            let_go();
    }

    /// The last owner may be this very hold, so it goes only once its event is done with.
    void let_go() {
        is_press_held_back_ = false;
        if (kept_)
            ui_loop_post([kept = std::move(kept_)]() mutable { kept.reset(); });
        check_.reset();
    }

    unsigned code_ = 0;
    std::shared_ptr<RawInput> input_;
    /// From a press until its release, which the server gives to the grab too.
    bool is_press_held_back_ = false;
    std::shared_ptr<EscapeHold> kept_;
    std::unique_ptr<Timer> check_;
};

struct RawEscapeWatcher final : EscapeWatcher {
    std::shared_ptr<EscapeState> state;
    std::shared_ptr<RawInput> input;
    std::shared_ptr<EscapeHold> hold;

    ~RawEscapeWatcher() override {
        state->on_escape = nullptr;
        if (hold)
            hold->keep_while_held();
    }
};

/// Raw events number the buttons as the device does, before a left-handed user's swap.
unsigned logical_button(int physical) {
    std::array<unsigned char, 256> mapping{};
    int count = XGetPointerMapping(gtk::x_display(), mapping.data(), mapping.size());
    return physical >= 1 && physical <= count ? mapping[physical - 1] : 0;
}

std::chrono::steady_clock::time_point moment_of(Time stamp) {
    // A local server stamps events with the low 32 bits of our own clock, in milliseconds.
    auto now = std::chrono::steady_clock::now();
    return os::moment_of(static_cast<std::uint32_t>(stamp),
                         static_cast<std::uint32_t>(now.time_since_epoch() / 1ms), now);
}

unsigned key_code(KeySym symbol) {
    return XKeysymToKeycode(gtk::x_display(), symbol);
}

} // namespace

base::Result<std::unique_ptr<MouseWatcher>> MouseWatcher::create(MouseEvents events) {
    std::vector types{XI_RawButtonPress, XI_RawButtonRelease};
    if (events.on_move)
        types.push_back(XI_RawMotion);
    auto report = [events = std::move(events)](const RawEvent& event) {
        if (event.type == XI_RawMotion)
            events.on_move();
        else if (auto button = gtk::mouse_button(logical_button(event.detail)))
            gtk::raise(event.type == XI_RawButtonPress ? events.on_press : events.on_release,
                       ButtonEvent{*button, gtk::pointer_state().position, moment_of(event.time)});
    };
    return std::make_unique<RawWatcher<MouseWatcher>>(TRY(RawInput::create(types, report)));
}

base::Result<std::unique_ptr<WheelWatcher>> WheelWatcher::create(
    std::function<void(Wheel)> on_wheel) {
    // Alt is followed in the same stream as the wheel: asked for later, it may have come up again.
    std::set alt_keys{key_code(XK_Alt_L), key_code(XK_Alt_R)};
    auto held = std::make_shared<std::set<unsigned>>(alt_keys);
    auto report = [=](const RawEvent& event) {
        if (event.type == XI_RawKeyRelease) {
            held->erase(event.detail);
        } else if (event.type == XI_RawKeyPress) {
            if (alt_keys.contains(event.detail))
                held->insert(event.detail);
        } else if (auto button = logical_button(event.detail);
                   button == Button4 || button == Button5) {
            on_wheel({button == Button4 ? gtk::wheel_notch : -gtk::wheel_notch, !held->empty()});
        }
    };
    auto input =
        TRY(RawInput::create({XI_RawButtonPress, XI_RawKeyPress, XI_RawKeyRelease}, report));
    std::erase_if(*held, std::not_fn(gtk::is_key_down));
    return std::make_unique<RawWatcher<WheelWatcher>>(std::move(input));
}

base::Result<std::unique_ptr<EscapeWatcher>> EscapeWatcher::create(std::function<void()> on_escape,
                                                                   KeyPassing passing) {
    auto state = std::make_shared<EscapeState>(std::move(on_escape), key_code(XK_Escape));
    auto report = [state](const RawEvent& event) {
        if (event.type == XI_RawKeyPress && event.detail == static_cast<int>(state->code) &&
            state->on_escape)
            state->on_escape();
    };
    auto watcher = std::make_unique<RawEscapeWatcher>();
    watcher->state = state;
    watcher->input = TRY(RawInput::create({XI_RawKeyPress}, report));
    if (passing == KeyPassing::HoldBack)
        watcher->hold = TRY(EscapeHold::share(state->code));
    return watcher;
}

base::Result<> hold_back_held_escape() {
    auto code = key_code(XK_Escape);
    if (!gtk::is_key_down(code))
        return {};
    auto hold = TRY(EscapeHold::share(code));
    // A release that came before the hold could hear of it would leave the hold to take the next
    // press from every window.
    if (gtk::is_key_down(code))
        hold->keep_press_held_now();
    return {};
}

DoubleClickLimits double_click_limits() {
    int milliseconds = 0, distance = 0;
    g_object_get(gtk_settings_get_default(), "gtk-double-click-time", &milliseconds,
                 "gtk-double-click-distance", &distance, nullptr);
    int side = 2 * distance * gtk::desktop_scale();
    return {std::chrono::milliseconds(milliseconds), {side, side}};
}

bool is_any_mouse_button_down() {
    return gtk::pointer_state().held & (Button1Mask | Button2Mask | Button3Mask);
}

} // namespace os
