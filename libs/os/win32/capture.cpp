#include <os/capture.h>

#include "screen.h"

#include <dwmapi.h>

#include <thread>

namespace os {

using namespace win32;

base::Result<Image> capture_screen(PhysicalRect area) {
    auto release_screen = [](HDC context) { ReleaseDC(nullptr, context); };
    std::unique_ptr<HDC__, decltype(release_screen)> screen(GetDC(nullptr));

    auto format = bitmap_format(area.size());
    void* bits = nullptr;
    // The bitmap can be deleted only after the context that has selected it.
    Unique<HBITMAP, DeleteObject> bitmap(
        CreateDIBSection(screen.get(), &format, DIB_RGB_COLORS, &bits, nullptr, 0));
    Unique<HDC, DeleteDC> memory(CreateCompatibleDC(screen.get()));
    if (!bitmap || !memory || !SelectObject(memory.get(), bitmap.get()) ||
        // Without CAPTUREBLT Windows leaves layered windows out.
        !BitBlt(memory.get(), 0, 0, area.width, area.height, screen.get(), area.x, area.y,
                SRCCOPY | CAPTUREBLT))
        return last_error();
    GdiFlush();

    auto* first = static_cast<std::uint32_t*>(bits);
    Image image{area.size(), {first, first + static_cast<std::size_t>(area.width) * area.height}};
    for (auto& pixel : image.pixels)
        pixel |= 0xff000000;
    return image;
}

bool is_overlay_in_captures(std::string_view label) {
    HWND window = FindWindowW(window_class(label).c_str(), nullptr);
    DWORD affinity = WDA_NONE;
    return IsWindowVisible(window) &&
           (!GetWindowDisplayAffinity(window, &affinity) || affinity == WDA_NONE);
}

void wait_for_desktop_repaint() {
    using namespace std::chrono_literals;
    // The frame that is being composed may have begun before the change, so wait for two. Without
    // a display that paces the compositor both return at once, and only ample time will do.
    auto start = std::chrono::steady_clock::now();
    DwmFlush();
    DwmFlush();
    bool is_paced = std::chrono::steady_clock::now() - start > 1ms;
    std::this_thread::sleep_until(start + (is_paced ? 20ms : 300ms));
}

} // namespace os
