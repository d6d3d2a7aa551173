#include "content_type.h"

namespace host {
namespace {

using namespace std::string_view_literals;

struct Signature {
    std::size_t offset;
    base::BytesView bytes;
    std::string_view type;
};

constexpr Signature signatures[] = {
    {0, "\x89PNG", "image/png"},
    {0, "\xff\xd8\xff", "image/jpeg"},
    {0, "GIF8", "image/gif"},
    {8, "WEBPVP8", "image/webp"},
    {4, "ftypavif", "image/avif"},
    {0, "BM", "image/bmp"},
    {0, "\0\0\1\0"sv, "image/vnd.microsoft.icon"},
    {0, "ID3", "audio/mpeg"},
    {0, "\xff\xfb", "audio/mpeg"},
    {0, "\xff\xf3", "audio/mpeg"},
    {0, "OggS", "audio/ogg"},
    {8, "WAVEfmt", "audio/x-wav"},
    {4, "ftyp", "video/mp4"},
    {0, "\x1a\x45\xdf\xa3", "video/webm"},
    {0, "wOFF", "application/font-woff"},
    {0, "wOF2", "application/font-woff"},
    {0, "PK\3\4", "application/zip"},
    {0, "\x1f\x8b\x08", "application/gzip"},
    {0, "%PDF", "application/pdf"},
};

constexpr std::pair<std::string_view, std::string_view> extensions[] = {
    {".css", "text/css"},          {".less", "text/css"},
    {".sass", "text/css"},         {".styl", "text/css"},
    {".csv", "text/csv"},          {".ico", "image/vnd.microsoft.icon"},
    {".js", "text/javascript"},    {".mjs", "text/javascript"},
    {".json", "application/json"}, {".jsonld", "application/ld+json"},
    {".mp4", "video/mp4"},         {".bin", "application/octet-stream"},
    {".rtf", "application/rtf"},   {".txt", "text/plain"},
};

bool looks_like_html(base::BytesView content) {
    auto start = base::lower_case(base::trimmed(content).substr(0, 16));
    return start.starts_with("<!doctype html") || start.starts_with("<html");
}

} // namespace

std::string_view content_type(std::string_view path, base::BytesView content) {
    if (path.ends_with(".svg"))
        return "image/svg+xml";
    for (const auto& [offset, bytes, type] : signatures) {
        if (content.size() > offset && content.substr(offset).starts_with(bytes))
            return type;
    }
    if (!looks_like_html(content)) {
        for (const auto& [extension, type] : extensions) {
            if (path.ends_with(extension))
                return type;
        }
    }
    return "text/html";
}

} // namespace host
