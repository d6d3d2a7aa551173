/*
 * Turns exceptions into results where a task or thread ends, and tells one process-wide hook about
 * each. The hook is atomic, since it may be replaced while another thread fails.
 */
#include <base/failure.h>

#include <atomic>
#include <cstdio>
#include <thread>

namespace base {
namespace {

void print_failure(const UnexpectedFailure& failure) {
    std::fprintf(stderr, "%s:%u: %s\n", failure.location().file_name(), failure.location().line(),
                 failure.what());
}

std::atomic<PanicHook> panic_hook = print_failure;

Result<> report(const UnexpectedFailure& failure) {
    panic_hook.load()(failure);
    return error("{}", failure.what());
}

} // namespace

void fail(const std::string& message, std::source_location location) {
    throw UnexpectedFailure(message, location);
}

void set_panic_hook(PanicHook hook) {
    panic_hook = hook;
}

Result<> guarded(const std::function<void()>& work, std::source_location location) noexcept {
    try {
        work();
        return {};
    } catch (const UnexpectedFailure& failure) {
        // Must come before the handler for std::exception, its base class, which would report the
        // place of the guarded call instead of the place where the failure arose.
        return report(failure);
    } catch (const std::exception& exception) {
        return report({exception.what(), location});
    }
}

void thread_start(std::function<void()> body) {
    try {
        std::thread([body = std::move(body)] { guarded(body); }).detach();
    } catch (const std::system_error&) {
        fail("failed to spawn thread");
    }
}

} // namespace base
