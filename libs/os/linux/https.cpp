#include <os/https.h>

#include <libsoup/soup.h>

namespace os {
namespace {

struct Unref {
    void operator()(void* object) const { g_object_unref(object); }
};

template <typename Object>
using Owned = std::unique_ptr<Object, Unref>;

tl::unexpected<base::Error> take_error(GError* failure) {
    g_autoptr(GError) owned = failure;
    return base::error("{}", owned->message);
}

class SoupResponse final : public HttpsResponse {
public:
    SoupResponse(Owned<SoupSession> session, Owned<SoupMessage> message, Owned<GInputStream> body)
        : session_(std::move(session)), message_(std::move(message)), body_(std::move(body)) {}

    ~SoupResponse() override {
        // Closing in the usual way would first read the rest of the body, however long it is.
        Owned<GCancellable> cancelled(g_cancellable_new());
        g_cancellable_cancel(cancelled.get());
        g_input_stream_close(body_.get(), cancelled.get(), nullptr);
    }

    int status() const override { return soup_message_get_status(message_.get()); }

    std::optional<std::string> header(const std::string& name) const override {
        auto* headers = soup_message_get_response_headers(message_.get());
        if (const char* value = soup_message_headers_get_one(headers, name.c_str()))
            return value;
        return std::nullopt;
    }

    base::Result<base::Bytes> read() override {
        base::Bytes piece(64 * 1024, '\0');
        GError* failure = nullptr;
        auto count =
            g_input_stream_read(body_.get(), piece.data(), piece.size(), nullptr, &failure);
        if (count < 0)
            return take_error(failure);
        piece.resize(static_cast<std::size_t>(count));
        return piece;
    }

private:
    Owned<SoupSession> session_;
    Owned<SoupMessage> message_;
    Owned<GInputStream> body_;
};

} // namespace

base::Result<std::unique_ptr<HttpsResponse>> HttpsResponse::get(const std::string& address,
                                                                const std::string& user_agent,
                                                                std::chrono::seconds patience) {
    Owned<SoupMessage> message(soup_message_new("GET", address.c_str()));
    if (!message)
        return base::error("not a valid address");
    soup_message_add_flags(message.get(), SOUP_MESSAGE_NO_REDIRECT);
    // The body must be the file itself, of the length that the server announces.
    soup_message_disable_feature(message.get(), SOUP_TYPE_CONTENT_DECODER);

    Owned<SoupSession> session(soup_session_new());
    soup_session_set_user_agent(session.get(), user_agent.c_str());
    soup_session_set_timeout(session.get(), static_cast<guint>(patience.count()));

    GError* failure = nullptr;
    Owned<GInputStream> body(soup_session_send(session.get(), message.get(), nullptr, &failure));
    if (!body)
        return take_error(failure);
    return std::make_unique<SoupResponse>(std::move(session), std::move(message), std::move(body));
}

} // namespace os
