#pragma once

#include <utility>

namespace base {

/// Runs `undo` when the scope ends, however it ends.
template <typename Undo>
class [[nodiscard]] ScopeGuard {
public:
    explicit ScopeGuard(Undo undo) : undo_(std::move(undo)) {}
    ScopeGuard(const ScopeGuard&) = delete;
    ScopeGuard& operator=(const ScopeGuard&) = delete;
    ~ScopeGuard() { undo_(); }

private:
    Undo undo_;
};

} // namespace base
