// Works the desktop with real input and times what the X server then reports.
// Usage: probe <command> [argument]...; each command prints numbers, times in milliseconds.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XRes.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <stdexcept>
#include <thread>

namespace {

using namespace std::chrono_literals;
using std::this_thread::sleep_for;
using Clock = std::chrono::steady_clock;

constexpr auto patience = 45s;

Display* display;
int damage_event;

void print_time_since(Clock::time_point start) {
    std::cout << std::chrono::duration<double, std::milli>(Clock::now() - start).count() << '\n';
}

void until(const std::string& what, const std::function<bool()>& holds,
           Clock::duration period = 1ms) {
    for (auto deadline = Clock::now() + patience; !holds(); sleep_for(period)) {
        if (Clock::now() > deadline)
            throw std::runtime_error("gave up waiting for " + what);
    }
}

bool next_event(int type, Clock::time_point deadline) {
    for (XEvent event; Clock::now() < deadline;) {
        if (XCheckTypedEvent(display, type, &event))
            return true;
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, 1);
    }
    return false;
}

/// Gives the time of the cause.
Clock::time_point await_event(int type, const std::function<void()>& cause) {
    XSync(display, True);
    auto start = Clock::now();
    cause();
    if (!next_event(type, start + patience))
        throw std::runtime_error("the window does not answer");
    return start;
}

Window shown_window(const std::string& role, Window window = DefaultRootWindow(display)) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable)
        return None;
    XTextProperty text;
    if (XGetTextProperty(display, window, &text, XInternAtom(display, "WM_WINDOW_ROLE", False))) {
        bool matches = role == reinterpret_cast<char*>(text.value);
        XFree(text.value);
        return matches ? window : None;
    }
    Window unused, found = None, *children = nullptr;
    unsigned count = 0;
    XQueryTree(display, window, &unused, &unused, &children, &count);
    while (count && !found)
        found = shown_window(role, children[--count]);
    XFree(children);
    return found;
}

Window wait_for_window(const std::string& role) {
    Window window;
    until(
        "the window " + role, [&] { return (window = shown_window(role)); }, 10ms);
    return window;
}

void watch_drawing(const std::string& role) {
    XDamageCreate(display, wait_for_window(role), XDamageReportRawRectangles);
    XSync(display, True);
}

void move(int x, int y) {
    XTestFakeMotionEvent(display, -1, x, y, 0);
    XFlush(display);
}

void button(bool down) {
    XTestFakeButtonEvent(display, Button1, down, 0);
    XFlush(display);
}

/// Ctrl and a digit, held as long as a finger holds it. Gives the time of the release.
Clock::time_point hotkey(const char* digit) {
    for (bool down : {true, false}) {
        for (auto key : {KeySym{XK_Control_L}, XStringToKeysym(digit)})
            XTestFakeKeyEvent(display, XKeysymToKeycode(display, key), down, 0);
        XSync(display, False);
        if (down)
            sleep_for(30ms);
    }
    return Clock::now();
}

/// From the time that `cause` gives until the screen has another colour at the point.
void print_time_to_change(char** point, const std::function<Clock::time_point()>& cause) {
    auto pixel = [x = std::stoi(point[0]), y = std::stoi(point[1])] {
        auto* image =
            XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
        auto value = XGetPixel(image, 0, 0) & 0xffffff;
        XDestroyImage(image);
        return value;
    };
    auto before = pixel();
    auto start = cause();
    until("the screen to change", [&] { return pixel() != before; });
    print_time_since(start);
}

/// Prints how often the watched window was drawn while `step` was called 125 times a second.
void print_frame_count(int seconds, const std::function<void(int)>& step) {
    int frames = 0;
    auto start = Clock::now();
    Clock::time_point last_drawing;
    for (int index = 0; index < seconds * 125; ++index) {
        step(index);
        // One frame may arrive as several rectangles.
        for (; next_event(damage_event, start + (index + 1) * 8ms); last_drawing = Clock::now())
            frames += Clock::now() - last_drawing > 4ms;
    }
    std::cout << frames << '\n';
}

// <role> <count>: from each move of the pointer to that of the window.
void follow(char** arguments) {
    XSelectInput(display, wait_for_window(arguments[0]), StructureNotifyMask);
    for (int index = 0; index < std::stoi(arguments[1]); ++index) {
        print_time_since(await_event(ConfigureNotify, [&] { move(401 + index % 200 * 4, 500); }));
        sleep_for(4ms + index % 10 * 100us); // Out of step with any polling.
    }
}

