#pragma once

#include <objbase.h>

namespace os::win32 {

/// Lets the calling thread use the shell's COM objects until the scope ends.
class Apartment {
public:
    Apartment() = default;
    Apartment(const Apartment&) = delete;
    ~Apartment() {
        if (SUCCEEDED(entered_))
            CoUninitialize();
    }

private:
    HRESULT entered_ = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
};

} // namespace os::win32
