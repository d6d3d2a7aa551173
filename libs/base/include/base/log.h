#pragma once

#include <base/result.h>

#include <filesystem>
#include <string_view>

namespace base {

enum class LogLevel { Debug, Info, Warn, Error };

enum class LogStyle {
    /// `[date][time][INFO][target] message`, written before the call returns.
    Bracketed,
    /// `[date][time]  INFO target: message`, queued for a writer thread; a caller never waits.
    Queued,
};

/// Sends records of level info and above to standard output and to the end of `file`, whose folder
/// is created when missing. If the file cannot be opened, standard output still gets them.
Result<> log_start(const std::filesystem::path& file, LogStyle style);

/// Writes what is still queued. Later records are dropped.
void log_stop();

/// One per module: `constexpr base::Logger logger{"pellow_desktop_lib::tray"};`
class Logger {
public:
    explicit constexpr Logger(std::string_view target) : target_(target) {}

    template <typename... Arguments>
    void debug(fmt::format_string<Arguments...> format, Arguments&&... arguments) const {
        emit(LogLevel::Debug, format, fmt::make_format_args(arguments...));
    }
    template <typename... Arguments>
    void info(fmt::format_string<Arguments...> format, Arguments&&... arguments) const {
        emit(LogLevel::Info, format, fmt::make_format_args(arguments...));
    }
    template <typename... Arguments>
    void warn(fmt::format_string<Arguments...> format, Arguments&&... arguments) const {
        emit(LogLevel::Warn, format, fmt::make_format_args(arguments...));
    }
    template <typename... Arguments>
    void error(fmt::format_string<Arguments...> format, Arguments&&... arguments) const {
        emit(LogLevel::Error, format, fmt::make_format_args(arguments...));
    }

private:
    void emit(LogLevel level, fmt::string_view format, fmt::format_args arguments) const;

    std::string_view target_;
};

} // namespace base
