/*
 * Draws frames with cairo into a buffer in memory and copies the changed part to a GTK widget's X
 * window. For a new frame, show clips to the given area, draws picture, lens and veil in that
 * order, and presents the result. GTK's draw and map signals only copy the buffer again, so it has
 * to keep the last frame. The buffer is made by set_size, which must therefore succeed before the
 * first show.
 */
#include "surface.h"

#include "cairo_support.h"

#include <os/linux/native_window.h>

#include <cairo-xlib.h>
#include <gdk/gdkx.h>

namespace d2d {
namespace {

void add_rectangle(cairo_t* context, os::PhysicalRect area) {
    cairo_rectangle(context, area.x, area.y, area.width, area.height);
}

void add_circle(cairo_t* context, Circle circle) {
    auto outline = outline_of(circle);
    // Starts a path of its own at the point where the outline closes. Without the move, a line
    // would run from the current point, such as a corner of the veil's rectangle, to the circle.
    cairo_move_to(context, outline.back().end.x, outline.back().end.y);
    for (auto [first, second, end] : outline)
        cairo_curve_to(context, first.x, first.y, second.x, second.y, end.x, end.y);
    cairo_close_path(context);
}

void set_source(cairo_t* context, const Picture& picture, os::PhysicalSize target) {
    auto [scale, offset] = placement_of(picture, target);
    // Cairo applies the latest transformation first, so translating before scaling gives `point *
    // scale + offset`.
    cairo_translate(context, offset.x, offset.y);
    cairo_scale(context, scale.x, scale.y);
    // The source is fixed to the transformation in force now, so the reset below leaves it in
    // place while paths are given in target pixels. Cairo holds on to the surface but not to the
    // pixels, which the frame's texture keeps alive.
    cairo_set_source_surface(context, view_of(picture.texture->image).get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(context), CAIRO_FILTER_BILINEAR);
    // Repeats the edge pixels outwards; otherwise the bilinear filter would blend the picture's
    // borders with transparency.
    cairo_pattern_set_extend(cairo_get_source(context), CAIRO_EXTEND_PAD);
    cairo_identity_matrix(context);
}

void draw(cairo_t* context, const Frame& frame, os::PhysicalSize target) {
    // An opaque picture replaces every pixel by itself. At a lower opacity, painting with SOURCE
    // mixes with what is already there, so the old frame has to be cleared first.
    if (!frame.picture || frame.picture->opacity < 1) {
        cairo_set_operator(context, CAIRO_OPERATOR_CLEAR);
        cairo_paint(context);
    }
    cairo_set_operator(context, CAIRO_OPERATOR_SOURCE);
    if (frame.picture) {
        set_source(context, *frame.picture, target);
        cairo_paint_with_alpha(context, frame.picture->opacity);
    }

    // From here on layers blend, which keeps the lens's smoothed edge and lets the picture show
    // through the veil.
    cairo_set_operator(context, CAIRO_OPERATOR_OVER);
    if (frame.lens) {
        set_source(context, frame.lens->picture, target);
        add_circle(context, frame.lens->circle);
        cairo_fill(context);
    }
    if (frame.veil) {
        cairo_set_source_rgba(context, 0, 0, 0, frame.veil->alpha);
        // Inside the circle a point lies within both outlines, an even number, and stays
        // unpainted: that is the hole. Where the circle leaves the target the rule paints it
        // instead, but that falls outside the buffer.
        cairo_set_fill_rule(context, CAIRO_FILL_RULE_EVEN_ODD);
        add_rectangle(context, os::PhysicalRect::at({}, target));
        add_circle(context, frame.veil->hole);
        cairo_fill(context);
    }
}

/// Draws into memory that it shares with the X server, and copies from there straight to the
/// window: GTK would hold a frame back until its clock's next beat.
class WindowSurface final : public Surface {
public:
    // The widget must be realized, since it has no GdkWindow before that. The size of 1 by 1 holds
    // only until set_size.
    explicit WindowSurface(GtkWidget* widget) : widget_(widget) {
        GdkWindow* window = gtk_widget_get_window(widget);
        screen_.reset(cairo_xlib_surface_create(GDK_WINDOW_XDISPLAY(window), GDK_WINDOW_XID(window),
                                                GDK_VISUAL_XVISUAL(gdk_window_get_visual(window)),
                                                1, 1));
        // Without this mask GTK does not deliver map events to the widget.
        gtk_widget_add_events(widget, GDK_STRUCTURE_MASK);
        g_signal_connect(widget, "draw", G_CALLBACK(on_draw), this);
        g_signal_connect(widget, "map-event", G_CALLBACK(on_mapped), this);
    }

