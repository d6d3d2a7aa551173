#include "window/cursor.h"

#include <base/file.h>
#include <base/log.h>
#include <base/scope_guard.h>
#include <host/app.h>
#include <os/pipe.h>
#include <os/process.h>
#include <system_cursor/system_cursor.h>

namespace cursor {
namespace {

constexpr base::Logger logger{"pellow_desktop_lib::window::cursor"};

template <typename Value>
Value read_setting(const host::Store& store, const std::string& key, Value fallback) {
    auto stored = store.read(key);
    if (!stored)
        return fallback;
    auto value = host::read_json<Value>(*stored);
    if (!value)
        logger.error("Failed to read {} from cursor.json: {}", key, value.error().message);
    return value.value_or(fallback);
}

/// A text that the overlay would take for damaged bytes is read as an unreadable setting, as it
/// would end the pipe at the start.
template <typename Message, typename Value>
Value read_text_setting(const host::Store& store, const std::string& key, Value fallback) {
    auto value = read_setting(store, key, fallback);
    if (auto checked = cursor_link::check_texts(Message{value}); !checked) {
        logger.error("Failed to read {} from cursor.json: {}", key, checked.error().message);
        return fallback;
    }
    return value;
}

cursor_link::Init read_init(const host::Store& store) {
    return {
        .skin = read_text_setting<cursor_link::ChangeSkin, std::optional<cursor_link::SkinData>>(
            store, "skin", {}),
        .size = read_setting(store, "size", 344.8),
        .opacity = read_setting(store, "opacity", 0.9),
        .position = read_text_setting<cursor_link::ChangePosition, std::string>(store, "position",
                                                                                "top-left"),
        .always_visible = read_setting(store, "always_visible", false),
        .three_tap = read_setting(store, "three_tap", false),
        .system_cursor_visible = read_setting(store, "system_cursor_visible", true),
        .click_effect = read_setting(store, "click_effect", true),
    };
}

void log_launch_failure(std::string_view program, os::LaunchFailure failure) {
    constexpr std::pair<int, std::string_view> reasons[] = {
        {0, "操作系统内存不足或资源不足"},
        {2, "文件未找到"},
        {3, "路径未找到"},
        {5, "拒绝访问"},
        {8, "内存不足"},
    };
    for (auto [code, reason] : reasons) {
        if (code == failure.code)
            return logger.error("{} 启动失败，{}。", program, reason);
    }
    logger.error("Failed to start {} with code {} WIN32_ERROR({})", program, failure.code,
                 failure.system_error);
}

void launch_overlay(bool topcursor) {
    auto program = os::program_file_name(topcursor ? "pellow-topcursor" : "pellow-cursor");
    auto path = os::executable_path().replace_filename(program);
    logger.info("Starting {}", base::to_utf8(path));
    if (auto launched = os::launch_program(path))
        logger.info("{} started", program);
    else
        log_launch_failure(program, launched.error());
}

} // namespace

base::Result<bool> CursorState::send(cursor_link::Action action) {
    if (auto checked = cursor_link::check_texts(action); !checked) {
        logger.warn("Refused a message for the client: {}", checked.error().message);
        return base::error("the overlay cannot take this message: {}", checked.error().message);
    }
    return channel_.send(std::move(action));
}

void run_pipe_server(std::promise<void> ready, CursorState& state, const cursor_link::Init& init) {
    base::ScopeGuard ended([&] { state.channel_.close(); });

    auto created = os::PipeServer::create(cursor_link::pipe_name);
    if (!created) {
        logger.error("Failed to create named pipe");
        return ready.set_value();
    }
    logger.info("Named pipe created, signaling ready");
    ready.set_value();

    std::shared_ptr<os::PipeServer> pipe = std::move(*created);
    logger.info("Waiting for a client to connect...");
    base::must(pipe->wait_for_client([](const base::Error& reason) {
        logger.warn("Turned away a client of the pipe: {}", reason.message);
    }));
    state.connected_ = true;
    logger.info("Client connected!");

    // An overlay program that is killed cannot give the pointer back itself.
    base::thread_start([pipe, &state] {
        pipe->wait_until_client_is_gone();
        state.connected_ = false;
        os::ui_loop_post([] { system_cursor::apply_system_cursor_visibility(true); });
    });

    auto bytes = cursor_link::encode(init);
    logger.info("Init data serialized: {} bytes", bytes.size());
    // A client that has gone since its check is no reason to stop serving the senders.
    if (auto written = pipe->write(bytes))
        logger.info("Init data written: {} bytes", bytes.size());
    else
        logger.error("Failed to send message to client: {}", debug_text(written.error()));

    while (auto action = state.channel_.receive()) {
        auto written = pipe->write(cursor_link::encode(*action));
        if (written)
            logger.info("Sent message to client: {}", debug_text(*action));
        else
            logger.error("Failed to send message to client: {}", debug_text(written.error()));
    }
}

void start_cursor_overlay(host::App& app) {
    auto& state = app.manage<CursorState>();
    const auto& store = app.store_open("cursor.json");
    bool topcursor = read_setting(store, "topcursor", false);

    auto ready = std::make_shared<std::promise<void>>();
    auto pipe_exists = ready->get_future();
    base::thread_start([ready, &state, init = read_init(store)] {
        run_pipe_server(std::move(*ready), state, init);
    });
    pipe_exists.wait();

    logger.info("Pipe ready, launching cursor process (topcursor={})", topcursor);
    launch_overlay(topcursor);
}

} // namespace cursor
