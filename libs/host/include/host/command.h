#pragma once

#include <host/app.h>
#include <host/json.h>

#include <array>
#include <tuple>

namespace host {

/// One call from a page. Any thread.
struct Call {
    App& app;
    /// The label of the calling window.
    std::string window;
    std::string command;
    Json arguments;
    /// Completes the page's call with a value, or fails it with the error's text. Call it once.
    std::function<void(base::Result<Json>)> ipc_respond;
    /// Sends a message to a channel that the page has opened.
    std::function<void(unsigned channel, Json message)> send;
};

struct Command {
    std::string_view name;
    std::function<base::Result<Json>(Call&)> body;

    /// Runs the body on this thread and answers the page, also after an unexpected failure.
    void answer(Call& call) const;
};

namespace detail {

template <typename Injected>
base::Result<Injected*> inject(Call& call) {
    if constexpr (std::is_same_v<Injected, Call>)
        return &call;
    else if constexpr (std::is_same_v<Injected, App>)
        return &call.app;
    else if constexpr (std::is_same_v<Injected, Window>) {
        if (auto* window = call.app.window_find(call.window))
            return window;
        return base::error("the window `{}` has closed", call.window);
    } else {
        if (auto* state = call.app.app_state_lookup<Injected>())
            return state;
        return base::error("state not managed for field `state` on command `{}`", call.command);
    }
}

template <typename Value>
base::Result<> read_argument(const Call& call, const char* key, Value& value) {
    base::Result<Value> read = base::error("missing required key {}", key);
    if (call.arguments.contains(key))
        read = read_json<Value>(call.arguments.at(key));
    else if (is_a<Value, std::optional>)
        return {};
    if (!read)
        return base::error("invalid args `{}` for command `{}`: {}", key, call.command,
                           read.error().message);
    value = std::move(*read);
    return {};
}

template <typename Body>
base::Result<Json> to_answer(Body body) {
    using Returned = decltype(body());
    if constexpr (std::is_void_v<Returned>) {
        body();
        return Json();
    } else if constexpr (is_a<Returned, tl::expected>) {
        auto result = body();
        if (!result)
            return tl::unexpected(result.error());
        return to_answer([&] { return base::unwrap(std::move(result)); });
    } else {
        return Json(body());
    }
}

template <typename Returned, typename Injected, typename... Values>
Command bind(std::string_view name, Returned (*body)(Injected&, Values...),
             std::array<const char*, sizeof...(Values)> keys) {
    auto run = [body, keys](Call& call) -> base::Result<Json> {
        Injected* injected = TRY(inject<Injected>(call));
        std::tuple<std::decay_t<Values>...> values;
        return std::apply(
            [&](auto&... value) -> base::Result<Json> {
                [[maybe_unused]] auto key = keys.begin();
                base::Result<> read;
                if (!((read = read_argument(call, *key++, value)) && ...))
                    return tl::unexpected(read.error());
                return to_answer([&] { return body(*injected, std::move(value)...); });
            },
            values);
    };
    return {name, run};
}

} // namespace detail

/// A row of a command table: `command("set_skin_size", set_skin_size, "size")`.
///
/// The body's first parameter is supplied by the host: the `App`, the `Call`, a managed state or,
/// on the UI thread, the calling `Window`. Each further one is read from the page's argument with
/// the matching key. What it returns, a `Result` included, is the answer.
template <typename Body, typename... Keys>
Command command(std::string_view name, Body body, Keys... keys) {
    return detail::bind(name, +body, {keys...});
}

} // namespace host
