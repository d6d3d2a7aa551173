#pragma once

#include <nlohmann/json.hpp>

#include <functional>

// The loopback connection to relay.ts: one JSON object to a line.
namespace stand_in::link {

/// Messages reach `receive` on the calling thread, from its message loop.
bool connect(std::function<void(const nlohmann::json&)> receive);

void send(const nlohmann::json& message);

} // namespace stand_in::link
