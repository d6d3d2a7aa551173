#pragma once

#include <base/result.h>
#include <os/geometry.h>

#include <windows.h>
#include <wrl/client.h>

#include <memory>
#include <string>
#include <string_view>

// What every Windows backend needs: owning types, text conversion and errors.
namespace os::win32 {

using Microsoft::WRL::ComPtr;

template <auto Release>
struct Releaser {
    void operator()(auto* resource) const { Release(resource); }
};

/// Owns a handle or a pointer: `Unique<HMENU, DestroyMenu>`.
template <typename Pointer, auto Release>
using Unique = std::unique_ptr<std::remove_pointer_t<Pointer>, Releaser<Release>>;

using UniqueHandle = Unique<HANDLE, CloseHandle>;

/// Null for both of the values by which Windows reports a failure.
inline UniqueHandle own_handle(HANDLE handle) {
    return UniqueHandle(handle == INVALID_HANDLE_VALUE ? nullptr : handle);
}

std::wstring to_wide(std::string_view text);
std::string to_utf8(std::wstring_view text);

/// A bitmap of 32 bits for each pixel, with the top row first.
BITMAPINFO bitmap_format(PhysicalSize size);

/// The code with the system's text for it.
tl::unexpected<base::Error> error_of(HRESULT code);
tl::unexpected<base::Error> last_error();

/// `TRY(check(factory->CreateStream(&stream)));`
inline base::Result<> check(HRESULT code) {
    if (FAILED(code))
        return error_of(code);
    return {};
}

} // namespace os::win32
