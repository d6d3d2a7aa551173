#pragma once

#include <base/channel.h>
#include <cursor_link/action.h>

#include <atomic>
#include <future>

namespace host {
class App;
}

namespace cursor {

/// The way to the overlay program; a managed state. Any thread.
class CursorState {
public:
    /// Queues `action` and never waits. Refuses, before queueing it, an action with a text that
    /// the overlay would take for damaged bytes. False once the pipe server has ended.
    [[nodiscard]] base::Result<bool> send(cursor_link::Action action);

    /// Whether an overlay program has connected and is still running.
    bool is_connected() const { return connected_; }

private:
    friend void run_pipe_server(std::promise<void> ready, CursorState& state,
                                const cursor_link::Init& init);

    base::Channel<cursor_link::Action> channel_;
    std::atomic<bool> connected_ = false;
};

/// The set-up step: registers `CursorState`, serves the pipe and starts the overlay program.
void start_cursor_overlay(host::App& app);

/// The pipe server's thread. It signals `ready` once the pipe exists or could not be made, and then
/// writes `init` and all that is sent on `state` to the one overlay program that connects.
void run_pipe_server(std::promise<void> ready, CursorState& state, const cursor_link::Init& init);

} // namespace cursor
