// A stand-in for the WebView2 runtime, for tests under Wine: every view is a page of the headless
// Chromium that relay.ts drives. As with the real runtime, nothing completes within the call.
#include "com_table.h"
#include "link.h"

#include <base/text.h>

#include <shlwapi.h>

#include <map>

namespace stand_in {
namespace {

using nlohmann::json;
using os::win32::to_utf8;
using os::win32::to_wide;

/// What is to happen, with the relay's answer, when the relay has carried out each request.
std::map<int, std::function<void(const json&)>> completions;
/// The event handlers of each open view, by the event's name.
std::map<int, std::map<std::string, Ref>> handlers;
/// That of the newest environment, and the process id of its browser: 0 until a view starts one,
/// and again once it has ended.
Ref browser_exited;
UINT32 browser = 0;
// Rises by 4 for each browser started and is never reset, so ids run 4, 8, 12 and a new browser's
// differs from that of one that has ended.
UINT32 last_browser = 0;
// Numbers both requests and views: with a start as request 1, the view opened next is 2 and its
// open request 3. View 0 stands for no view.
int next_number = 1;

// Files the continuation under its number before sending the message, and returns at once. The
// continuation runs when a done message brings the number back to receive.
HRESULT request(
    int view, const char* name, json value = {},
    std::function<void(const json&)> then = [](const json&) {}) {
    completions[next_number] = std::move(then);
    link::send({{"id", next_number++}, {"view", view}, {"name", name}, {"value", value}});
    return S_OK;
}

// Detach passes the reference held by object to the caller, who must release it.
HRESULT give(Ref object, IUnknown** out) {
    *out = object.Detach();
    return S_OK;
}

template <typename State, std::string State::*text>
HRESULT give_text(Object<State>* self, LPWSTR* out) {
    return SHStrDupW(to_wide(self->state.*text).c_str(), out);
}

void answer(int id, json value) {
    link::send({{"id", id}, {"name", "answer"}, {"value", value}});
}

// Carries the JSON from create_response to slot 2 of Resource. Any call on it beyond the three of
// IUnknown ends the process.
struct Response {
    json value;
    static std::vector<Slot> slots() { return {}; }
};

/// The arguments of a navigation (5: `put_Cancel`) and of a new window (3: `put_Handled`).
template <int refusal_slot>
struct Refusable {
    std::string uri;
    bool refused = false;
    static std::vector<Slot> slots() {
        return {{0, give_text<Refusable, &Refusable::uri>},
                {refusal_slot,
                 [](Object<Refusable>* self, BOOL on) { return self->state.refused = on, S_OK; }}};
    }
};

struct Message {
    std::string source;
    std::string text;
    static std::vector<Slot> slots() {
        return {{0, give_text<Message, &Message::source>}, {2, give_text<Message, &Message::text>}};
    }
};

struct Failure {
    int kind;
    static std::vector<Slot> slots() {
        return {
            {0, [](Object<Failure>* self, int* kind) { return *kind = self->state.kind, S_OK; }}};
    }
};

struct Exit {
    UINT32 browser;
    static std::vector<Slot> slots() {
        return {
            {1, [](Object<Exit>* self, UINT32* id) { return *id = self->state.browser, S_OK; }}};
    }
};

struct Request {
    std::string uri;
    static std::vector<Slot> slots() { return {{0, give_text<Request, &Request::uri>}}; }
};

struct Deferral {
    std::function<void()> complete;
    static std::vector<Slot> slots() {
        return {{0, [](Object<Deferral>* self) { return self->state.complete(), S_OK; }}};
    }
};

// The arguments of a resource event. The answer goes out only when the program completes the
// deferral from slot 3, which may be long after the handler has returned.
struct Resource {
    int id;
    std::string uri;
    // Shared with the copy of the state that a deferral keeps, so a response put after the
    // deferral was taken still reaches the answer. With none put, the answer is null.
    std::shared_ptr<json> response = std::make_shared<json>();

    static std::vector<Slot> slots() {
        using Self = Object<Resource>;
        return {
            {0,
             [](Self* self, IUnknown** out) { return give(make(Request{self->state.uri}), out); }},
            {2,
             [](Self* self, IUnknown* made) {
                 return *self->state.response = state_of<Response>(made).value, S_OK;
             }},
            {3,
             [](Self* self, IUnknown** out) {
                 return give(
                     make(Deferral{[state = self->state] { answer(state.id, *state.response); }}),
                     out);
             }},
        };
    }
};

struct Settings {
    static constexpr auto newer_interface = L"{fdb5ab74-af33-4854-84f0-0a631deb5eba}";
    int view;

