/*
 * Lets C++ call WebView2 through hand-declared COM interfaces. An Environment asynchronously makes
 * a Controller for a window, and the Controller hands out the WebView that navigates, runs scripts
 * and raises events. Results and events come back through objects derived from Handler, whose
 * arguments carry the details. Declaration order, signatures and enumerator values must match the
 * runtime's, because a mismatch still compiles and then calls the wrong function.
 */
#pragma once

#include <windows.h>

#include <eventtoken.h>
#include <objidl.h>

#include <string_view>

// The part of WebView2's binary interface that we call. A method's place in its interface is its
// identity: the number before each is its slot, counted from zero after IUnknown's three, and
// `slot_N` holds the place of a method that we do not call.
namespace webview2 {

// Takes the 36-character form without braces, in lower case: an upper-case digit would pass
// through the letter branch and give a wrong value. Being consteval, it leaves no parsing for run
// time.
consteval GUID guid(std::string_view text) {
    auto hex = [text](std::size_t start, std::size_t length) {
        unsigned long value = 0;
        // Each digit shifts the earlier ones up by four bits: "4e" gives 4, then 4 * 16 + 14 = 78.
        for (char digit : text.substr(start, length))
            value = value * 16 + (digit <= '9' ? digit - '0' : digit - 'a' + 10);
        return value;
    };
    // The starts 0, 9 and 14 step over the dashes at 8 and 13. Eight digits just fill the 32 bits
    // that unsigned long has on Windows.
    GUID id{hex(0, 8), static_cast<WORD>(hex(9, 4)), static_cast<WORD>(hex(14, 4)), {}};
    // The last eight bytes are split by a dash at 23, which the added 1 skips from index 2 on. For
    // "b6b5-124f...", indexes 0 and 1 read "b6" and "b5" at 19 and 21, and index 2 reads "12" at
    // 24.
    for (std::size_t index = 0; index < 8; ++index)
        id.Data4[index] = static_cast<BYTE>(hex(19 + 2 * index + (index >= 2), 2));
    return id;
}

/// Every handler has the one method `Invoke`.
template <GUID Id, typename... Arguments>
struct Handler : IUnknown {
    // As part of the type, the id keeps apart handlers with equal arguments, such as
    // AddScriptCompleted and ScriptCompleted.
    static constexpr GUID iid = Id;
    // Must stay the first method after IUnknown's three, where WebView2 calls it.
    virtual HRESULT Invoke(Arguments...) = 0;
};

// clang-format off

struct Color { BYTE alpha, red, green, blue; };
// Scoped enumerations are int-sized, as the interface expects; just the values passed here are
// named.
enum class MoveFocusReason { Programmatic = 0 };
enum class WebResourceContext { All = 0 };
// Other kinds can arrive as unnamed values. Session::on_process_failed ignores them, so a
// comparison must not assume that one of these two holds.
enum class ProcessFailedKind { BrowserProcessExited = 0, RenderProcessExited = 1 };

// The handler aliases below name these types, while their definitions name the aliases. Pointers
// to incomplete types break that circle.
struct Environment;
struct Controller;
struct WebView;

// Keeps a resource request pending after its event handler has returned. Session::on_request takes
// it before serving, and the request stays unanswered until Complete is called.
struct Deferral : IUnknown {
    /*  0 */ virtual HRESULT Complete() = 0;
};

// As with the other LPWSTR* results here, the string is allocated by the callee and the caller
// frees it with CoTaskMemFree.
struct WebResourceRequest : IUnknown {
    /*  0 */ virtual HRESULT get_Uri(LPWSTR*) = 0;
};

// Only passed from CreateWebResourceResponse to put_Response. None of its own methods is called,
// so no slots need declaring.
struct WebResourceResponse : IUnknown {};

// Serves page and frame navigations alike. The decision must be made inside the event;
// Session::on_navigation also cancels when the address cannot be read.
struct NavigationStartingEventArgs : IUnknown {
    /*  0 */ virtual HRESULT get_Uri(LPWSTR*) = 0;
    /*  1 */ virtual void slot_1() = 0;
    /*  2 */ virtual void slot_2() = 0;
    /*  3 */ virtual void slot_3() = 0;
    /*  4 */ virtual void slot_4() = 0;
    /*  5 */ virtual HRESULT put_Cancel(BOOL) = 0;
};

// Session::on_new_window calls put_Handled(TRUE) before reading the address, so WebView2 opens no
// window of its own even if that reading fails.
struct NewWindowRequestedEventArgs : IUnknown {
    /*  0 */ virtual HRESULT get_Uri(LPWSTR*) = 0;
    /*  1 */ virtual void slot_1() = 0;
    /*  2 */ virtual void slot_2() = 0;
    /*  3 */ virtual HRESULT put_Handled(BOOL) = 0;
};

// TryGetWebMessageAsString fails when the page posted something other than a string. Session then
// reports no message, though it has already stored the source as the address to reload.
struct WebMessageReceivedEventArgs : IUnknown {
    /*  0 */ virtual HRESULT get_Source(LPWSTR*) = 0;
    /*  1 */ virtual void slot_1() = 0;
    /*  2 */ virtual HRESULT TryGetWebMessageAsString(LPWSTR*) = 0;
};

// Session::on_request holds a reference to this beside the deferral, because put_Response may be
// called long after the event has returned.
struct WebResourceRequestedEventArgs : IUnknown {
    /*  0 */ virtual HRESULT get_Request(WebResourceRequest**) = 0;
    /*  1 */ virtual void slot_1() = 0;
    /*  2 */ virtual HRESULT put_Response(WebResourceResponse*) = 0;
    /*  3 */ virtual HRESULT GetDeferral(Deferral**) = 0;
};

struct ProcessFailedEventArgs : IUnknown {
    /*  0 */ virtual HRESULT get_ProcessFailedKind(ProcessFailedKind*) = 0;
};

/// Reached only as the argument of its event, so it needs no IID of ours.
struct BrowserProcessExitedEventArgs : IUnknown {
    /*  0 */ virtual void slot_0() = 0;
    /*  1 */ virtual HRESULT get_BrowserProcessId(UINT32*) = 0;
};

using EnvironmentCompleted = Handler<guid("4e8a3389-c9d8-4bd2-b6b5-124fee6cc14d"), HRESULT, Environment*>;
using ControllerCompleted  = Handler<guid("6c4819f3-c9b7-4260-8127-c9f5bde7f68c"), HRESULT, Controller*>;
using AddScriptCompleted   = Handler<guid("b99369f3-9b11-47b5-bc6f-8e7895fcea17"), HRESULT, LPCWSTR>;
using ScriptCompleted      = Handler<guid("49511172-cc67-4bca-9923-137112f4c4cc"), HRESULT, LPCWSTR>;
using NavigationStarting   = Handler<guid("9adbe429-f36d-432b-9ddc-f8881fbd76e3"), WebView*, NavigationStartingEventArgs*>;
using NavigationCompleted  = Handler<guid("d33a35bf-1c49-4f98-93ab-006e0533fe1c"), WebView*, IUnknown*>;
using NewWindowRequested   = Handler<guid("d4c185fe-c81c-4989-97af-2d3fa7ab5651"), WebView*, NewWindowRequestedEventArgs*>;
using WebMessageReceived   = Handler<guid("57213f19-00e6-49fa-8e07-898ea01ecbd2"), WebView*, WebMessageReceivedEventArgs*>;
using WebResourceRequested = Handler<guid("ab00b74c-15f1-4646-80e8-e76341d25d71"), WebView*, WebResourceRequestedEventArgs*>;
using ProcessFailed        = Handler<guid("79e0aea4-990b-42d9-aa1d-0fcc2e5bc7f1"), WebView*, ProcessFailedEventArgs*>;
using BrowserProcessExited = Handler<guid("fa504257-a216-4911-a860-fe8825712861"), Environment*, BrowserProcessExitedEventArgs*>;

// Works in the opposite direction: the host supplies this object and WebView2 calls it. That is
// why all eight methods have real signatures, where other interfaces use fillers. It is distinct
// from webview::EnvironmentOptions, which Runtime keeps.
struct EnvironmentOptions : IUnknown {
    static constexpr GUID iid = guid("2fde08a8-1e9a-4766-8c05-95a9ceb9d1c5");
    /*  0 */ virtual HRESULT get_AdditionalBrowserArguments(LPWSTR*) = 0;
    /*  1 */ virtual HRESULT put_AdditionalBrowserArguments(LPCWSTR) = 0;
    /*  2 */ virtual HRESULT get_Language(LPWSTR*) = 0;
    /*  3 */ virtual HRESULT put_Language(LPCWSTR) = 0;
    /*  4 */ virtual HRESULT get_TargetCompatibleBrowserVersion(LPWSTR*) = 0;
    /*  5 */ virtual HRESULT put_TargetCompatibleBrowserVersion(LPCWSTR) = 0;
    /*  6 */ virtual HRESULT get_AllowSingleSignOnUsingOSPrimaryAccount(BOOL*) = 0;
    /*  7 */ virtual HRESULT put_AllowSingleSignOnUsingOSPrimaryAccount(BOOL) = 0;
};

// Controller creation returns at once and reports later through its handler, so the HRESULT
// returned here covers only the start. Response headers go in as one string, with "\r\n" between
// them.
struct Environment : IUnknown {
    /*  0 */ virtual HRESULT CreateCoreWebView2Controller(HWND, ControllerCompleted*) = 0;
    /*  1 */ virtual HRESULT CreateWebResourceResponse(IStream*, int status, LPCWSTR reason, LPCWSTR headers, WebResourceResponse**) = 0;
};

/// Environment2 to Environment4 add one, two and one method.
struct Environment5 : Environment {
    // Slots 2 to 4 complete the first interface; 5, then 6 and 7, then 8 stand for the three
    // versions between, which puts the event at 9. Fillers need names that the base lacks: a
    // repeated name would override the base's method and add no place, shifting all that follow.
    static constexpr GUID iid = guid("319e423d-e0d7-4b8d-9254-ae9475de9b17");
    /*  2 */ virtual void slot_2() = 0; virtual void slot_3() = 0; virtual void slot_4() = 0;
    /*  5 */ virtual void slot_5() = 0; virtual void slot_6() = 0; virtual void slot_7() = 0;
    /*  8 */ virtual void slot_8() = 0;
    /*  9 */ virtual HRESULT add_BrowserProcessExited(BrowserProcessExited*, EventRegistrationToken*) = 0;
};

// Must fill all the places 0 to 22, since Controller2 continues at 23. Bounds are in the parent
// window's client coordinates. Close ends the view and its handlers; releasing the pointer is a
// separate matter.
struct Controller : IUnknown {
    /*  0 */ virtual void slot_0() = 0;
    /*  1 */ virtual HRESULT put_IsVisible(BOOL) = 0;
    /*  2 */ virtual void slot_2() = 0;
    /*  3 */ virtual HRESULT put_Bounds(RECT) = 0;
    /*  4 */ virtual void slot_4() = 0;
    /*  5 */ virtual HRESULT put_ZoomFactor(double) = 0;
    /*  6 */ virtual void slot_6() = 0; virtual void slot_7() = 0; virtual void slot_8() = 0;
    /*  9 */ virtual HRESULT MoveFocus(MoveFocusReason) = 0;
    /* 10 */ virtual void slot_10() = 0; virtual void slot_11() = 0; virtual void slot_12() = 0;
    /* 13 */ virtual void slot_13() = 0; virtual void slot_14() = 0; virtual void slot_15() = 0;
    /* 16 */ virtual void slot_16() = 0; virtual void slot_17() = 0; virtual void slot_18() = 0;
    /* 19 */ virtual void slot_19() = 0;
    /* 20 */ virtual HRESULT NotifyParentWindowPositionChanged() = 0;
    /* 21 */ virtual HRESULT Close() = 0;
    /* 22 */ virtual HRESULT get_CoreWebView2(WebView**) = 0;
};

// An extension that the installed runtime may lack. Session::apply_settings queries for it and
// skips the background colour when there is none.
struct Controller2 : Controller {
    // Needed for that query; Controller has no iid because it arrives directly in a callback.
    static constexpr GUID iid = guid("c979903e-d4ca-4228-92eb-47ee3fa96eab");
    /* 23 */ virtual void slot_23() = 0;
    /* 24 */ virtual HRESULT put_DefaultBackgroundColor(Color) = 0;
};

// The setters share one signature, which lets Session::apply_settings loop over member pointers.
// Changes take effect at the next navigation, so they are made before the first one.
struct Settings : IUnknown {
    /*  0 */ virtual void slot_0() = 0; virtual void slot_1() = 0; virtual void slot_2() = 0;
    /*  3 */ virtual void slot_3() = 0; virtual void slot_4() = 0; virtual void slot_5() = 0;
    /*  6 */ virtual void slot_6() = 0;
    /*  7 */ virtual HRESULT put_IsStatusBarEnabled(BOOL) = 0;
    /*  8 */ virtual void slot_8() = 0;
    /*  9 */ virtual HRESULT put_AreDevToolsEnabled(BOOL) = 0;
    /* 10 */ virtual void slot_10() = 0;
    /* 11 */ virtual HRESULT put_AreDefaultContextMenusEnabled(BOOL) = 0;
    /* 12 */ virtual void slot_12() = 0;
    /* 13 */ virtual HRESULT put_AreHostObjectsAllowed(BOOL) = 0;
    /* 14 */ virtual void slot_14() = 0;
    /* 15 */ virtual HRESULT put_IsZoomControlEnabled(BOOL) = 0;
    /* 16 */ virtual void slot_16() = 0;
    /* 17 */ virtual HRESULT put_IsBuiltInErrorPageEnabled(BOOL) = 0;
};

// Continues after slot 17 of Settings, with 18 to 20 as fillers. Without this extension, Session
// leaves the accelerator keys as they are.
struct Settings3 : Settings {
    static constexpr GUID iid = guid("fdb5ab74-af33-4854-84f0-0a631deb5eba");
    /* 18 */ virtual void slot_18() = 0; virtual void slot_19() = 0; virtual void slot_20() = 0;
    /* 21 */ virtual HRESULT put_AreBrowserAcceleratorKeysEnabled(BOOL) = 0;
};

// Both navigation events, at slots 4 and 14, take the same handler type, so one Session method can
// serve them. WebResourceRequested is raised only for addresses that match an added filter, so the
// handler alone receives nothing. ExecuteScript and AddScriptToExecuteOnDocumentCreated finish
// asynchronously; Session waits for the latter before it first navigates.
struct WebView : IUnknown {
    /*  0 */ virtual HRESULT get_Settings(Settings**) = 0;
    /*  1 */ virtual void slot_1() = 0;
    /*  2 */ virtual HRESULT Navigate(LPCWSTR) = 0;
    /*  3 */ virtual void slot_3() = 0;
    /*  4 */ virtual HRESULT add_NavigationStarting(NavigationStarting*, EventRegistrationToken*) = 0;
    /*  5 */ virtual void slot_5() = 0; virtual void slot_6() = 0; virtual void slot_7() = 0;
    /*  8 */ virtual void slot_8() = 0; virtual void slot_9() = 0; virtual void slot_10() = 0;
    /* 11 */ virtual void slot_11() = 0;
    /* 12 */ virtual HRESULT add_NavigationCompleted(NavigationCompleted*, EventRegistrationToken*) = 0;
    /* 13 */ virtual void slot_13() = 0;
    /* 14 */ virtual HRESULT add_FrameNavigationStarting(NavigationStarting*, EventRegistrationToken*) = 0;
    /* 15 */ virtual void slot_15() = 0;
    /* 16 */ virtual void slot_16() = 0; virtual void slot_17() = 0; virtual void slot_18() = 0;
    /* 19 */ virtual void slot_19() = 0; virtual void slot_20() = 0; virtual void slot_21() = 0;
    /* 22 */ virtual HRESULT add_ProcessFailed(ProcessFailed*, EventRegistrationToken*) = 0;
    /* 23 */ virtual void slot_23() = 0;
    /* 24 */ virtual HRESULT AddScriptToExecuteOnDocumentCreated(LPCWSTR, AddScriptCompleted*) = 0;
    /* 25 */ virtual void slot_25() = 0;
    /* 26 */ virtual HRESULT ExecuteScript(LPCWSTR, ScriptCompleted*) = 0;
    /* 27 */ virtual void slot_27() = 0; virtual void slot_28() = 0; virtual void slot_29() = 0;
    /* 30 */ virtual void slot_30() = 0;
    /* 31 */ virtual HRESULT add_WebMessageReceived(WebMessageReceived*, EventRegistrationToken*) = 0;
    /* 32 */ virtual void slot_32() = 0; virtual void slot_33() = 0;
    /* 34 */ virtual HRESULT get_BrowserProcessId(UINT32*) = 0;
    /* 35 */ virtual void slot_35() = 0; virtual void slot_36() = 0; virtual void slot_37() = 0;
    /* 38 */ virtual void slot_38() = 0; virtual void slot_39() = 0; virtual void slot_40() = 0;
    /* 41 */ virtual HRESULT add_NewWindowRequested(NewWindowRequested*, EventRegistrationToken*) = 0;
    /* 42 */ virtual void slot_42() = 0; virtual void slot_43() = 0; virtual void slot_44() = 0;
    /* 45 */ virtual void slot_45() = 0; virtual void slot_46() = 0; virtual void slot_47() = 0;
    /* 48 */ virtual void slot_48() = 0; virtual void slot_49() = 0; virtual void slot_50() = 0;
    /* 51 */ virtual void slot_51() = 0;
    /* 52 */ virtual HRESULT add_WebResourceRequested(WebResourceRequested*, EventRegistrationToken*) = 0;
    /* 53 */ virtual void slot_53() = 0;
    /* 54 */ virtual HRESULT AddWebResourceRequestedFilter(LPCWSTR, WebResourceContext) = 0;
};

// clang-format on

} // namespace webview2
