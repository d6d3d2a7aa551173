#pragma once

#include "placement.h"

#include <os/window.h>

#include <optional>

namespace os::gtk {

/// Moves and resizes a window with the left button. The window manager's own drag would neither
/// let the program shape the bounds nor say when it has ended.
class WindowDrag {
public:
    using Shaper = std::function<PhysicalRect(Edge, PhysicalRect)>;

    WindowDrag(GtkWindow* window, Placement& placement, Shaper shape);
    ~WindowDrag();

    /// Without an edge the whole window moves.
    void start(std::optional<Edge> edge);
    void stop();

private:
    struct Grip {
        std::optional<Edge> edge;
        PhysicalRect bounds;
        PhysicalPoint pointer;
    };

    void follow(PhysicalPoint pointer);
    void release_button_in_content();

    GtkWindow* window_;
    Placement& placement_;
    Shaper shape_;
    /// A page asks for the drag some time after the press, when the pointer has moved on.
    std::optional<PhysicalPoint> last_press_;
    gulong press_hook_;
    std::optional<Grip> grip_;
    /// Lets `follow` see that the shaper has destroyed this object.
    std::shared_ptr<void> lifetime_ = std::make_shared<char>();
    Signals signals_;
};

} // namespace os::gtk
