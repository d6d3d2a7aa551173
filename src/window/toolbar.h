#pragma once

#include <host/app.h>

// The floating toolbar's window. Any thread; without the window nothing happens.
namespace toolbar {

/// Creates the window, collapsed, in the corner of the screen.
void open_toolbar(host::App& app);

void set_toolbar_visible(host::App& app, bool visible, os::Focus focus = os::Focus::Take);
bool is_toolbar_visible(host::App& app);

void set_toolbar_expanded(host::App& app, bool expanded);
void set_toolbar_direction(host::App& app, const std::string& direction);

/// Keeps the toolbar out of screen captures. Switching this on makes the window anew.
void set_toolbar_protected(host::App& app, bool enabled);

/// Raises the toolbar while the canvas or the whiteboard is in front, so that it can be reached.
void keep_toolbar_on_top(host::App& app);

bool get_auto_expand(host::App& app);

/// Hands the name of a tool or a hotkey to the toolbar's page.
void switch_tool(host::App& app, const std::string& name);

/// Expands the toolbar, if the user wants that, and switches to the tool.
void start_drawing_tool(host::App& app, const std::string& name);

void refresh_toolbar_logo(host::App& app);

/// `text` as a single-quoted string of a page script.
std::string script_string(std::string_view text);

} // namespace toolbar
