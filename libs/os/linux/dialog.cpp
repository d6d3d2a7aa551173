#include <os/dialog.h>

#include "display.h"
#include "window_list.h"

#include <os/event_loop.h>

namespace os {
namespace {

using Path = std::optional<std::filesystem::path>;

/// GTK's own translation of a button's text.
const char* stock_label(const char* label) {
    return g_dgettext("gtk30", label);
}

/// A dialog on the screen, for the thread that waits for it. Its methods block that thread.
class Dialog {
public:
    Dialog(const std::string& owner, const std::function<GtkWidget*()>& build) {
        ui_dispatch([&] { open(owner, GTK_WINDOW(build())); });
    }

    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    ~Dialog() {
        ui_dispatch([this] {
            signals_.reset();
            gtk::destroy_widget(window_);
        });
    }

    bool is_accepted() {
        auto answer = answer_.get_future();
        while (is_ui_thread() &&
               answer.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            g_main_context_iteration(nullptr, TRUE);
        return answer.get();
    }

    Path chosen_path() {
        if (!is_accepted())
            return std::nullopt;
        return ui_dispatch([this] { return path_; });
    }

private:
    void open(const std::string& owner, GtkWindow* window) {
        window_ = window;
        if (auto* parent = gtk::shown_window(owner)) {
            gtk_window_set_transient_for(window, parent);
            gtk_window_set_modal(window, TRUE);
        }
        gtk_window_set_role(window, "dialog");
        gtk_window_set_keep_above(window, TRUE);
        gtk_window_set_position(window, GTK_WIN_POS_CENTER);

        // Escape and the close button would destroy the window, which the destructor still needs.
        g_signal_connect(window, "delete-event", G_CALLBACK(gtk_widget_hide_on_delete), nullptr);

        signals_.emplace();
        signals_->connect(window, "map-event", [window](GdkEvent*) {
            gtk::activate(window);
            return false;
        });
        signals_->connect(window, "response", [this](int response) { on_response(response); });
        gtk_widget_show(GTK_WIDGET(window));
    }

    void on_response(int response) {
        if (GTK_IS_FILE_CHOOSER(window_)) {
            if (gtk::OwnedText name{gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(window_))})
                path_ = name.get();
        }
        signals_.reset();
        gtk_widget_hide(GTK_WIDGET(window_));
        // Left to itself, the window manager passes over an owner that is not in the task bar.
        if (auto* owner = gtk_window_get_transient_for(window_))
            gtk::activate(owner);
        answer_.set_value(response == GTK_RESPONSE_ACCEPT);
    }

