#include <os/https.h>

#include <os/win32/support.h>

#include <winhttp.h>

namespace os {
namespace {

using namespace win32;

using Internet = Unique<HINTERNET, WinHttpCloseHandle>;

/// The system's message table has no texts for WinHTTP's own errors.
tl::unexpected<base::Error> request_error() {
    switch (DWORD code = GetLastError()) {
        case ERROR_WINHTTP_TIMEOUT:
            return base::error("the server did not answer in time");
        case ERROR_WINHTTP_NAME_NOT_RESOLVED:
            return base::error("the server's name could not be resolved");
        case ERROR_WINHTTP_CANNOT_CONNECT:
        case ERROR_WINHTTP_CONNECTION_ERROR:
            return base::error("the connection to the server failed");
        case ERROR_WINHTTP_SECURE_FAILURE:
        case ERROR_WINHTTP_SECURE_CHANNEL_ERROR:
            return base::error("no secure connection: the server's certificate may be untrusted");
        default:
            return error_of(HRESULT_FROM_WIN32(code));
    }
}

base::Result<Internet> own(HINTERNET handle) {
    if (!handle)
        return request_error();
    return Internet(handle);
}

class WinHttpResponse final : public HttpsResponse {
public:
    WinHttpResponse(Internet session, Internet connection, Internet request)
        : session_(std::move(session)),
          connection_(std::move(connection)),
          request_(std::move(request)) {}

    int status() const override {
        DWORD status = 0;
        DWORD size = sizeof status;
        WinHttpQueryHeaders(request_.get(), WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER,
                            nullptr, &status, &size, nullptr);
        return static_cast<int>(status);
    }

    std::optional<std::string> header(const std::string& name) const override {
        DWORD bytes = 0;
        auto query = [&, wide_name = to_wide(name)](wchar_t* buffer) {
            return WinHttpQueryHeaders(request_.get(), WINHTTP_QUERY_CUSTOM, wide_name.c_str(),
                                       buffer, &bytes, nullptr);
        };
        query(nullptr);
        std::wstring value(bytes / sizeof(wchar_t), L'\0');
        if (value.empty() || !query(value.data()))
            return std::nullopt;
        return to_utf8(value.c_str());
    }

    base::Result<base::Bytes> read() override {
        DWORD count = 0;
        if (!WinHttpQueryDataAvailable(request_.get(), &count))
            return request_error();
        base::Bytes piece(count, '\0');
        if (count > 0 && !WinHttpReadData(request_.get(), piece.data(), count, &count))
            return request_error();
        piece.resize(count);
        return piece;
    }

private:
    Internet session_;
    Internet connection_;
    Internet request_;
};

} // namespace

base::Result<std::unique_ptr<HttpsResponse>> HttpsResponse::get(const std::string& address,
                                                                const std::string& user_agent,
                                                                std::chrono::seconds patience) {
    auto wide = to_wide(address);
    URL_COMPONENTS parts{};
    parts.dwStructSize = sizeof parts;
    parts.dwHostNameLength = parts.dwUrlPathLength = parts.dwExtraInfoLength = DWORD(-1);
    if (!WinHttpCrackUrl(wide.c_str(), 0, 0, &parts))
        return base::error("not a valid address");
    std::wstring server(parts.lpszHostName, parts.dwHostNameLength);
    auto resource = std::wstring(parts.lpszUrlPath, parts.dwUrlPathLength)
                        .append(parts.lpszExtraInfo, parts.dwExtraInfoLength);

    auto session = TRY(own(WinHttpOpen(to_wide(user_agent).c_str(),
                                       WINHTTP_ACCESS_TYPE_AUTOMATIC_PROXY, nullptr, nullptr, 0)));
    auto limit = static_cast<int>(std::chrono::milliseconds(patience).count());
    if (!WinHttpSetTimeouts(session.get(), limit, limit, limit, limit))
        return request_error();
    auto connection = TRY(own(WinHttpConnect(session.get(), server.c_str(), parts.nPort, 0)));
    auto request = TRY(own(WinHttpOpenRequest(connection.get(), L"GET", resource.c_str(), nullptr,
                                              nullptr, nullptr, WINHTTP_FLAG_SECURE)));

    auto set_option = [&](DWORD option, DWORD value) {
        return WinHttpSetOption(request.get(), option, &value, sizeof value);
    };
    if (!set_option(WINHTTP_OPTION_DISABLE_FEATURE, WINHTTP_DISABLE_REDIRECTS) ||
        !set_option(WINHTTP_OPTION_RECEIVE_RESPONSE_TIMEOUT, limit) ||
        !WinHttpSendRequest(request.get(), nullptr, 0, nullptr, 0, 0, 0) ||
        !WinHttpReceiveResponse(request.get(), nullptr))
        return request_error();
    return std::make_unique<WinHttpResponse>(std::move(session), std::move(connection),
                                             std::move(request));
}

} // namespace os