// <role> <count>: from each press of the button to the window's new image.
void press(char** arguments) {
    watch_drawing(arguments[0]);
    for (int index = 0; index < std::stoi(arguments[1]); ++index) {
        print_time_since(await_event(damage_event, [] { button(true); }));
        sleep_for(25ms);
        await_event(damage_event, [] { button(false); });
        sleep_for(25ms + index % 10 * 100us);
    }
}

// <x> <y> <digit>: from the hotkey's release to a change on the screen.
void picture(char** arguments) {
    print_time_to_change(arguments, [&] { return hotkey(arguments[2]); });
}

// <x> <y> <program> [argument]...: from the program's start to a change on the screen.
void start(char** arguments) {
    print_time_to_change(arguments, [&] {
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        for (int output : {STDOUT_FILENO, STDERR_FILENO})
            posix_spawn_file_actions_addopen(&quiet, output, "/dev/null", O_WRONLY, 0);
        auto now = Clock::now();
        posix_spawn(nullptr, arguments[2], &quiet, nullptr, arguments + 2, environ);
        return now;
    });
}

// <digit> <count>: short strokes side by side after the hotkey; the x and the time of each.
void strokes(char** arguments) {
    auto released = hotkey(arguments[0]);
    for (int index = 0; index < std::stoi(arguments[1]); ++index) {
        std::this_thread::sleep_until(released + index * 20ms);
        int x = 100 + index * 20;
        std::cout << x << '\n';
        print_time_since(released);
        move(x, 700);
        button(true);
        move(x, 720);
        button(false);
    }
}

// <role> <seconds>: the frames during one long stroke.
void scribble(char** arguments) {
    auto along_spiral = [](int step) {
        double radius = 100 + step / 2.0, angle = step / 20.0;
        move(900 + radius * std::cos(angle), 540 + radius * std::sin(angle));
    };
    along_spiral(0);
    button(true);
    watch_drawing(arguments[0]);
    print_frame_count(std::stoi(arguments[1]), along_spiral);
    button(false);
}

// <role> <seconds>: the frames while nothing happens.
void still(char** arguments) {
    watch_drawing(arguments[0]);
    print_frame_count(std::stoi(arguments[1]), [](int) {});
}

// <role>
void shown(char** arguments) {
    wait_for_window(arguments[0]);
}

// <role>: until the window has the many shades of text or icons.
void painted(char** arguments) {
    auto window = wait_for_window(arguments[0]);
    auto has_shades = [&] {
        XWindowAttributes size{};
        XGetWindowAttributes(display, window, &size);
        auto* image = XGetImage(display, window, 0, 0, size.width, size.height, AllPlanes, ZPixmap);
        if (!image)
            return false;
        auto* pixels = reinterpret_cast<unsigned*>(image->data);
        std::set shades(pixels, std::unique(pixels, pixels + size.width * size.height));
        XDestroyImage(image);
        return shades.size() > 16;
    };
    until("the page to be painted", has_shades, 50ms);
}

// <role>
void gone(char** arguments) {
    until(
        "the window to go", [&] { return !shown_window(arguments[0]); }, 10ms);
}

// The windows, pixmaps and the like that the server holds for all of its clients.
void resources(char**) {
    int client_count = 0, total = 0;
    XResClient* clients = nullptr;
    XResQueryClients(display, &client_count, &clients);
    while (client_count--) {
        int type_count = 0;
        XResType* types = nullptr;
        XResQueryClientResources(display, clients[client_count].resource_base, &type_count, &types);
        while (type_count--)
            total += types[type_count].count;
    }
    std::cout << total << '\n';
}

const std::map<std::string, void (*)(char**)> commands{
    {"follow", follow},   {"press", press},       {"picture", picture},     {"start", start},
    {"strokes", strokes}, {"scribble", scribble}, {"still", still},         {"shown", shown},
    {"painted", painted}, {"gone", gone},         {"resources", resources},
};

} // namespace

int main(int count, char** arguments) try {
    display = XOpenDisplay(nullptr);
    if (!display || count < 2)
        throw std::runtime_error("a display and a command are needed");
    // A window may be gone by the time that it is asked about.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    int first_error;
    XDamageQueryExtension(display, &damage_event, &first_error);
    commands.at(arguments[1])(arguments + 2);
    XCloseDisplay(display);
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
