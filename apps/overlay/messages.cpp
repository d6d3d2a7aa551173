/*
 * Carries out the messages of the main program on the overlay's state. Most handlers only record
 * what is wanted, in settings_, new_skin_ or the redraw flag, and the turn that handle_message
 * requests afterwards does the loading, drawing and moving. Content protection and the visibility
 * toggle act on the window at once.
 */
#include "overlay_app.h"

namespace overlay {

using namespace cursor_link;

void OverlayApp::handle_message(const Action& action) {
    std::visit([this](const auto& message) { apply(message); }, action);
    // Requested for every message, also those that set no redraw flag: update_overlay reads
    // always_visible and system_cursor_visible from settings_ too.
    request_turn();
}

void OverlayApp::apply(const Init& message) {
    if (program_.is_top) {
        logger_.info("Init: skin={}, size={}, opacity={}", message.skin.has_value(),
                     base::display_text(message.size), base::display_text(message.opacity));
        if (const auto& skin = message.skin)
            logger_.info("SkinData: encrypted={}, normal={}", skin->encrypted, skin->normal);
        else
            logger_.info("SkinData: None");
    }
    settings_ = message;
    // A message without a skin becomes a default SkinData. An empty new_skin_ would mean that
    // nothing waits to be loaded, and the old skin would stay.
    new_skin_ = message.skin.value_or(SkinData{});
    redraw_requested_ = true;
}

void OverlayApp::apply(const ChangeSkin& message) {
    logger_.info("ChangeSkin: {}", debug_text(message.skin));
    // No redraw flag is needed here, as load_new_skin sets it when the skin differs from the
    // current one.
    new_skin_ = message.skin.value_or(SkinData{});
}

void OverlayApp::apply(const ChangeSize& message) {
    logger_.info("ChangeSize: {}", base::display_text(message.size));
    settings_.size = message.size;
    redraw_requested_ = true;
}

void OverlayApp::apply(const ChangeOpacity& message) {
    logger_.info("SetOpacity: {}", base::display_text(message.opacity));
    settings_.opacity = message.opacity;
    redraw_requested_ = true;
}

void OverlayApp::apply(const ChangePosition& message) {
    logger_.info("SetPosition: {}", message.position);
    settings_.position = message.position;
    redraw_requested_ = true;
}

void OverlayApp::apply(const ChangeAlwaysVisible& message) {
    logger_.info("SetAlwaysVisible: {}", message.visible);
    settings_.always_visible = message.visible;
}

void OverlayApp::apply(const ChangeThreeTap& message) {
    logger_.info("SetThreeTap: {}", message.enabled);
    settings_.three_tap = message.enabled;
}

void OverlayApp::apply(const ChangeSystemCursorVisible& message) {
    logger_.info("SetSystemCursorVisible: {}", message.visible);
    settings_.system_cursor_visible = message.visible;
    // While this is empty, it equals neither true nor false, so the next switch_system_pointer
    // applies the visibility even if the setting did not change.
    system_pointer_visible_.reset(); // Another program may have set the shapes since.
}

void OverlayApp::apply(const ChangeContentProtected& message) {
    logger_.info("SetContentProtected: {}", message.enabled);
    window_->set_excluded_from_capture(message.enabled);
}

void OverlayApp::apply(const ChangeClickEffect& message) {
    logger_.info("SetClickEffect: {}", message.enabled);
    settings_.click_effect = message.enabled;
}

void OverlayApp::apply(const ToggleVisible&) {
    // Read before toggle_window flips it, since both log lines are worked out from the earlier
    // state.
    bool was_visible = window_->is_visible();
    if (program_.is_top)
        logger_.info("ToggleVisible");
    else
        logger_.info("ToggleVisible: {}", !was_visible);
    toggle_window();
    // Only logs. The switch comes with the requested turn, where toggled_off_ makes the system
    // pointer visible again while the skin is hidden.
    if (!settings_.system_cursor_visible)
        logger_.info("SetSystemCursorVisible: {}", was_visible);
}

} // namespace overlay
