#include <os/capture.h>

#include "display.h"
#include "window_list.h"

#include <base/scope_guard.h>
#include <os/monitor.h>

#include <X11/extensions/XShm.h>
#include <sys/shm.h>

#include <algorithm>
#include <thread>

namespace os {
namespace {

using namespace std::chrono_literals;

void destroy_picture(XImage* picture) {
    XDestroyImage(picture);
}
using Picture = gtk::Owned<XImage, destroy_picture>;

bool append_opaque(Image& image, const XImage& picture) {
    if (picture.bits_per_pixel != 32 || picture.red_mask != 0xFF0000)
        return false;
    for (std::ptrdiff_t y = 0; y < picture.height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(picture.data + y * picture.bytes_per_line);
        auto added = image.pixels.insert(image.pixels.end(), row, row + picture.width);
        std::for_each(added, image.pixels.end(), [](auto& pixel) { pixel |= 0xFF000000; });
    }
    return true;
}

/// Far faster than the other way, but only for a server on this machine. It reads in bands, because
/// getting fresh memory for a whole screen takes longer than the reading does.
std::optional<Image> read_through_shared_memory(PhysicalRect area) {
    constexpr int band_rows = 64;
    auto* display = gtk::x_display();
    if (!XShmQueryExtension(display))
        return std::nullopt;
    auto* screen = DefaultScreenOfDisplay(display);
    XShmSegmentInfo segment{};
    Picture band(XShmCreateImage(display, DefaultVisualOfScreen(screen),
                                 DefaultDepthOfScreen(screen), ZPixmap, nullptr, &segment,
                                 area.width, band_rows));
    if (!band)
        return std::nullopt;

    segment.shmid = shmget(IPC_PRIVATE, band->bytes_per_line * band_rows, IPC_CREAT | 0600);
    void* memory = shmat(segment.shmid, nullptr, 0);
    base::ScopeGuard release([&] {
        shmdt(memory);
        shmctl(segment.shmid, IPC_RMID, nullptr);
    });
    if (reinterpret_cast<std::intptr_t>(memory) == -1)
        return std::nullopt;
    band->data = segment.shmaddr = static_cast<char*>(memory);

    Image image{area.size(), {}};
    image.pixels.reserve(static_cast<std::size_t>(area.width) * area.height);
    bool was_read = true;
    bool was_accepted = gtk::server_accepts([&] {
        XShmAttach(display, &segment);
        XGrabServer(display); // All bands are to show the same moment.
        for (int y = area.y; y < area.bottom() && was_read; y += band_rows) {
            band->height = std::min(band_rows, area.bottom() - y);
            was_read = XShmGetImage(display, gtk::x_root(), band.get(), area.x, y, AllPlanes) &&
                       append_opaque(image, *band);
        }
        XUngrabServer(display);
        XShmDetach(display, &segment);
    });
    return was_accepted && was_read ? std::optional(std::move(image)) : std::nullopt;
}

std::optional<Image> read_through_connection(PhysicalRect area) {
    Picture picture;
    gtk::server_accepts([&] {
        picture.reset(XGetImage(gtk::x_display(), gtk::x_root(), area.x, area.y, area.width,
                                area.height, AllPlanes, ZPixmap));
    });
    Image image{area.size(), {}};
    return picture && append_opaque(image, *picture) ? std::optional(std::move(image))
                                                     : std::nullopt;
}

bool is_mapped_overlay(XID window, std::string_view label) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(gtk::x_display(), window, &attributes) ||
        !attributes.override_redirect || attributes.map_state != IsViewable)
        return false;
    XTextProperty role{};
    XGetTextProperty(gtk::x_display(), window, &role, gdk_x11_get_xatom_by_name("WM_WINDOW_ROLE"));
    gtk::Owned<unsigned char, XFree> text(role.value);
    return text && label == reinterpret_cast<const char*>(text.get());
}

} // namespace

base::Result<Image> capture_screen(PhysicalRect area) {
    std::optional<Image> image;
    if (area.width > 0 && area.height > 0) {
        image = read_through_shared_memory(area);
        if (!image)
            image = read_through_connection(area);
    }
    if (!image)
        return base::error("cannot read {} x {} pixels of the screen at {}, {}", area.width,
                           area.height, area.x, area.y);
    return std::move(*image);
}

bool is_overlay_in_captures(std::string_view label) {
    XID root, parent, *children = nullptr;
    unsigned count = 0;
    XQueryTree(gtk::x_display(), gtk::x_root(), &root, &parent, &children, &count);
    gtk::Owned<XID, XFree> owned_children(children);
    bool is_found = false;
    // A window may be destroyed while it is looked at.
    gtk::server_accepts([&] {
        is_found = std::any_of(children, children + count,
                               [&](XID window) { return is_mapped_overlay(window, label); });
    });
    return is_found;
}

void wait_for_desktop_repaint() {
    auto deadline = std::chrono::steady_clock::now() + 500ms;
    auto wait_until = [&](auto is_done) {
        while (!is_done() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(1ms);
    };
    wait_until(std::not_fn(gtk::is_any_window_leaving));

    if (!is_compositing()) {
        std::this_thread::sleep_for(50ms); // The uncovered programs have to paint themselves.
        return;
    }

    // A compositor does not say when it has painted, but it paints changes in order. So one pixel
    // is changed too slightly to be seen, and changed back: once both have shown, so has the rest.
    auto spot = PhysicalRect::at(monitors().front().bounds.origin(), {1, 1});
    auto colour_of_spot = [&] {
        auto image = read_through_connection(spot);
        return image ? image->pixels[0] & 0xFFFFFF : 0;
    };
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    attributes.background_pixel = colour_of_spot() ^ 0x010001;
    XID probe =
        XCreateWindow(gtk::x_display(), gtk::x_root(), spot.x, spot.y, 1, 1, 0, CopyFromParent,
                      InputOutput, CopyFromParent, CWOverrideRedirect | CWBackPixel, &attributes);
    XMapRaised(gtk::x_display(), probe);
    wait_until([&] { return colour_of_spot() == attributes.background_pixel; });
    XDestroyWindow(gtk::x_display(), probe);
    wait_until([&] { return colour_of_spot() != attributes.background_pixel; });
}

} // namespace os
