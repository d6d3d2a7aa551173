#pragma once

#include <base/result.h>
#include <base/text.h>

namespace host {

/// Checks a minisign signature. `signature` and `public_key` are the Base64 texts of their files.
base::Result<> verify_signature(base::BytesView content, std::string_view signature,
                                std::string_view public_key);

} // namespace host
