#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

namespace base {

/// An unbounded first-in, first-out queue between threads.
template <typename Message>
class Channel {
public:
    /// Never waits. False when the channel has been closed.
    [[nodiscard]] bool send(Message message) {
        std::scoped_lock lock(mutex_);
        if (closed_)
            return false;
        queue_.push_back(std::move(message));
        changed_.notify_one();
        return true;
    }

    /// Waits for the next message. Nothing, once the channel is closed and empty.
    std::optional<Message> receive() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return closed_ || !queue_.empty(); });
        if (queue_.empty())
            return std::nullopt;
        Message message = std::move(queue_.front());
        queue_.pop_front();
        return message;
    }

    void close() {
        std::scoped_lock lock(mutex_);
        closed_ = true;
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Message> queue_;
    bool closed_ = false;
};

} // namespace base
