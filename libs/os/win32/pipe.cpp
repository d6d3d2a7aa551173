#include <os/pipe.h>

#include <os/win32/support.h>

#include <sddl.h>

#include <cstddef>

namespace os {
namespace {

using namespace win32;

std::wstring path_of(std::string_view name) {
    return LR"(\\.\pipe\)" + to_wide(name);
}

/// The text of the security identifier of the user that `process` runs as.
base::Result<std::wstring> user_of(HANDLE process) {
    HANDLE opened = nullptr;
    if (!OpenProcessToken(process, TOKEN_QUERY, &opened))
        return last_error();
    UniqueHandle token(opened);

    struct {
        TOKEN_USER user;
        std::byte identifier[SECURITY_MAX_SID_SIZE];
    } answer{};
    DWORD length = 0;
    wchar_t* text = nullptr;
    if (!GetTokenInformation(token.get(), TokenUser, &answer, sizeof answer, &length) ||
        !ConvertSidToStringSidW(answer.user.User.Sid, &text))
        return last_error();
    return Unique<wchar_t*, LocalFree>(text).get();
}

/// The process that `find_peer` names as the other end, provided that it runs as this user.
base::Result<UniqueHandle> trusted_peer(HANDLE pipe,
                                        decltype(&GetNamedPipeClientProcessId) find_peer) {
    ULONG id = 0;
    if (!find_peer(pipe, &id))
        return last_error();
    auto peer = own_handle(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | SYNCHRONIZE, FALSE, id));
    if (!peer)
        return last_error();
    auto our_user = TRY(user_of(GetCurrentProcess()));
    if (TRY(user_of(peer.get())) != our_user)
        return base::error("the other end of the pipe belongs to another user");
    return peer;
}

class NamedPipeServer final : public PipeServer {
public:
    explicit NamedPipeServer(UniqueHandle pipe) : pipe_(std::move(pipe)) {}

    base::Result<> wait_for_client(const TurnedAway& on_turned_away) override {
        for (;;) {
            // A client may have come before the wait, or have come and gone: then a write would
            // fail, and the pipe must be disconnected before the next client can come.
            DWORD outcome = ConnectNamedPipe(pipe_.get(), nullptr) ? ERROR_SUCCESS : GetLastError();
            if (outcome != ERROR_SUCCESS && outcome != ERROR_PIPE_CONNECTED &&
                outcome != ERROR_NO_DATA)
                return error_of(HRESULT_FROM_WIN32(outcome));
            auto client = outcome == ERROR_NO_DATA ? base::error("it left before it was served")
                                                   : check_client();
            if (client) {
                client_ = std::move(*client);
                return {};
            }
            on_turned_away(client.error());
            if (!DisconnectNamedPipe(pipe_.get()))
                return last_error();
        }
    }

    base::Result<> write(base::BytesView bytes) override {
        DWORD written = 0;
        if (!WriteFile(pipe_.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written,
                       nullptr))
            return last_error();
        return {};
    }

    // A read would notice as well, but would hold up every write on the same handle.
    void wait_until_client_is_gone() override { WaitForSingleObject(client_.get(), INFINITE); }

private:
    /// The process of the client that has connected, if it may stay. Remote clients never get
    /// this far: the pipe refuses them itself.
    base::Result<UniqueHandle> check_client() {
        auto peer = trusted_peer(pipe_.get(), GetNamedPipeClientProcessId);
        if (!peer && peer.error().code)
            return base::error("it could not be checked: {}", peer.error().message);
        if (!peer)
            return base::error("it belongs to another user");
        return peer;
    }

    UniqueHandle pipe_;
    UniqueHandle client_;
};

class NamedPipeClient final : public PipeClient {
public:
    explicit NamedPipeClient(UniqueHandle pipe) : pipe_(std::move(pipe)) {}

    base::Result<base::Bytes> read() override {
        char buffer[pipe_buffer_bytes];
        DWORD count = 0;
        while (count == 0) {
            if (ReadFile(pipe_.get(), buffer, sizeof buffer, &count, nullptr))
                continue;
            if (GetLastError() == ERROR_BROKEN_PIPE)
                return base::Bytes();
            return last_error();
        }
        return base::Bytes(buffer, count);
    }

private:
    UniqueHandle pipe_;
};

} // namespace

base::Result<std::unique_ptr<PipeServer>> PipeServer::create(std::string_view name) {
    // By default everybody may open a pipe for reading, and so take its one place.
    auto only_this_user = L"D:P(A;;GA;;;" + TRY(user_of(GetCurrentProcess())) + L")";
    SECURITY_ATTRIBUTES security{sizeof security, nullptr, FALSE};
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(
            only_this_user.c_str(), SDDL_REVISION_1, &security.lpSecurityDescriptor, nullptr))
        return last_error();
    Unique<void*, LocalFree> descriptor(security.lpSecurityDescriptor);

    auto path = path_of(name);
    auto pipe = own_handle(CreateNamedPipeW(
        path.c_str(), PIPE_ACCESS_DUPLEX,
        PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS,
        PIPE_UNLIMITED_INSTANCES, pipe_buffer_bytes, pipe_buffer_bytes, 0, &security));
    if (!pipe)
        return last_error();
    return std::make_unique<NamedPipeServer>(std::move(pipe));
}

base::Result<std::unique_ptr<PipeClient>> PipeClient::connect(std::string_view name) {
    // Whoever serves the pipe may learn who we are, but may not act as us.
    auto path = path_of(name);
    auto pipe = own_handle(CreateFileW(path.c_str(), FILE_GENERIC_READ | FILE_GENERIC_WRITE, 0,
                                       nullptr, OPEN_EXISTING,
                                       SECURITY_SQOS_PRESENT | SECURITY_IDENTIFICATION, nullptr));
    if (!pipe)
        return last_error();
    TRY(trusted_peer(pipe.get(), GetNamedPipeServerProcessId));
    return std::make_unique<NamedPipeClient>(std::move(pipe));
}

} // namespace os
