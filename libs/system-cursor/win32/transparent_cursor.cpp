#include "win32/transparent_cursor.h"

#include <base/file.h>
#include <os/files.h>
#include <os/win32/support.h>

namespace system_cursor {
namespace {

constexpr int side = 32;
constexpr DWORD mask_bytes = side * side / 8;

#pragma pack(push, 2)
/// A cursor file of one monochrome image, up to its masks.
struct CursorHeader {
    WORD reserved = 0;
    WORD resource_type = 2;
    WORD image_count = 1;

    BYTE width = side;
    BYTE height = side;
    BYTE colour_count = 2;
    BYTE entry_reserved = 0;
    WORD hotspot_x = 0;
    WORD hotspot_y = 0;
    DWORD image_bytes = sizeof(BITMAPINFOHEADER) + 2 * sizeof(RGBQUAD) + 2 * mask_bytes;
    DWORD image_offset = 22;

    BITMAPINFOHEADER bitmap{
        sizeof(BITMAPINFOHEADER), side, 2 * side, 1, 1, BI_RGB, mask_bytes, 0, 0, 2, 0};
    RGBQUAD colours[2]{};
};
#pragma pack(pop)
static_assert(sizeof(CursorHeader) == 70);

base::Bytes cursor_bytes() {
    CursorHeader header;
    return base::Bytes(reinterpret_cast<const char*>(&header), sizeof header)
        .append(mask_bytes, '\x00')  // The XOR mask changes no pixel,
        .append(mask_bytes, '\xff'); // and the AND mask keeps them all.
}

base::Result<std::filesystem::path> temporary_folder() {
    // Older systems lack the newer function, which is called like the older one.
    auto* newer =
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "GetTempPath2W"));
    auto* get_path = newer ? reinterpret_cast<decltype(&GetTempPathW)>(newer) : GetTempPathW;

    wchar_t folder[MAX_PATH + 1]{};
    if (!get_path(std::size(folder), folder))
        return os::win32::last_error();
    return folder;
}

} // namespace

base::Result<std::filesystem::path> transparent_cursor_file() {
    auto path = TRY(temporary_folder()) / L"pellow_nocursor.cur";
    if (auto bytes = cursor_bytes(); base::read_file(path) != bytes)
        TRY(os::replace_file(path, bytes));
    return path;
}

} // namespace system_cursor
