#pragma once

#include <base/result.h>
#include <base/text.h>
#include <cursor_link/skin_data.h>

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

// The messages from the main program to the overlay program. Their bytes carry no names and no
// version: the order of the alternatives and of their fields is the whole contract.
namespace cursor_link {

constexpr std::string_view pipe_name = "pellow_cursor";

/// Far above the longest path that a skin can have. A longer text means damaged bytes.
constexpr std::uint64_t longest_text = 64 * 1024;

struct Init {
    std::optional<SkinData> skin{};
    double size = 0;
    double opacity = 0;
    std::string position{};
    bool always_visible = false;
    bool three_tap = false;
    bool system_cursor_visible = false;
    bool click_effect = false;
};
struct ChangeSkin {
    std::optional<SkinData> skin{};
};
struct ChangeSize {
    /// The side of the overlay window in physical pixels.
    double size = 0;
};
struct ChangeOpacity {
    double opacity = 0;
};
struct ChangePosition {
    /// "top-left", "top-right", "bottom-left" or "bottom-right".
    std::string position{};
};
struct ChangeAlwaysVisible {
    bool visible = false;
};
struct ChangeThreeTap {
    bool enabled = false;
};
struct ChangeSystemCursorVisible {
    bool visible = false;
};
struct ChangeContentProtected {
    /// True keeps the overlay window out of screen captures.
    bool enabled = false;
};
struct ChangeClickEffect {
    bool enabled = false;
};
struct ToggleVisible {};

using Action = std::variant<Init, ChangeSkin, ChangeSize, ChangeOpacity, ChangePosition,
                            ChangeAlwaysVisible, ChangeThreeTap, ChangeSystemCursorVisible,
                            ChangeContentProtected, ChangeClickEffect, ToggleVisible>;

base::Bytes encode(const Action& action);

/// Whether the overlay can read every text of `action`, by the rule with which it reads them: at
/// most `longest_text` bytes of UTF-8. A text that it cannot read ends its pipe, so a sender
/// refuses the action instead.
base::Result<> check_texts(const Action& action);

/// Finds the messages in a stream of bytes, however it was cut into pieces.
class Decoder {
public:
    void feed(base::BytesView bytes);

    /// The next message, or nothing while its end has not arrived. Messages have no frame, so
    /// nothing can be read after an error.
    base::Result<std::optional<Action>> next();

private:
    base::Bytes buffer_;
    std::size_t decoded_ = 0;
};

/// `ChangeSize(344.8)`
std::string debug_text(const Action& action);
/// `None` or `Some(SkinData { ... })`
std::string debug_text(const std::optional<SkinData>& skin);

} // namespace cursor_link