    template <int slot>
    static Slot setting() {
        // The slot number tells the relay which setting is meant: slot 9 with TRUE sends [9,
        // true].
        return {slot, [](Object<Settings>* self, BOOL on) {
                    return request(self->state.view, "setting", {slot, on != 0});
                }};
    }
    static std::vector<Slot> slots() {
        return {setting<7>(),  setting<9>(),  setting<11>(), setting<13>(),
                setting<15>(), setting<17>(), setting<21>()};
    }
};

// Holds only numbers, so several objects can stand for one view: the controller and receive each
// make new ones, while the handlers stay in the shared map.
struct WebView {
    using Self = Object<WebView>;
    int view;
    UINT32 browser = 0;

    HRESULT listen(const char* event, IUnknown* handler) {
        // A second handler for the same event replaces the first. The view's first handler also
        // creates the entry by which receive knows the view as open.
        return handlers[view][event] = handler, S_OK;
    }
    // Serves both script slots. The script is converted before the call returns, done is kept
    // alive until the relay has finished, and the program is then given the text null whatever the
    // script returned.
    HRESULT run(const char* name, LPCWSTR script, Ref done) {
        return request(view, name, to_utf8(script),
                       [done](const json&) { call(done.Get(), 0, S_OK, L"null"); });
    }

    static std::vector<Slot> slots() {
        return {
            {0, [](Self* self,
                   IUnknown** out) { return give(make(Settings{self->state.view}), out); }},
            {2, [](Self* self,
                   LPCWSTR uri) { return request(self->state.view, "navigate", to_utf8(uri)); }},
            {4, [](Self* self,
                   IUnknown* handler) { return self->state.listen("navigating", handler); }},
            {14, [](Self* self,
                    IUnknown* handler) { return self->state.listen("frameNavigating", handler); }},
            {12,
             [](Self* self, IUnknown* handler) { return self->state.listen("loaded", handler); }},
            {22,
             [](Self* self, IUnknown* handler) { return self->state.listen("failed", handler); }},
            {24, [](Self* self, LPCWSTR script,
                    IUnknown* done) { return self->state.run("addScript", script, done); }},
            {26, [](Self* self, LPCWSTR script,
                    IUnknown* done) { return self->state.run("execute", script, done); }},
            {31,
             [](Self* self, IUnknown* handler) { return self->state.listen("message", handler); }},
            {34, [](Self* self, UINT32* id) { return *id = self->state.browser, S_OK; }},
            {41, [](Self* self,
                    IUnknown* handler) { return self->state.listen("newWindow", handler); }},
            {52,
             [](Self* self, IUnknown* handler) { return self->state.listen("resource", handler); }},
            {54,
             [](Self* self, LPCWSTR pattern) {
                 return request(self->state.view, "filter", to_utf8(pattern));
             }},
        };
    }
};

struct Controller {
    static constexpr auto newer_interface = L"{c979903e-d4ca-4228-92eb-47ee3fa96eab}";
    int view;
    HWND window;
    UINT32 browser;

    static std::vector<Slot> slots() {
        using Self = Object<Controller>;
        // For known calls that have no effect here. Without an entry they would end the process as
        // unexpected.
        auto nothing = [] { return S_OK; };
        return {
            {1, nothing}, // put_IsVisible
            {3,
             [](Self* self, RECT to) {
                 // Turns physical pixels into CSS pixels, which are 96 to the inch: at 144 DPI,
                 // 1200 becomes 800.
                 auto in_page = [self](LONG length) {
                     return MulDiv(length, 96, GetDpiForWindow(self->state.window));
                 };
                 return request(self->state.view, "resize",
                                {in_page(to.right - to.left), in_page(to.bottom - to.top)});
             }},
            {5, nothing},  // put_ZoomFactor
            {9, nothing},  // MoveFocus
            {20, nothing}, // NotifyParentWindowPositionChanged
            {21,
             [](Self* self) {
                 // Releases the program's handlers at once; events still on their way then find no
                 // view.
                 return handlers.erase(self->state.view), request(self->state.view, "close");
             }},
            {22,
             [](Self* self, IUnknown** out) {
                 return give(make(WebView{self->state.view, self->state.browser}), out);
             }},
            {24,
             [](Self* self, DWORD argb) {
                 // COREWEBVIEW2_COLOR has alpha as its first byte, which is the lowest of the
                 // DWORD: 0xFFFFFF00 sends 0, fully transparent.
                 return request(self->state.view, "backgroundAlpha", argb & 0xff);
             }},
        };
    }
};

struct Environment {
    static HRESULT create_controller(void*, HWND window, IUnknown* handler) {
        int view = next_number++;
        return request(view, "open", {}, [=, done = Ref(handler)](const json&) {
            // The window can be destroyed while the relay opens the page. The page is then closed
            // again, and the handler gets E_ABORT with no controller.
            if (IsWindow(window)) {
                // The first view after the end of a browser starts a new one.
                if (browser == 0)
                    browser = last_browser += 4;
                call(done.Get(), 0, S_OK, make(Controller{view, window, browser}).Get());
            } else {
                request(view, "close");
                call(done.Get(), 0, E_ABORT, nullptr);
            }
        });
    }

