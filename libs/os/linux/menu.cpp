#include <os/menu.h>

#include "display.h"
#include "icon.h"

#include <os/event_loop.h>

// GTK's newer ways to open a menu need the input event that asked for it, which a page's request
// does not carry; and it has no newer tray icon at all.
G_GNUC_BEGIN_IGNORE_DEPRECATIONS

namespace os {
namespace {

/// Open from its construction until the user is done with it.
class PopupMenu {
public:
    PopupMenu(const Menu& menu, const MenuHandler& on_choice, GtkStatusIcon* icon)
        : widget_(GTK_MENU(gtk_menu_new())) {
        for (const auto& item : menu) {
            auto* entry = item.is_separator ? gtk_separator_menu_item_new()
                                            : gtk_menu_item_new_with_label(item.label.c_str());
            signals_.connect(entry, "activate", [on_choice, id = item.id] {
                ui_loop_post([on_choice, id] { gtk::raise(on_choice, id); });
            });
            gtk_menu_shell_append(GTK_MENU_SHELL(widget_.get()), entry);
            gtk_widget_show(entry);
        }
        gtk_menu_popup(widget_.get(), nullptr, nullptr,
                       icon ? gtk_status_icon_position_menu : nullptr, icon, 0, gtk::server_time());
    }

private:
    gtk::Owned<GtkMenu, gtk::destroy_widget> widget_;
    gtk::Signals signals_;
};

void pop_up(const Menu& menu, const MenuHandler& on_choice, GtkStatusIcon* icon) {
    // Only one menu can be open, so each lives until the next one takes its place.
    static auto& latest = *new std::optional<PopupMenu>;
    latest.reset();
    if (!menu.empty())
        latest.emplace(menu, on_choice, icon);
}

class StatusIcon final : public Tray {
public:
    explicit StatusIcon(TrayOptions options)
        : options_(std::move(options)),
          icon_(gtk_status_icon_new_from_pixbuf(gtk::default_icon())) {
        gtk_status_icon_set_title(icon_.get(), options_.tooltip.c_str());
        gtk_status_icon_set_tooltip_text(icon_.get(), options_.tooltip.c_str());
        signals_.connect(icon_.get(), "button-press-event", [](GdkEventButton*) { return true; });
        signals_.connect(icon_.get(), "button-release-event", [this](GdkEventButton* event) {
            on_release(*event);
            return true;
        });
    }

    void replace_menu(Menu menu) override { options_.menu = std::move(menu); }

private:
    void on_release(const GdkEventButton& event) {
        bool is_over_icon = event.x >= 0 && event.x < gdk_window_get_width(event.window) &&
                            event.y >= 0 && event.y < gdk_window_get_height(event.window);
        if (is_over_icon && event.button == GDK_BUTTON_PRIMARY)
            gtk::raise(options_.on_click);
        else if (is_over_icon && event.button == GDK_BUTTON_SECONDARY)
            pop_up(options_.menu, options_.on_choice, icon_.get());
    }

    TrayOptions options_;
    gtk::Reference<GtkStatusIcon> icon_;
    gtk::Signals signals_;
};

} // namespace

void menu_show_context(Window&, Menu menu, MenuHandler on_choice) {
    pop_up(menu, on_choice, nullptr);
}

base::Result<std::unique_ptr<Tray>> Tray::create(TrayOptions options) {
    if (!gtk::default_icon())
        return base::error("the program has no icon for the tray");
    return std::make_unique<StatusIcon>(std::move(options));
}

} // namespace os

G_GNUC_END_IGNORE_DEPRECATIONS
