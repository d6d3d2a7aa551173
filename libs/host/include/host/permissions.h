#pragma once

#include <base/result.h>

#include <set>
#include <string>

namespace host {

/// Which windows may call which operations of the host's facilities.
struct Permissions {
    std::set<std::string, std::less<>> windows;
    /// Full names, such as "plugin:store|load".
    std::set<std::string, std::less<>> operations;

    base::Result<> check(std::string_view window, std::string_view operation) const {
        if (!windows.contains(window) || !operations.contains(operation))
            return base::error("Command {} not allowed by ACL", operation);
        return {};
    }
};

constexpr std::string_view operation_prefix = "plugin:";

inline std::string operation_name(std::string_view facility, std::string_view operation) {
    return fmt::format("{}{}|{}", operation_prefix, facility, operation);
}

} // namespace host
