#pragma once

#include <host/command.h>

/// Starts the task of one page command on a worker. False for a name that is no command.
bool dispatch_command(host::Call& call);
