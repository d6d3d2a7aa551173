#include <base/result.h>

namespace base {

std::string debug_text(const Error& error) {
    if (!error.code)
        return error.message;
    return fmt::format("Error {{ code: HRESULT(0x{:08X}), message: {} }}", *error.code,
                       base::quoted(error.message));
}

} // namespace base
