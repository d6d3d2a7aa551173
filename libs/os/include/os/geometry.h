#pragma once

#include <base/number.h>

namespace os {

// Physical values are pixels of the desktop, whose origin need not be its top-left corner.
// Logical values are what a page calls pixels: physical ones divided by the scale factor.

struct PhysicalPoint {
    int x = 0;
    int y = 0;
    bool operator==(const PhysicalPoint&) const = default;
};

struct PhysicalSize {
    int width = 0;
    int height = 0;
    bool operator==(const PhysicalSize&) const = default;
};

struct PhysicalRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    static PhysicalRect at(PhysicalPoint origin, PhysicalSize size) {
        return {origin.x, origin.y, size.width, size.height};
    }
    PhysicalPoint origin() const { return {x, y}; }
    PhysicalSize size() const { return {width, height}; }
    int right() const { return x + width; }
    int bottom() const { return y + height; }
    bool contains(PhysicalPoint point) const {
        return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
    }
    bool operator==(const PhysicalRect&) const = default;
};

struct LogicalPoint {
    double x = 0;
    double y = 0;

    PhysicalPoint to_physical(double scale) const {
        return {base::rounded(x * scale), base::rounded(y * scale)};
    }
    bool operator==(const LogicalPoint&) const = default;
};

struct LogicalSize {
    double width = 0;
    double height = 0;

    PhysicalSize to_physical(double scale) const {
        return {base::rounded(width * scale), base::rounded(height * scale)};
    }
    bool operator==(const LogicalSize&) const = default;
};

inline LogicalPoint to_logical(PhysicalPoint point, double scale) {
    return {point.x / scale, point.y / scale};
}

inline LogicalSize to_logical(PhysicalSize size, double scale) {
    return {size.width / scale, size.height / scale};
}

} // namespace os
