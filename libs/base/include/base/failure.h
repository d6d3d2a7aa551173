#pragma once

#include <base/result.h>

#include <functional>
#include <source_location>
#include <stdexcept>
#include <string>

namespace base {

/// A failure that its caller has no answer to. It ends the running task, thread or callback.
class UnexpectedFailure : public std::runtime_error {
public:
    UnexpectedFailure(const std::string& message, std::source_location location)
        : std::runtime_error(message), location_(location) {}

    const std::source_location& location() const { return location_; }

private:
    std::source_location location_;
};

[[noreturn]] void fail(const std::string& message,
                       std::source_location location = std::source_location::current());

/// The value of a result that is expected to have one.
template <typename T>
T must(Result<T> result, std::source_location location = std::source_location::current()) {
    if (!result)
        fail(result.error().message, location);
    return unwrap(std::move(result));
}

/// Hears of every unexpected failure, on the thread that failed. The first one prints to stderr.
using PanicHook = void (*)(const UnexpectedFailure&);
void set_panic_hook(PanicHook hook);

/// The boundary of a task, a thread or a system callback: runs `work`, and hands whatever it throws
/// to the panic hook and back to the caller as an error.
Result<> guarded(const std::function<void()>& work,
                 std::source_location location = std::source_location::current()) noexcept;

/// Starts a guarded thread that nobody waits for.
void thread_start(std::function<void()> body);

} // namespace base
