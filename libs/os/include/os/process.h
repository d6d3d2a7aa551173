#pragma once

#include <base/result.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Any thread, except for `InstanceLock`.
namespace os {

std::filesystem::path executable_path();

/// `name` with the system's ending for programs.
std::string program_file_name(std::string_view name);

struct LaunchFailure {
    /// 0 out of resources, 2 file not found, 3 path not found, 5 access denied, 8 out of memory;
    /// any other value up to 32 is some other reason.
    int code = 0;
    /// The system's own last error.
    unsigned system_error = 0;
};

/// Starts a program through the shell, as a double click would, and does not wait for it. The
/// program inherits no open file of ours.
tl::expected<void, LaunchFailure> launch_program(const std::filesystem::path& program,
                                                 const std::vector<std::string>& arguments = {});

/// Hands an address to the user's default program for its scheme.
base::Result<> open_with_shell(const std::string& address);

/// Starts this program again. The new copy's `InstanceLock::claim` waits until this one has ended.
base::Result<> relaunch();

/// Ends the process without waiting for its other threads or running static destructors.
[[noreturn]] void end_process(int exit_code);

/// Runs `body` on a new thread with a stack of that size, and waits for it. `body` must not throw.
base::Result<> run_on_thread(const std::string& name, std::size_t stack_bytes,
                             const std::function<void()>& body);

struct SecondStart {
    std::vector<std::string> arguments;
    std::string working_directory;
};

/// Held by the one running copy of a program in the user's session.
class InstanceLock {
public:
    /// Gives null when another copy holds the lock; this start has then been handed to that copy.
    static base::Result<std::unique_ptr<InstanceLock>> claim(
        const std::string& identifier, std::function<void(SecondStart)> on_second_start);
    virtual ~InstanceLock() = default;
};

/// Whether this program starts when the user logs in. `name` names its entry.
base::Result<bool> is_autostart_enabled(const std::string& name);
base::Result<> set_autostart_enabled(const std::string& name, bool enabled);

} // namespace os
