// Takes the main program's place at the overlay's pipe, so that a test can send any bytes at all.
// Each line of its standard input, in hexadecimal, is one write.
#include <base/failure.h>
#include <cursor_link/action.h>
#include <os/pipe.h>

#include <iostream>

int main() {
    auto pipe = base::must(os::PipeServer::create(cursor_link::pipe_name));
    std::cout << "ready" << std::endl;
    base::must(pipe->wait_for_client(
        [](const base::Error& reason) { std::cerr << "turned away: " << reason.message << '\n'; }));
    for (std::string line; std::cin >> line;)
        base::must(pipe->write(base::must(base::hex_decoded(line))));
}
