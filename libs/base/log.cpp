/*
 * Sends each record to a file and standard output through one shared logger. A caller formats its
 * message, then takes the mutex and either writes the line itself or queues it for the writer
 * thread.
 */
#include <base/log.h>

#include <base/channel.h>

#include <spdlog/logger.h>
#include <spdlog/pattern_formatter.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

namespace base {
namespace {

constexpr LogLevel level_filter = LogLevel::Info;
// Indexed by LogLevel, so the order must match the enum.
constexpr std::array level_names{"DEBUG", "INFO", "WARN", "ERROR"};
constexpr int queued_lines = 128000;

/// Writes lines on a thread of its own. spdlog's queue would take the memory of all its places at
/// once, some 50 MB.
class Writer {
public:
    explicit Writer(spdlog::logger& logger)
        : thread_([this, &logger] {
              for (; auto line = lines_.receive(); --waiting_)
                  logger.log(line->first, {}, spdlog::level::info, line->second);
          }) {}

    /// Writes what is queued.
    ~Writer() { lines_.close(); }

    void queue(std::string line) {
        // Drops the line when the queue is full. The time is taken here, so a late write still
        // shows when the record was made. The thread may finish a line before it is counted, so
        // the count can briefly be -1.
        if (waiting_ < queued_lines && lines_.send({spdlog::log_clock::now(), std::move(line)}))
            ++waiting_;
    }

private:
    Channel<std::pair<spdlog::log_clock::time_point, std::string>> lines_;
    std::atomic<int> waiting_ = 0;
    // Last, so that it starts after the queue and the count exist, and is joined before they are
    // destroyed. The closed queue still hands out its remaining lines first.
    std::jthread thread_;
};

struct Output {
    spdlog::logger logger;
    /// Only for the queued style.
    std::optional<Writer> writer{};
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

    // On the heap, because the writer keeps a reference to the logger, which must not move.
    auto started = std::make_unique<Output>(spdlog::logger("", sinks.begin(), sinks.end()));
    started->logger.set_formatter(std::make_unique<spdlog::pattern_formatter>(
        "[%Y-%m-%d][%H:%M:%S]%v", spdlog::pattern_time_type::local, "\n"));
    started->logger.flush_on(spdlog::level::info);
    if (style == LogStyle::Queued)
        started->writer.emplace(started->logger);

    std::scoped_lock lock(output_mutex);
    output = std::move(started);
    return result;
}

void log_stop() {
    std::scoped_lock lock(output_mutex);
    // Waits for the writer to empty its queue. Other threads that log meanwhile block on the
    // mutex, then find no output.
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
    if (output->writer)
        output->writer->queue(fmt::format(" {:>5} {}: {}", name, target_, message));
    else
        output->logger.info("[{}][{}] {}", name, target_, message);
}

} // namespace base
