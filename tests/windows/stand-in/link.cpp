/*
 * Carries JSON messages both ways over one loopback socket. A detached thread blocks in recv, cuts
 * the bytes into lines and posts each parsed one to a message-only window, whose procedure runs
 * the receiver. The thread that calls connect must pump messages, or nothing reaches the receiver.
 */
#include "link.h"

#include <winsock2.h>

#include <memory>
#include <thread>

namespace stand_in::link {
namespace {

using nlohmann::json;

SOCKET relay = INVALID_SOCKET;
std::function<void(const json&)> receiver;

LRESULT CALLBACK on_message(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message != WM_APP)
        return DefWindowProcW(window, message, wparam, lparam);
    // Takes back the object that read_lines released into the message, and frees it once the
    // receiver returns.
    receiver(*std::unique_ptr<json>(reinterpret_cast<json*>(lparam)));
    return 0;
}

void read_lines(HWND window) {
    std::string pending;
    char buffer[65536];
    for (int count; (count = recv(relay, buffer, sizeof buffer, 0)) > 0;) {
        pending.append(buffer, count);
        // One read can hold several lines or end in the middle of one; the unfinished rest waits
        // in pending for the next read.
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos;
             pending.erase(0, end + 1))
            PostMessageW(window, WM_APP, 0,
                         reinterpret_cast<LPARAM>(new json(json::parse(pending.substr(0, end)))));
    }
}

} // namespace

bool connect(std::function<void(const json&)> receive) {
    // A set receiver means connected, so a later call keeps the first receiver and drops its own.
    if (receiver)
        return true;
    const char* port = std::getenv("STAND_IN_PORT");
    if (WSADATA data; !port || WSAStartup(MAKEWORD(2, 2), &data) != 0)
        return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<u_short>(std::atoi(port)));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    relay = WSASocketW(AF_INET, SOCK_STREAM, 0, nullptr, 0,
                       WSA_FLAG_OVERLAPPED | WSA_FLAG_NO_HANDLE_INHERIT);
    if (::connect(relay, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        return false;
    BOOL no_delay = TRUE;
    setsockopt(relay, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<char*>(&no_delay),
               sizeof no_delay);

    WNDCLASSW type{};
    type.lpfnWndProc = on_message;
    type.lpszClassName = L"stand-in";
    RegisterClassW(&type);
    receiver = std::move(receive);
    // The window is created here, before the thread starts, so that its messages go to the
    // caller's thread.
    std::thread(read_lines, CreateWindowW(type.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE,
                                          nullptr, nullptr, nullptr))
        .detach();
    return true;
}

void send(const json& message) {
    auto line = message.dump() + '\n';
    ::send(relay, line.data(), static_cast<int>(line.size()), 0);
}

} // namespace stand_in::link
