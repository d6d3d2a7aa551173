#pragma once

#include <base/result.h>
#include <base/text.h>

#include <filesystem>

namespace skin {

/// The image inside a 12-byte nonce, an AES-256-GCM ciphertext and a 16-byte tag. Nothing of a
/// container that fails authentication is given out.
base::Result<base::Bytes> decrypt(base::BytesView container, base::BytesView key);

/// The image inside a built-in skin's file.
base::Result<base::Bytes> decrypt_file(const std::filesystem::path& path);

} // namespace skin
