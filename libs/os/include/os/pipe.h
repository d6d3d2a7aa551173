#pragma once

#include <base/result.h>
#include <base/text.h>

#include <functional>
#include <memory>
#include <string_view>

// A stream of bytes from one program to one other program of the same user on this machine. Each
// end makes sure of the other. Any thread; the calls block.
namespace os {

class PipeServer {
public:
    /// A client can connect as soon as this has returned.
    static base::Result<std::unique_ptr<PipeServer>> create(std::string_view name);
    virtual ~PipeServer() = default;

    using TurnedAway = std::function<void(const base::Error& reason)>;

    /// Waits for the pipe's one client. Each client that cannot be served meanwhile is turned
    /// away, and `on_turned_away` hears why.
    virtual base::Result<> wait_for_client(const TurnedAway& on_turned_away) = 0;
    /// Waits while the pipe is full.
    virtual base::Result<> write(base::BytesView bytes) = 0;
    /// Returns when the client's program has ended. Another thread may write meanwhile.
    virtual void wait_until_client_is_gone() = 0;
};

class PipeClient {
public:
    /// One attempt, without waiting.
    static base::Result<std::unique_ptr<PipeClient>> connect(std::string_view name);
    virtual ~PipeClient() = default;

    /// Waits for some bytes. None means that the server has closed its end.
    virtual base::Result<base::Bytes> read() = 0;
};

constexpr std::size_t pipe_buffer_bytes = 65536;

} // namespace os
