#include "page_scripts.h"

#include <base/file.h>
#include <host/facility.h>
#include <os/dialog.h>

namespace host {
namespace {

using Text = std::optional<std::string>;

struct Filter {
    std::string name;
    std::vector<std::string> extensions;

    static base::Result<Filter> from_value(const Json& value) {
        return read_record(value, "Filter", Field{"name", &Filter::name},
                           Field{"extensions", &Filter::extensions});
    }
};

Json open(Call& call, const Text& title, const std::optional<std::vector<Filter>>& filters,
          std::optional<bool> directory) {
    os::FileDialog dialog{.owner = call.window, .title = title.value_or("")};
    for (const auto& filter : filters.value_or(std::vector<Filter>{}))
        dialog.filters.push_back({filter.name, filter.extensions});
    auto path = directory == true ? os::dialog_folder_path(dialog) : os::dialog_open_path(dialog);
    return path ? Json(base::to_utf8(*path)) : Json();
}

bool show(Call& call, const std::string& text, const Text& title, os::MessageKind kind) {
    return os::dialog_message(
        {call.window, title.value_or(call.app.context().product_name), text, kind});
}

void message(Call& call, const std::string& text, const Text& title, const Text& kind) {
    show(call, text, title,
         kind == "error" ? os::MessageKind::Error : os::MessageKind::Information);
}

bool confirm(Call& call, const std::string& text, const Text& title) {
    return show(call, text, title, os::MessageKind::Confirmation);
}

} // namespace

Facility dialog_facility() {
    return {
        .name = "dialog",
        .operations =
            {
                command("open", open, "title", "filters", "directory"),
                command("message", message, "message", "title", "kind"),
                command("confirm", confirm, "message", "title"),
            },
        .page_script = page_scripts::dialog,
    };
}

} // namespace host
