#include <os/event_loop.h>

#include <gtest/gtest.h>

#include <windows.h>

#include <thread>
#include <vector>

namespace os {
namespace {

using namespace std::chrono_literals;

/// The overlay ends its timer and starts another each time the pointer starts or stops moving, so
/// a timer often ends just as its tick comes due. Under Wine that could once end the process.
TEST(Timer, EndsAsItsTickComesDue) {
    auto loop = ui_loop_create();
    ASSERT_TRUE(loop) << loop.error().message;
    // Other work on the system's pool, as a program has, keeps the pool's lock busy.
    std::jthread other_work([](std::stop_token stop) {
        while (!stop.stop_requested()) {
            TrySubmitThreadpoolCallback([](PTP_CALLBACK_INSTANCE, void*) {}, nullptr, nullptr);
            Sleep(0);
        }
    });
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < 6; ++thread)
        threads.emplace_back([thread] {
            for (int round = 0; round < 1000; ++round) {
                auto timer = Timer::create(1ms, [] {});
                Sleep((round + thread) % 3);
            }
        });
}

} // namespace
} // namespace os
