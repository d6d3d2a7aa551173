#pragma once

#include <os/win32/support.h>

#include <algorithm>
#include <cstdio>
#include <vector>

// COM objects whose tables are filled by slot number. The program declares the same interfaces as
// classes, so a method that it puts in the wrong place ends the test instead of agreeing with us.
namespace stand_in {

using Ref = os::win32::ComPtr<IUnknown>;

/// Calls slot `slot` of one of the program's objects.
template <typename... Arguments>
HRESULT call(IUnknown* object, int slot, Arguments... arguments) {
    using Method = HRESULT(IUnknown*, Arguments...);
    return (*reinterpret_cast<Method***>(object))[slot + 3](object, arguments...);
}

template <typename State>
struct Object {
    void* const* table;
    ULONG references;
    State state;
};

struct Slot {
    template <typename Method>
    Slot(int number, Method method) : number(number), method(reinterpret_cast<void*>(+method)) {}

    int number;
    void* method;
};

/// `State` has `slots()`, and `newer_interface` if the program asks it for one.
template <typename State>
std::vector<void*> table_of() {
    using Self = Object<State>;
    auto unexpected = [] {
        std::fprintf(stderr, "stand-in: unexpected call: %s\n", __PRETTY_FUNCTION__);
        ExitProcess(99);
    };
    auto query = [](Self* self, REFIID iid, Self** found) {
        *found = nullptr;
        if constexpr (requires { State::newer_interface; }) {
            IID known{};
            IIDFromString(State::newer_interface, &known);
            if (iid == known)
                ++(*found = self)->references;
        }
        return *found == self ? S_OK : E_NOINTERFACE;
    };
    auto release = [](Self* self) {
        ULONG left = --self->references;
        if (left == 0)
            delete self;
        return left;
    };

    auto slots = State::slots();
    slots.insert(slots.end(),
                 {{-3, query}, {-2, [](Self* self) { return ++self->references; }}, {-1, release}});
    std::vector<void*> table(64, Slot(0, unexpected).method);
    for (auto [number, method] : slots)
        table[number + 3] = method;
    return table;
}

template <typename State>
Ref make(State state) {
    static const auto table = table_of<State>();
    return reinterpret_cast<IUnknown*>(new Object<State>{table.data(), 0, std::move(state)});
}

template <typename State>
State& state_of(IUnknown* object) {
    return reinterpret_cast<Object<State>*>(object)->state;
}

} // namespace stand_in
