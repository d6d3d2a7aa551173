#include <base/log.h>
#include <host/facility.h>

namespace host {
namespace {

constexpr base::Logger logger{"host::log"};
constexpr std::uintmax_t size_limit = 40000;

base::Result<> start(App& app) {
    auto file = app.folders().local_data / "logs" / (app.context().product_name + ".log");
    std::error_code reason;
    if (std::filesystem::file_size(file, reason) > size_limit && !reason)
        std::filesystem::remove(file, reason);

    // A full or read-only disk is no reason to keep a presenter from the tools.
    if (auto started = base::log_start(file, base::LogStyle::Bracketed); !started)
        logger.error("cannot open the log file: {}", started.error().message);
    return {};
}

} // namespace

Facility log_facility() {
    return {.name = "log", .start = start};
}

} // namespace host