    static HRESULT create_response(void*, IStream* stream, int status, LPCWSTR, LPCWSTR headers,
                                   IUnknown** out) {
        // Reads the stream from its current position to the end. Base64 carries any bytes through
        // JSON, whose strings must be valid UTF-8.
        std::string body;
        char buffer[65536];
        for (ULONG count; SUCCEEDED(stream->Read(buffer, sizeof buffer, &count)) && count > 0;)
            body.append(buffer, count);
        json value{{"status", status},
                   {"headers", to_utf8(headers)},
                   {"body", base::base64_encoded(body)}};
        return give(make(Response{value}), out);
    }

    static HRESULT on_browser_exit(void*, IUnknown* handler) {
        return browser_exited = handler, S_OK;
    }

    static constexpr auto newer_interface = L"{319e423d-e0d7-4b8d-9254-ae9475de9b17}";
    static std::vector<Slot> slots() {
        return {{0, create_controller}, {1, create_response}, {9, on_browser_exit}};
    }
};

template <int refusal_slot>
bool is_refused(const std::function<void(Ref)>& raise, const json& uri) {
    // The reference held here keeps the object alive until refused has been read. The handler must
    // decide before it returns.
    auto event = make(Refusable<refusal_slot>{uri});
    raise(event);
    return state_of<Refusable<refusal_slot>>(event.Get()).refused;
}

// Handles what the relay sends, on the thread that connected. In a done message the id is one that
// request gave out; in an event it is the relay's, and goes back with the answer.
void receive(const json& message) {
    int id = message["id"];
    std::string name = message["name"];
    const json& value = message["value"];
    if (name == "done")
        return completions.extract(id).mapped()(value);
    if (name == "browserExited") {
        // exchange clears the browser before the handler runs, so an exit is reported once, and
        // the next view starts a browser with a new id.
        if (browser_exited && browser != 0)
            call(browser_exited.Get(), 0, nullptr, make(Exit{std::exchange(browser, 0)}).Get());
        return answer(id, {});
    }

    auto view = handlers.find(message["view"]);
    if (view == handlers.end())
        return answer(id, {}); // A view that has closed: null, whatever the event.
    // Copies the handler's reference and the view's number, because the handler may close the view
    // and so erase the entry found above.
    auto raise = [handler = view->second.at(name), sender = make(WebView{view->first})](Ref event) {
        call(handler.Get(), 0, sender.Get(), event.Get());
    };
    // Returns without an answer, which the deferral sends.
    if (name == "resource")
        return raise(make(Resource{id, value}));
    if (name == "navigating" || name == "frameNavigating")
        return answer(id, is_refused<5>(raise, value));
    if (name == "newWindow")
        return answer(id, is_refused<3>(raise, value));
    // A loaded event has no arguments object, so its handler gets null.
    raise(name == "message"  ? make(Message{value[0], value[1]})
          : name == "failed" ? make(Failure{value})
                             : Ref());
    answer(id, {});
}

} // namespace
} // namespace stand_in

extern "C" __declspec(dllexport) HRESULT
    CreateWebViewEnvironmentWithOptionsInternal(bool, int, PCWSTR, IUnknown* options,
                                                IUnknown* handler) {
    using namespace stand_in;
    LPWSTR version = nullptr;
    // Options may be null. When given, slot 4 must supply a version string, which is freed and not
    // used further.
    if (options && (FAILED(call(options, 4, &version)) || !version))
        return E_INVALIDARG;
    CoTaskMemFree(version);
    if (!link::connect(receive))
        return E_FAIL;
    // The relay answers with an error code for a start that is to fail.
    return request(0, "start", {}, [done = Ref(handler)](const json& failure) {
        browser = 0; // A new environment's first view starts a browser of its own.
        // The code comes as an unsigned number: 2147942402 is 0x80070002 and turns into a negative
        // HRESULT, which FAILED recognises.
        if (failure.is_number())
            call(done.Get(), 0, static_cast<HRESULT>(failure.get<std::uint32_t>()), nullptr);
        else
            call(done.Get(), 0, S_OK, make(Environment{}).Get());
    });
}
