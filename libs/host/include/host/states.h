#pragma once

#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace host {

/// One shared object per type, kept for the whole run. Any thread.
class States {
public:
    template <typename State, typename... Arguments>
    State& manage(Arguments&&... arguments) {
        auto state = std::make_shared<State>(std::forward<Arguments>(arguments)...);
        std::scoped_lock lock(mutex_);
        return *static_cast<State*>(states_.try_emplace(typeid(State), state).first->second.get());
    }

    template <typename State>
    State* find() const {
        std::scoped_lock lock(mutex_);
        auto found = states_.find(typeid(State));
        return found == states_.end() ? nullptr : static_cast<State*>(found->second.get());
    }

private:
    mutable std::mutex mutex_;
    // Not an ordered map: MinGW's order of types is inconsistent once some are local to a file.
    std::unordered_map<std::type_index, std::shared_ptr<void>> states_;
};

} // namespace host
