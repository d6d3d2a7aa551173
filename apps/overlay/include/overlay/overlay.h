#pragma once

namespace overlay {

enum class Variant {
    /// One always-on-top window among others, raised at every move.
    Cursor,
    /// Asks for UI access, which puts its window above those of all ordinary programs.
    TopCursor,
};

/// The whole life of an overlay program.
[[noreturn]] void run(Variant variant);

} // namespace overlay
