#include <host/command.h>

namespace host {

void Command::answer(Call& call) const {
    base::Result<Json> result;
    if (auto finished = base::guarded([&] { result = body(call); }); !finished)
        result = base::error("command `{}` failed: {}", call.command, finished.error().message);
    call.ipc_respond(std::move(result));
}

} // namespace host
