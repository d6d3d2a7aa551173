#include <base/log.h>

#include <spdlog/async.h>
#include <spdlog/pattern_formatter.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <array>
#include <memory>
#include <mutex>

namespace base {
namespace {

constexpr LogLevel level_filter = LogLevel::Info;
constexpr std::array level_names{"DEBUG", "INFO", "WARN", "ERROR"};
constexpr std::size_t queued_lines = 128000;

struct Output {
    LogStyle style{};
    std::shared_ptr<spdlog::logger> logger;
    /// Its destructor writes what is queued.
    std::shared_ptr<spdlog::details::thread_pool> writer;
};

std::mutex output_mutex;
std::unique_ptr<Output> output;

} // namespace

Result<> log_start(const std::filesystem::path& file, LogStyle style) {
    Result<> result;
    std::vector<spdlog::sink_ptr> sinks;
    try {
        std::filesystem::create_directories(file.parent_path());
        sinks.push_back(std::make_shared<spdlog::sinks::basic_file_sink_mt>(file.native()));
    } catch (const std::exception& exception) {
        result = error("{}", exception.what());
    }
    sinks.push_back(std::make_shared<spdlog::sinks::stdout_sink_mt>());

    auto started = std::make_unique<Output>();
    started->style = style;
    if (style == LogStyle::Queued) {
        started->writer = std::make_shared<spdlog::details::thread_pool>(queued_lines, 1);
        started->logger =
            std::make_shared<spdlog::async_logger>("", sinks.begin(), sinks.end(), started->writer,
                                                   spdlog::async_overflow_policy::overrun_oldest);
    } else {
        started->logger = std::make_shared<spdlog::logger>("", sinks.begin(), sinks.end());
    }
    started->logger->set_formatter(std::make_unique<spdlog::pattern_formatter>(
        "[%Y-%m-%d][%H:%M:%S]%v", spdlog::pattern_time_type::local, "\n"));
    started->logger->flush_on(spdlog::level::info);

    std::scoped_lock lock(output_mutex);
    output = std::move(started);
    return result;
}

void log_stop() {
    std::scoped_lock lock(output_mutex);
    output.reset();
}

void Logger::emit(LogLevel level, fmt::string_view format, fmt::format_args arguments) const {
    if (level < level_filter)
        return;
    auto name = level_names[static_cast<std::size_t>(level)];
    auto message = fmt::vformat(format, arguments);

    std::scoped_lock lock(output_mutex);
    if (!output)
        return;
    if (output->style == LogStyle::Queued)
        output->logger->info(" {:>5} {}: {}", name, target_, message);
    else
        output->logger->info("[{}][{}] {}", name, target_, message);
}

} // namespace base
