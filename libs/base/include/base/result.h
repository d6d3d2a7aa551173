#pragma once

#include <base/format.h>

#include <tl/expected.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace base {

/// An expected failure.
struct Error {
    std::string message;
    /// The system's own code for it, where there is one: an HRESULT or an `errno` value.
    std::optional<std::uint32_t> code{};
};

template <typename T = void>
using Result = tl::expected<T, Error>;

/// The failed result of any type: `return base::error("no monitor at {}", x);`
template <typename... Arguments>
tl::unexpected<Error> error(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    return tl::unexpected(Error{fmt::format(format, std::forward<Arguments>(arguments)...)});
}

/// For log lines: `Error { code: HRESULT(0x80070002), message: "..." }`, or the message alone.
std::string debug_text(const Error& error);

template <typename T>
T unwrap(Result<T>&& result) {
    if constexpr (!std::is_void_v<T>)
        return std::move(*result);
}

} // namespace base

/// Gives the value of a `Result`, or returns its error from the calling function.
#define TRY(...)                                                    \
    ({                                                              \
        auto tried_result = (__VA_ARGS__);                          \
        if (!tried_result)                                          \
            return tl::unexpected(std::move(tried_result.error())); \
        base::unwrap(std::move(tried_result));                      \
    })
