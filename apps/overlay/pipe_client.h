#pragma once

#include "program.h"

#include <cursor_link/action.h>

#include <functional>

namespace overlay {

/// Hands on each message of the main program, and returns when that can no longer be heard.
void run_pipe_client(const Program& program,
                     const std::function<void(const cursor_link::Action&)>& on_message);

} // namespace overlay
