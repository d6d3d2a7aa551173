#pragma once

#include "display.h"
#include "source.h"

namespace os::gtk {

/// The bounds of one realised window. GTK counts in whole logical pixels and resizes a window to
/// suit its content, so the X server is asked directly and GTK only lays out what it is given.
class Placement {
public:
    Placement(GtkWindow* window, PhysicalRect bounds, LogicalSize minimum_size,
              std::function<void(PhysicalSize)> on_resized);

    PhysicalRect bounds() const { return bounds_; }
    PhysicalSize minimum_size() const { return minimum_size_.to_physical(desktop_scale()); }

    /// Moves and resizes in one step.
    void request(PhysicalRect bounds);
    /// For a change that the window manager has been asked to make by other means.
    void expect(PhysicalRect bounds);
    /// Makes the window manager leave the window where it is when it is mapped.
    void prepare_for_map();
    /// For the map that `prepare_for_map` led to.
    void on_mapped();

private:
    void lay_out();
    void follow_server();

    GtkWindow* window_;
    PhysicalRect bounds_;
    LogicalSize minimum_size_;
    PhysicalSize reported_size_;
    std::function<void(PhysicalSize)> on_resized_;
    /// Set while the window manager has yet to carry out the last request.
    Source patience_;
    /// Set from `prepare_for_map` until the map. Meanwhile the server tells where the window was
    /// before the window manager took it, or where its frame stands while it is being made.
    bool is_being_managed_ = false;
    Signals signals_;
};

} // namespace os::gtk
