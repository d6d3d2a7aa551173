#pragma once

#include <base/result.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace os {

class Window;

struct MenuItem {
    std::string id{};
    /// Shown as it stands: no character marks a shortcut key.
    std::string label{};
    bool is_separator = false;
};

using Menu = std::vector<MenuItem>;

/// Called with the chosen item's id after the menu has closed, and not at all without a choice.
using MenuHandler = std::function<void(const std::string& id)>;

/// Opens `menu` at the pointer and returns at once. `owner` may be destroyed while it is open.
void menu_show_context(Window& owner, Menu menu, MenuHandler on_choice);

struct TrayOptions {
    std::string tooltip;
    /// Opens on a right click.
    Menu menu;
    MenuHandler on_choice;
    /// The left button was released over the icon.
    std::function<void()> on_click;
};

/// The program's icon in the notification area. It comes back when that area is restarted.
class Tray {
public:
    static base::Result<std::unique_ptr<Tray>> create(TrayOptions options);
    virtual ~Tray() = default;

    virtual void replace_menu(Menu menu) = 0;
};

/// Shows a system notification and returns at once.
base::Result<> notify(const std::string& title, const std::string& body);

} // namespace os
