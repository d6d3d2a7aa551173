#include "bridge.h"

#include "page_scripts.h"

#include <host/facility.h>

#include <random>

namespace host::bridge {
namespace {

struct Message {
    std::string key;
    std::string id;
    std::string command;
    Json args;
};

void deliver(const std::weak_ptr<Window>& window, const Json& message) {
    os::ui_loop_post(
        [window, script = "window.glintpoint.core.receive(" + json_text(message) + ")"] {
            if (auto open = window.lock())
                open->page_eval(script);
        });
}

Call call_of(App& app, Window& window, Message message) {
    auto weak = window.weak_from_this();
    return {
        .app = app,
        .window = window.label(),
        .command = std::move(message.command),
        .arguments = std::move(message.args),
        .ipc_respond =
            [weak, id = message.id](base::Result<Json> answer) {
                if (answer)
                    deliver(weak, {{"id", id}, {"value", std::move(*answer)}});
                else
                    deliver(weak, {{"id", id}, {"error", answer.error().message}});
            },
        .send =
            [weak](unsigned channel, Json sent) {
                deliver(weak, {{"channel", channel}, {"value", sent}});
            },
    };
}

void run_operation(const Facility& facility, const Command& operation, Call call) {
    App& app = call.app;
    auto task = [&operation, call = std::move(call)]() mutable { operation.answer(call); };
    switch (facility.thread) {
        case Facility::Thread::Worker:
            return app.async_spawn(std::move(task));
        case Facility::Thread::OrderedWorker:
            return app.async_spawn_ordered(std::move(task));
        case Facility::Thread::Ui:
            return os::ui_loop_post(std::move(task));
    }
}

/// An error means that nothing was started, and that the call is still to be answered.
base::Result<> dispatch(Call& call) {
    const Blueprint& blueprint = call.app.blueprint();
    if (!call.command.starts_with(operation_prefix)) {
        if (!blueprint.dispatch_command(call))
            return base::error("Command {} not found", call.command);
        return {};
    }

    TRY(call.app.context().permissions.check(call.window, call.command));
    for (const auto& facility : blueprint.facilities) {
        for (const auto& operation : facility.operations) {
            if (call.command == operation_name(facility.name, operation.name)) {
                run_operation(facility, operation, std::move(call));
                return {};
            }
        }
    }
    return base::error("Command {} is not supported", call.command);
}

} // namespace

std::string new_key() {
    std::random_device random;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
}

std::string startup_script(const App& app, const std::string& label, const std::string& key) {
    static const std::string run = new_key();
    Json setup{
        {"origin", pages_origin(app.context())},
        {"assetOrigin", webview::origin_of(files_site)},
        {"label", label},
        {"key", key},
        {"run", run},
        {"settings", app.context().page_settings},
    };
    std::string scripts(page_scripts::core);
    for (const auto& facility : app.blueprint().facilities)
        scripts += facility.page_script;
    return fmt::format(
        "((setup) => {{\n"
        "if (window !== window.top || location.origin !== setup.origin) return;\n"
        "const send = {};\n{}}})({});",
        webview::send_function(), scripts, json_text(setup));
}

base::Result<> receive(App& app, Window& window, const std::string& key, std::string_view source,
                       std::string_view text) {
    if (!belongs_to_origin(source, pages_origin(app.context())))
        return base::error("it comes from {}", base::quoted(source));
    auto message = TRY(read_record(parse_json(text), "Message", Field{"key", &Message::key},
                                   Field{"id", &Message::id}, Field{"command", &Message::command},
                                   Field{"args", &Message::args}));
    if (message.key != key)
        return base::error("it does not come from the window's own page");

    auto call = call_of(app, window, std::move(message));
    if (auto started = dispatch(call); !started)
        call.ipc_respond(tl::unexpected(started.error()));
    return {};
}

} // namespace host::bridge
