#include "pipe_client.h"

#include <base/failure.h>
#include <os/pipe.h>

namespace overlay {
namespace {

/// The plain number of a system error, which Windows wraps in an HRESULT.
std::uint32_t number_of(const base::Error& error) {
    return error.code.value_or(0) & 0xffff;
}

} // namespace

void run_pipe_client(const Program& program,
                     const std::function<void(const cursor_link::Action&)>& on_message) {
    const auto& logger = program.logger;
    auto pipe = os::PipeClient::connect(cursor_link::pipe_name);
    if (!pipe)
        return logger.info("Failed to connect to the server.");
    logger.info("Connected to the server!");

    cursor_link::Decoder decoder;
    bool damaged = false;
    for (;;) {
        auto bytes = (*pipe)->read();
        if (!bytes)
            return logger.info("ReadFile failed with error: {}", number_of(bytes.error()));
        if (bytes->empty())
            return logger.info("Server has disconnected.");
        if (program.is_top)
            logger.info("Received {} bytes from pipe", bytes->size());

        // After damage the reading goes on only to learn of the main program's end.
        damaged = damaged || !base::guarded([&] {
                      decoder.feed(*bytes);
                      while (auto action = base::must(decoder.next()))
                          on_message(*action);
                  });
    }
}

} // namespace overlay
