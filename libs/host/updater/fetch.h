#pragma once

#include <host/updater.h>

namespace host {

/// The body at `address`, of at most `size_limit` bytes. Every step of the way must be HTTPS.
base::Result<base::Bytes> fetch(std::string address, const std::string& user_agent,
                                std::size_t size_limit, const DownloadEvents& events = {});

/// The address that a redirect from `address` to `location` leads to.
std::string redirected(std::string_view address, std::string_view location);

} // namespace host
