#pragma once

#include <host/app.h>

// Carries calls from a page to the native side, and their answers back.
namespace host::bridge {

/// A secret that only a window's own top document is told, and that every call must carry. Not
/// every engine says which frame a message came from.
std::string new_key();

std::string startup_script(const App& app, const std::string& label, const std::string& key);

/// Takes one message of `window`'s page. Fails for a message that is no call of that page.
base::Result<> receive(App& app, Window& window, const std::string& key, std::string_view source,
                       std::string_view text);

} // namespace host::bridge
