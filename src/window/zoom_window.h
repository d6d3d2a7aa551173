#pragma once

#include "screencapture.h"
#include "window/tool_window.h"
#include "window/zoom_model.h"

namespace zoom {

/// A tool that magnifies a capture of its monitor about the pointer, until the right button or Esc
/// zooms back out.
class Window : public ToolWindow {
protected:
    Window(Slot& slot, host::App& app, const Description& description,
           screencapture::Capture capture, double scale, bool smooth);

    virtual base::Result<> draw(d2d::Bitmap& picture, const Model& model) = 0;

    void on_tick() override;
    void on_escape() override;
    void on_pointer_moved(os::PhysicalPoint position) override;
    void on_button_released(os::MouseButton button) override;
    void on_wheel(os::Wheel wheel) override;

private:
    std::unique_ptr<d2d::Bitmap> picture_;
    Model model_;
};

} // namespace zoom
