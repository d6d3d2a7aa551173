#pragma once

#include <d2d/d2d.h>
#include <os/geometry.h>

namespace zoom {

/// How far a frozen picture is magnified, and about which point: the magnifier shows the result
/// in a circle, the screen zoom in its whole window. Time passes in ticks.
class Model {
public:
    /// Starts unmagnified, on its way to `scale`. Unless it is `smooth`, it jumps there and back.
    Model(os::PhysicalSize picture, double scale, bool smooth);

    void tick();
    void move_to(os::PhysicalPoint centre);
    void turn_wheel(int delta);
    void start_closing();

    double level() const { return level_; }
    /// The closing has run its course.
    bool is_over() const { return phase_ == Phase::Over; }

    d2d::Point centre() const;
    /// The part of the picture that, stretched over the whole of it, leaves the centre in place.
    d2d::Rect source() const;

private:
    enum class Phase { Opening, Open, Closing, Over };

    os::PhysicalSize picture_;
    os::PhysicalPoint centre_;
    double scale_;
    bool smooth_;
    Phase phase_ = Phase::Opening;
    double level_ = 1;
    /// The opening keeps the pace that it began with, whatever the wheel does meanwhile.
    double opening_step_;
    /// Set when a closing begins, so that it takes its ten ticks from any level.
    double closing_step_ = 0;
};

/// What Alt with the wheel makes of the radius of the lens or the spotlight.
double radius_after_wheel(double radius, int delta);

} // namespace zoom