    // The handlers carry this object's address and must not outlive it, and the widget must still
    // exist at this point.
    ~WindowSurface() override { g_signal_handlers_disconnect_by_data(widget_, this); }

    base::Result<> set_size(os::PhysicalSize size) override {
        // The window's visual decides whether there is alpha, and the buffer follows it.
        bool has_alpha = cairo_surface_get_content(screen_.get()) == CAIRO_CONTENT_COLOR_ALPHA;
        CairoSurface buffer(cairo_surface_create_similar_image(
            screen_.get(), has_alpha ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, size.width,
            size.height));
        TRY(check(cairo_surface_status(buffer.get())));
        // Replaced only once the new buffer is known to be good, so a failure leaves the old
        // buffer and its size together. The new one starts blank and needs a whole frame.
        buffer_ = std::move(buffer);
        size_ = size;
        // Cairo does not notice by itself that an X window has changed size.
        cairo_xlib_surface_set_size(screen_.get(), size.width, size.height);
        return {};
    }

    base::Result<std::shared_ptr<Texture>> create_texture(os::Image image) override {
        auto texture = std::make_shared<Texture>();
        texture->image = std::move(image);
        return texture;
    }

    base::Result<> show(const Frame& frame, os::PhysicalRect area) override {
        CairoContext context(cairo_create(buffer_.get()));
        // Pixels outside the area keep what the buffer held, even when the drawing clears or
        // paints everything.
        add_rectangle(context.get(), area);
        cairo_clip(context.get());
        draw(context.get(), frame, size_);
        // A context keeps its first error and ignores later calls, so one check covers all the
        // drawing.
        TRY(check(cairo_status(context.get())));
        return present(area);
    }

private:
    void copy_to(cairo_t* context, os::PhysicalRect area) {
        // Replaces the pixels instead of blending, so transparent ones also wipe out what the
        // window showed.
        cairo_set_operator(context, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(context, buffer_.get(), 0, 0);
        add_rectangle(context, area);
        cairo_fill(context);
    }

    base::Result<> present(os::PhysicalRect area) {
        CairoContext context(cairo_create(screen_.get()));
        copy_to(context.get(), area);
        // Cairo's pending work has to reach the X connection before that connection is flushed, or
        // the frame could wait there.
        cairo_surface_flush(screen_.get());
        gdk_display_flush(gtk_widget_get_display(widget_));
        return check(cairo_status(context.get()));
    }

    static gboolean on_draw(GtkWidget* widget, cairo_t* context, WindowSurface* self) {
        // GTK's context counts in logical units and the buffer in physical pixels. At a scale
        // factor of 2, 200 buffer pixels must fill 100 units.
        double unit = 1.0 / gtk_widget_get_scale_factor(widget);
        cairo_save(context);
        cairo_scale(context, unit, unit);
        self->copy_to(context, os::PhysicalRect::at({}, self->size_));
        cairo_restore(context);
        // Keeps the widget's default drawing from running after the copy.
        return GDK_EVENT_STOP;
    }

    /// A failure here is made good by the drawing that GTK asks for next.
    static gboolean on_mapped(GtkWidget*, GdkEvent*, WindowSurface* self) {
        // An X window may lose its contents while unmapped, so the whole buffer is copied again at
        // once.
        std::ignore = self->present(os::PhysicalRect::at({}, self->size_));
        return GDK_EVENT_PROPAGATE;
    }

    GtkWidget* widget_;
    os::PhysicalSize size_;
    CairoSurface screen_;
    CairoSurface buffer_;
};

} // namespace

base::Result<std::unique_ptr<Surface>> Surface::create(os::Window& window) {
    return std::make_unique<WindowSurface>(GTK_WIDGET(os::gtk::native_window(window)));
}

} // namespace d2d
