#pragma once

#include <base/text.h>

namespace host {

/// By the content's leading bytes where they tell, else by the path's extension.
std::string_view content_type(std::string_view path, base::BytesView content);

} // namespace host
