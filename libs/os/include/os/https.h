#pragma once

#include <base/result.h>
#include <base/text.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace os {

/// The answer to one request, from a server whose certificate the system trusts. It blocks: use it
/// on one thread that is not the UI thread.
class HttpsResponse {
public:
    /// Follows no redirect. This and every `read` fail when the server is silent for `patience`.
    static base::Result<std::unique_ptr<HttpsResponse>> get(const std::string& address,
                                                            const std::string& user_agent,
                                                            std::chrono::seconds patience);
    virtual ~HttpsResponse() = default;

    virtual int status() const = 0;
    virtual std::optional<std::string> header(const std::string& name) const = 0;
    /// The next piece of the body; empty at its end.
    virtual base::Result<base::Bytes> read() = 0;
};

} // namespace os
