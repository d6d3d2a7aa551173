#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

namespace host {

/// Runs tasks in the order given, on up to `limit` threads. A task may block for as long as it
/// likes, as a dialog does: threads are started when none is free, and end when left idle.
class WorkerPool {
public:
    explicit WorkerPool(std::size_t limit) : limit_(limit) {}

    void spawn(std::function<void()> task);

private:
    struct Queue {
        std::mutex mutex;
        std::condition_variable filled;
        std::deque<std::function<void()>> tasks;
        std::size_t workers = 0;
        std::size_t idle_workers = 0;
    };

    static void work(Queue& queue);

    std::size_t limit_;
    std::shared_ptr<Queue> queue_ = std::make_shared<Queue>();
};

} // namespace host
