#pragma once

#include <webview/webview.h>

#include <os/linux/support.h>

#include <webkit2/webkit2.h>

namespace webview {

/// What the views of one environment have in common.
struct Browser {
    os::gtk::Reference<WebKitWebContext> context;
    os::gtk::Reference<WebKitSettings> settings;
    std::vector<WebKitWebView*> views;
};

std::unique_ptr<View> create_webkit_view(std::shared_ptr<Browser> browser, os::Window& window,
                                         ViewOptions options, ViewEvents events);

} // namespace webview
