#include <os/win32/support.h>

#include <base/text.h>

namespace os::win32 {

std::wstring to_wide(std::string_view text) {
    auto length = static_cast<int>(text.size());
    std::wstring wide(text.size(), L'\0'); // UTF-16 never needs more units than UTF-8.
    wide.resize(MultiByteToWideChar(CP_UTF8, 0, text.data(), length, wide.data(), length));
    return wide;
}

std::string to_utf8(std::wstring_view text) {
    auto length = static_cast<int>(text.size());
    std::string narrow(text.size() * 3, '\0'); // At most three bytes for each unit.
    narrow.resize(WideCharToMultiByte(CP_UTF8, 0, text.data(), length, narrow.data(), length * 3,
                                      nullptr, nullptr));
    return narrow;
}

BITMAPINFO bitmap_format(PhysicalSize size) {
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = size.width;
    format.bmiHeader.biHeight = -size.height;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    return format;
}

tl::unexpected<base::Error> error_of(HRESULT code) {
    // Not every system looks a wrapped error number up under its HRESULT.
    DWORD number = HRESULT_FACILITY(code) == FACILITY_WIN32 ? HRESULT_CODE(code) : code;
    wchar_t buffer[512];
    DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                  nullptr, number, 0, buffer, std::size(buffer), nullptr);
    auto bits = static_cast<std::uint32_t>(code);
    std::string message(base::trimmed(to_utf8({buffer, length})));
    return tl::unexpected(
        base::Error{message.empty() ? fmt::format("0x{:08X}", bits) : message, bits});
}

tl::unexpected<base::Error> last_error() {
    DWORD number = GetLastError();
    return error_of(HRESULT_FROM_WIN32(number));
}

} // namespace os::win32
