#include <os/pipe.h>

#include <glib.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace os {
namespace {

tl::unexpected<base::Error> last_error() {
    int number = errno;
    return tl::unexpected(base::Error{g_strerror(number), static_cast<std::uint32_t>(number)});
}

class Socket {
public:
    explicit Socket(int descriptor = -1) : descriptor_(descriptor) {}
    Socket(Socket&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    Socket& operator=(Socket&& other) noexcept {
        std::swap(descriptor_, other.descriptor_);
        return *this;
    }
    ~Socket() {
        if (descriptor_ >= 0)
            close(descriptor_);
    }

    static base::Result<Socket> own(int descriptor) {
        if (descriptor < 0)
            return last_error();
        return Socket(descriptor);
    }
    static base::Result<Socket> create() {
        return own(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    }

    int get() const { return descriptor_; }

    /// Fails unless the other end runs as this user.
    base::Result<> check_peer() const {
        ucred peer{};
        socklen_t length = sizeof peer;
        if (getsockopt(descriptor_, SOL_SOCKET, SO_PEERCRED, &peer, &length) != 0)
            return base::error("it could not be checked: {}", g_strerror(errno));
        if (peer.uid != geteuid())
            return base::error("it belongs to another user");
        return {};
    }

private:
    int descriptor_;
};

base::Result<sockaddr_un> address_of(std::string_view name) {
    auto path = fmt::format("{}/{}", g_get_user_runtime_dir(), name);
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    if (path.size() >= sizeof address.sun_path)
        return base::error("the socket's path is too long: {}", path);
    path.copy(address.sun_path, path.size());
    return address;
}

class SocketServer final : public PipeServer {
public:
    explicit SocketServer(Socket listener) : listener_(std::move(listener)) {}

    base::Result<> wait_for_client(const TurnedAway& on_turned_away) override {
        for (;;) {
            auto caller = TRY(Socket::own(
                TEMP_FAILURE_RETRY(accept4(listener_.get(), nullptr, nullptr, SOCK_CLOEXEC))));
            // Clients never write, so one that has shut its end came and went.
            pollfd closed{.fd = caller.get(), .events = POLLRDHUP, .revents = 0};
            auto checked = poll(&closed, 1, 0) == 1 ? base::error("it left before it was served")
                                                    : caller.check_peer();
            if (checked) {
                client_ = std::move(caller);
                listener_ = Socket();
                return {};
            }
            on_turned_away(checked.error());
        }
    }

    base::Result<> write(base::BytesView bytes) override {
        while (!bytes.empty()) {
            auto count =
                TEMP_FAILURE_RETRY(send(client_.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL));
            if (count < 0)
                return last_error();
            bytes.remove_prefix(count);
        }
        return {};
    }

    void wait_until_client_is_gone() override {
        pollfd hang_up{.fd = client_.get(), .events = 0, .revents = 0};
        TEMP_FAILURE_RETRY(poll(&hang_up, 1, -1));
    }

private:
    Socket listener_;
    Socket client_;
};

class SocketClient final : public PipeClient {
public:
    explicit SocketClient(Socket socket) : socket_(std::move(socket)) {}

    base::Result<base::Bytes> read() override {
        char buffer[pipe_buffer_bytes];
        auto count = TEMP_FAILURE_RETRY(recv(socket_.get(), buffer, sizeof buffer, 0));
        if (count >= 0)
            return base::Bytes(buffer, count);
        if (errno == ECONNRESET) // The server ended before it had accepted us.
            return base::Bytes();
        return last_error();
    }

private:
    Socket socket_;
};

} // namespace

base::Result<std::unique_ptr<PipeServer>> PipeServer::create(std::string_view name) {
    auto address = TRY(address_of(name));
    auto listener = TRY(Socket::create());
    unlink(address.sun_path); // The file outlives its server.
    // The file takes the socket's mode, so it is never open to others.
    if (fchmod(listener.get(), S_IRUSR | S_IWUSR) != 0 ||
        bind(listener.get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener.get(), 1) != 0)
        return last_error();
    return std::make_unique<SocketServer>(std::move(listener));
}

base::Result<std::unique_ptr<PipeClient>> PipeClient::connect(std::string_view name) {
    auto address = TRY(address_of(name));
    auto socket = TRY(Socket::create());
    if (::connect(socket.get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        return last_error();
    if (!socket.check_peer())
        return base::error("the pipe belongs to another user");
    return std::make_unique<SocketClient>(std::move(socket));
}

} // namespace os
