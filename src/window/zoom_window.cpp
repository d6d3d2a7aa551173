#include "window/zoom_window.h"

namespace zoom {

Window::Window(Slot& slot, host::App& app, const Description& description,
               screencapture::Capture capture, double scale, bool smooth)
    : ToolWindow(slot, app, description, capture.bounds),
      picture_(base::must(target().create_bitmap(std::move(capture.picture)))),
      model_(capture.bounds.size(), scale, smooth) {
    model_.move_to(base::must(pointer_position()));
}

void Window::on_tick() {
    model_.tick();
    if (model_.is_over())
        return close();
    base::must(draw(*picture_, model_));
}

void Window::on_escape() {
    model_.start_closing();
}

void Window::on_pointer_moved(os::PhysicalPoint position) {
    model_.move_to(position);
}

void Window::on_button_released(os::MouseButton button) {
    if (button == os::MouseButton::Right)
        model_.start_closing();
}

void Window::on_wheel(os::Wheel wheel) {
    model_.turn_wheel(wheel.delta);
}

} // namespace zoom
