#include <os/event_loop.h>

#include "display.h"
#include "source.h"

#include <glib-unix.h>

#include <atomic>
#include <clocale>
#include <csignal>
#include <thread>

namespace os {
namespace {

std::atomic<std::thread::id> ui_thread;
std::optional<int> requested_exit;

struct LoopTimer final : Timer {
    gtk::Source source;
};

/// GTK asks some questions, such as whether to replace a file, in a loop of its own.
void dismiss_dialogs() {
    gtk::Owned<GList, g_list_free> windows(gtk_window_list_toplevels());
    std::vector<gtk::Reference<GtkDialog>> dialogs;
    for (auto* each = windows.get(); each; each = each->next) {
        if (GTK_IS_MESSAGE_DIALOG(each->data))
            dialogs.push_back(gtk::retain(GTK_DIALOG(each->data)));
    }
    for (const auto& dialog : dialogs)
        gtk_dialog_response(dialog.get(), GTK_RESPONSE_CANCEL);
}

} // namespace

base::Result<> ui_loop_create() {
    // Global input, window placement and captures have no counterpart on Wayland.
    g_unsetenv("GDK_BACKEND");
    gdk_set_allowed_backends("x11");
    if (!gtk_init_check(nullptr, nullptr)) {
        const char* name = g_getenv("DISPLAY");
        if (!name || !*name)
            return base::error("cannot open a display: DISPLAY is not set");
        return base::error("cannot open the display {}", name);
    }
    // GTK has switched to the user's locale, but numbers in files and scripts keep their point.
    std::setlocale(LC_NUMERIC, "C");
    ui_thread = std::this_thread::get_id();
    return {};
}

int ui_loop_run(std::function<void()> on_termination) {
    std::vector<gtk::Source> signals;
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        signals.push_back(gtk::attach(g_unix_signal_source_new(signal), [&] {
            gtk::raise(on_termination);
            ui_loop_exit(0);
        }));
    }
    while (!requested_exit)
        g_main_context_iteration(nullptr, TRUE);
    gdk_display_flush(gdk_display_get_default());
    return *std::exchange(requested_exit, std::nullopt);
}

void ui_loop_exit(int exit_code) {
    ui_loop_post([exit_code] {
        requested_exit = requested_exit.value_or(exit_code);
        dismiss_dialogs();
    });
}

void ui_loop_post(std::function<void()> task) {
    using Task = decltype(task);
    g_idle_add_full(
        G_PRIORITY_DEFAULT,
        [](void* posted) -> gboolean {
            base::guarded(*std::unique_ptr<Task>(static_cast<Task*>(posted)));
            return G_SOURCE_REMOVE;
        },
        new Task(std::move(task)), nullptr);
}

bool is_ui_thread() {
    return ui_thread == std::this_thread::get_id();
}

std::unique_ptr<Timer> Timer::create(std::chrono::milliseconds period,
                                     std::function<void()> on_tick) {
    auto timer = std::make_unique<LoopTimer>();
    timer->source =
        gtk::attach(g_timeout_source_new(static_cast<guint>(period.count())), std::move(on_tick));
    return timer;
}

} // namespace os
