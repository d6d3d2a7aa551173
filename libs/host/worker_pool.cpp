#include <host/worker_pool.h>

#include <base/failure.h>

#include <utility>

namespace host {

constexpr std::chrono::seconds idle_limit{30};

void WorkerPool::spawn(std::function<void()> task) {
    std::scoped_lock lock(queue_->mutex);
    queue_->tasks.push_back(std::move(task));
    if (queue_->tasks.size() > queue_->idle_workers && queue_->workers < limit_) {
        base::thread_start([queue = queue_] { work(*queue); });
        ++queue_->workers;
        ++queue_->idle_workers;
    }
    queue_->filled.notify_one();
}

void WorkerPool::work(Queue& queue) {
    std::unique_lock lock(queue.mutex);
    while (queue.filled.wait_for(lock, idle_limit, [&] { return !queue.tasks.empty(); })) {
        auto task = std::move(queue.tasks.front());
        queue.tasks.pop_front();
        --queue.idle_workers;
        lock.unlock();
        base::guarded(std::exchange(task, nullptr));
        lock.lock();
        ++queue.idle_workers;
    }
    --queue.idle_workers;
    --queue.workers;
}

} // namespace host
