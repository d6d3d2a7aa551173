#pragma once

#include "display.h"

#include <unordered_map>

namespace os::gtk {

/// Keeps a mapped window that the window manager does not manage above the windows that it does.
/// Such a window is not restacked by the manager, but a manager may raise its own windows above
/// it, and then the window must raise itself again.
class StayOnTop {
public:
    explicit StayOnTop(GtkWindow* window);
    ~StayOnTop();
    StayOnTop(const StayOnTop&) = delete;
    StayOnTop& operator=(const StayOnTop&) = delete;

private:
    static GdkFilterReturn filter(GdkXEvent* event, GdkEvent*, void* keeper);
    void on_event(const XEvent& event);
    void raise();

    XID window_;
    /// The sibling that each managed window was last stacked on, which tells a window that has
    /// been restacked from one that has only moved.
    std::unordered_map<XID, XID> stacked_on_;
};

} // namespace os::gtk
