#pragma once

#include "webview2.h"

#include <base/failure.h>
#include <os/win32/support.h>

#include <atomic>

namespace webview {

using os::win32::check;
using os::win32::ComPtr;

/// IUnknown for an object of ours that has one interface. It begins with no reference.
template <typename Interface>
class ComObject : public Interface {
public:
    HRESULT QueryInterface(REFIID iid, void** object) final {
        bool is_known = iid == Interface::iid || iid == IID_IUnknown;
        *object = is_known ? static_cast<Interface*>(this) : nullptr;
        if (!is_known)
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }

    ULONG AddRef() final { return ++references_; }

    ULONG Release() final {
        ULONG left = --references_;
        if (left == 0)
            delete this;
        return left;
    }

protected:
    virtual ~ComObject() = default;

private:
    std::atomic<ULONG> references_ = 0;
};

template <typename Interface>
class Callback;

template <GUID Id, typename... Arguments>
class Callback<webview2::Handler<Id, Arguments...>> final
    : public ComObject<webview2::Handler<Id, Arguments...>> {
public:
    explicit Callback(std::function<void(Arguments...)> body) : body_(std::move(body)) {}

    HRESULT Invoke(Arguments... arguments) override {
        return base::guarded([&] { body_(arguments...); }) ? S_OK : E_FAIL;
    }

private:
    std::function<void(Arguments...)> body_;
};

template <typename Interface, typename Body>
ComPtr<Interface> handler(Body body) {
    return ComPtr<Interface>(static_cast<Interface*>(new Callback<Interface>(std::move(body))));
}

/// Null when the runtime is too old to have that interface.
template <typename Interface>
ComPtr<Interface> query(IUnknown* object) {
    ComPtr<Interface> found;
    object->QueryInterface(Interface::iid, reinterpret_cast<void**>(found.GetAddressOf()));
    return found;
}

/// The text that `getter` hands over.
template <typename Object>
base::Result<std::string> text_of(Object* object, HRESULT (Object::*getter)(LPWSTR*)) {
    LPWSTR text = nullptr;
    TRY(check((object->*getter)(&text)));
    os::win32::Unique<LPWSTR, CoTaskMemFree> owned(text);
    return os::win32::to_utf8(text ? text : L"");
}

} // namespace webview
