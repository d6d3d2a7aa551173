#pragma once

#include <base/log.h>
#include <overlay/overlay.h>

namespace overlay {

/// What the two programs do not share.
struct Program {
    bool is_top = false;
    std::string_view log_file;
    base::Logger logger;
};

constexpr Program program_of(Variant variant) {
    if (variant == Variant::TopCursor)
        return {true, "pellow-topcursor.log", base::Logger("pellow_topcursor")};
    return {false, "pellow-cursor.log", base::Logger("pellow_cursor")};
}

} // namespace overlay