    GtkWindow* window_ = nullptr;
    std::optional<gtk::Signals> signals_;
    std::promise<bool> answer_;
    Path path_;
};

/// "*.[pP][nN][gG]"
std::string pattern_for(const std::string& extension) {
    std::string pattern = "*.";
    for (char letter : extension) {
        if (g_ascii_isalpha(letter))
            pattern += {'[', g_ascii_tolower(letter), g_ascii_toupper(letter), ']'};
        else
            pattern += letter;
    }
    return pattern;
}

/// GTK enables the button only a moment after a path has been typed, and drops an Enter that comes
/// sooner. It checks the choice again when the button is pressed.
void keep_enabled(GtkWidget* button) {
    auto enable = +[](GtkWidget* disabled) { gtk_widget_set_sensitive(disabled, TRUE); };
    g_signal_connect(button, "notify::sensitive", G_CALLBACK(enable), nullptr);
    enable(button);
}

GtkWidget* file_chooser(const FileDialog& dialog, GtkFileChooserAction action, const char* verb) {
    auto* widget = gtk_file_chooser_dialog_new(dialog.title.c_str(), nullptr, action,
                                               stock_label("_Cancel"), GTK_RESPONSE_CANCEL,
                                               stock_label(verb), GTK_RESPONSE_ACCEPT, nullptr);
    gtk_dialog_set_default_response(GTK_DIALOG(widget), GTK_RESPONSE_ACCEPT);
    keep_enabled(gtk_dialog_get_widget_for_response(GTK_DIALOG(widget), GTK_RESPONSE_ACCEPT));
    auto* chooser = GTK_FILE_CHOOSER(widget);
    // In the list of recent files, where GTK would begin, a typed folder cannot be chosen.
    gtk_file_chooser_set_current_folder(chooser, g_get_home_dir());
    for (const auto& filter : dialog.filters) {
        auto* choice = gtk_file_filter_new();
        gtk_file_filter_set_name(choice, filter.name.c_str());
        for (const auto& extension : filter.extensions)
            gtk_file_filter_add_pattern(choice, pattern_for(extension).c_str());
        gtk_file_chooser_add_filter(chooser, choice);
    }
    return widget;
}

Path choose(const FileDialog& dialog, GtkFileChooserAction action, const char* verb) {
    return Dialog(dialog.owner, [&] { return file_chooser(dialog, action, verb); }).chosen_path();
}

/// Asks for a name to save under, starting from `proposal`.
Path choose_save_path(const FileDialog& dialog, const std::filesystem::path& proposal) {
    auto build = [&] {
        auto* widget = file_chooser(dialog, GTK_FILE_CHOOSER_ACTION_SAVE, "_Save");
        auto* chooser = GTK_FILE_CHOOSER(widget);
        gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
        gtk_file_chooser_set_current_folder(chooser, proposal.parent_path().c_str());
        gtk_file_chooser_set_current_name(chooser, proposal.filename().c_str());
        return widget;
    };
    return Dialog(dialog.owner, build).chosen_path();
}

GtkWidget* message_box(const MessageDialog& dialog) {
    bool is_question = dialog.kind == MessageKind::Confirmation;
    auto type = is_question                         ? GTK_MESSAGE_QUESTION
                : dialog.kind == MessageKind::Error ? GTK_MESSAGE_ERROR
                                                    : GTK_MESSAGE_INFO;
    auto* widget = gtk_message_dialog_new(nullptr, GtkDialogFlags{}, type, GTK_BUTTONS_NONE, "%s",
                                          dialog.message.c_str());
    gtk_window_set_title(GTK_WINDOW(widget), dialog.title.c_str());
    if (is_question)
        gtk_dialog_add_button(GTK_DIALOG(widget), stock_label("_Cancel"), GTK_RESPONSE_CANCEL);
    gtk_dialog_add_button(GTK_DIALOG(widget), stock_label("_OK"), GTK_RESPONSE_ACCEPT);
    gtk_dialog_set_default_response(GTK_DIALOG(widget), GTK_RESPONSE_ACCEPT);
    return widget;
}

} // namespace

Path dialog_open_path(const FileDialog& dialog) {
    return choose(dialog, GTK_FILE_CHOOSER_ACTION_OPEN, "_Open");
}

Path dialog_folder_path(const FileDialog& dialog) {
    return choose(dialog, GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER, "_Select");
}

Path dialog_save_path(const FileDialog& dialog) {
    auto path =
        choose_save_path(dialog, std::filesystem::path(g_get_home_dir()) / dialog.file_name);
    if (dialog.filters.empty() || dialog.filters[0].extensions.empty())
        return path;
    while (path && !path->has_extension()) {
        *path += "." + dialog.filters[0].extensions[0];
        // GTK has asked about replacing only the name as it was typed.
        if (std::error_code ignored; std::filesystem::exists(*path, ignored))
            path = choose_save_path(dialog, *path);
    }
    return path;
}

bool dialog_message(const MessageDialog& dialog) {
    bool is_question = dialog.kind == MessageKind::Confirmation;
    if (!gdk_display_get_default())
        return !is_question;
    return Dialog(dialog.owner, [&] { return message_box(dialog); }).is_accepted() || !is_question;
}

} // namespace os
