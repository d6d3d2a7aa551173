#include <host/worker_pool.h>

#include <base/channel.h>
#include <base/failure.h>

#include <gtest/gtest.h>

namespace host {

// The tasks share their channels, because a worker may still be leaving one when the test ends.

TEST(WorkerPool, ABlockedTaskHoldsUpNoOther) {
    WorkerPool pool(8);
    auto go = std::make_shared<base::Channel<int>>();
    auto done = std::make_shared<base::Channel<int>>();
    pool.spawn([=] { EXPECT_TRUE(done->send(*go->receive())); });
    pool.spawn([=] { EXPECT_TRUE(go->send(7)); });
    EXPECT_EQ(done->receive(), 7);
}

TEST(WorkerPool, OneWorkerKeepsTheOrderAndOutlivesAFailure) {
    WorkerPool pool(1);
    auto done = std::make_shared<base::Channel<int>>();
    pool.spawn([] { base::fail("a task that fails, as this test wants"); });
    for (int number = 0; number < 100; ++number)
        pool.spawn([=] { EXPECT_TRUE(done->send(number)); });
    for (int number = 0; number < 100; ++number)
        EXPECT_EQ(done->receive(), number);
}

} // namespace host
