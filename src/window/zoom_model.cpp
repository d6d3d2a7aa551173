#include "window/zoom_model.h"

#include <algorithm>

namespace zoom {
namespace {

constexpr double wheel_notch = 120;
constexpr double highest_level = 5;
constexpr double level_per_notch = 0.1;
constexpr int animation_ticks = 10;
/// Steps that add up to a level miss it by a rounding error, which no further step may make good.
constexpr double tolerance = 1e-9;

double step_for(double level) {
    return (level - 1) / animation_ticks;
}

double within_limits(double level) {
    return level < 1 + tolerance ? 1 : std::min(level, highest_level);
}

} // namespace

Model::Model(os::PhysicalSize picture, double scale, bool smooth)
    : picture_(picture),
      scale_(std::max(scale, 1.0)),
      smooth_(smooth),
      opening_step_(step_for(scale_)) {}

void Model::tick() {
    if (phase_ == Phase::Opening) {
        // The wheel may have taken the level past the target already.
        if (level_ < scale_ - tolerance) {
            level_ = smooth_ ? std::min(level_ + opening_step_, scale_) : scale_;
            if (level_ > scale_ - tolerance)
                level_ = scale_;
        }
        if (level_ > scale_ - tolerance)
            phase_ = Phase::Open;
    } else if (phase_ == Phase::Closing) {
        if (smooth_ && level_ > 1)
            level_ = within_limits(level_ - closing_step_);
        else
            phase_ = Phase::Over;
    }
}

void Model::move_to(os::PhysicalPoint centre) {
    // With a button held, the pointer is still reported after it has left the window.
    centre_ = {std::clamp(centre.x, 0, picture_.width), std::clamp(centre.y, 0, picture_.height)};
}

void Model::turn_wheel(int delta) {
    level_ = within_limits(level_ + delta / wheel_notch * level_per_notch);
    if (phase_ == Phase::Closing)
        closing_step_ = step_for(level_);
}

void Model::start_closing() {
    if (phase_ == Phase::Opening || phase_ == Phase::Open) {
        phase_ = Phase::Closing;
        closing_step_ = step_for(level_);
    }
}

d2d::Point Model::centre() const {
    return {static_cast<float>(centre_.x), static_cast<float>(centre_.y)};
}

d2d::Rect Model::source() const {
    double left = centre_.x * (level_ - 1) / level_;
    double top = centre_.y * (level_ - 1) / level_;
    return {static_cast<float>(left), static_cast<float>(top),
            static_cast<float>(left + picture_.width / level_),
            static_cast<float>(top + picture_.height / level_)};
}

double radius_after_wheel(double radius, int delta) {
    constexpr double pixels_per_notch = 24;
    return std::clamp(radius + delta / wheel_notch * pixels_per_notch, 100.0, 800.0);
}

} // namespace zoom
