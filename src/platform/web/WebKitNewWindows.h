#pragma once
// A page's request for a new window: one the user's click made goes to the desktop's default
// browser; one a script makes on its own is refused. No window of ours ever opens.
#include <webkit/webkit.h>

#include <string>

namespace platform {

// Whether a new window's address goes to the desktop: web addresses and other outside schemes do;
// local files and what the engine shows itself (about:, data:, blob:, ...) never leave it.
bool NewWindowGoesToDesktop(const std::string& uri);

// Connects the rule to the view.
void HandNewWindowsToDesktop(WebKitWebView* view);

} // namespace platform
