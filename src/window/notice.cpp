#include "window/notice.h"

#include "window/title.h"

void open_notice_window(host::App& app, const std::string& label) {
    os::ui_dispatch([&] {
        if (app.window_find(label))
            return;
        os::WindowOptions options{
            .label = label,
            .title = window_title,
            .bounds = host::centred({400, 500}, os::monitors().front()),
            .transparent = true,
            .always_on_top = true,
        };
        base::must(app.window_create(options, "/" + label))->native().show(os::Focus::Take);
    });
}
