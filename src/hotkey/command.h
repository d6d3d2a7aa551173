#pragma once

#include "hotkey/hotkey.h"

// The bodies of the five hotkey commands.
namespace hotkey::command {

constexpr auto hotkey_get = store::get_hotkey;
constexpr auto hotkey_list = store::list_hotkeys;
constexpr auto hotkey_register = register_hotkey;
constexpr auto hotkey_unregister = unregister_hotkey;
constexpr auto hotkey_reset = reset_hotkeys;

} // namespace hotkey::command
