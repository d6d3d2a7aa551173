#pragma once

#include <d2d/d2d.h>

#include <array>
#include <memory>
#include <optional>

// What a window shows, as a value: it can be compared with the frame before it, and drawn again.
namespace d2d {

/// An image, with whatever a backend keeps beside it.
struct Texture {
    virtual ~Texture() = default;
    os::Image image;
};

/// The `source` part of a texture, stretched over the whole target.
struct Picture {
    std::shared_ptr<Texture> texture;
    Rect source;
    float opacity = 1;
    Mirror mirror{};
    bool operator==(const Picture&) const = default;
};

struct Circle {
    Point centre;
    float radius = 0;
    bool operator==(const Circle&) const = default;
};

/// A picture that shows only inside the circle.
struct Lens {
    Circle circle;
    Picture picture;
    bool operator==(const Lens&) const = default;
};

/// Black everywhere but in the hole.
struct Veil {
    Circle hole;
    float alpha = 0;
    bool operator==(const Veil&) const = default;
};

/// Layers over a transparent ground, from the bottom up.
struct Frame {
    std::optional<Picture> picture{};
    std::optional<Lens> lens{};
    std::optional<Veil> veil{};
    bool operator==(const Frame&) const = default;
};

/// A rectangle around every pixel in which two frames differ; nothing when none does.
std::optional<os::PhysicalRect> changed_area(const Frame& before, const Frame& after,
                                             os::PhysicalSize target);

/// A point of the texture lands on the target at `point * scale + offset`.
struct Placement {
    Point scale;
    Point offset;
};

Placement placement_of(const Picture& picture, os::PhysicalSize target);

struct Curve {
    Point first_control;
    Point second_control;
    Point end;
};

/// The circle as a closed path, which starts where its last curve ends.
std::array<Curve, 8> outline_of(Circle circle);

} // namespace d2d
