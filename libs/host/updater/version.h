#pragma once

#include <base/result.h>

#include <array>
#include <compare>
#include <variant>
#include <vector>

namespace host {

/// A semantic version. Build metadata plays no part in the order, and is dropped.
struct Version {
    /// A number sorts before any text.
    using Identifier = std::variant<std::uint64_t, std::string>;

    std::array<std::uint64_t, 3> numbers{};
    /// A release sorts after its pre-releases.
    bool is_release = true;
    std::vector<Identifier> pre_release;

    /// A leading "v" is allowed.
    static base::Result<Version> parse(std::string_view text);
    auto operator<=>(const Version&) const = default;
};

} // namespace host
