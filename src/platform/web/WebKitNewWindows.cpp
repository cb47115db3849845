/*
 * Sends a page's requests for new windows to the desktop instead of opening them. The "create"
 * handler that HandNewWindowsToDesktop connects reads the requested address. When a user gesture
 * made the request and NewWindowGoesToDesktop accepts its scheme, the handler passes the address
 * to ShellOpen.
 */
#include "WebKitNewWindows.h"

#include "Opener.h"

#include <glib.h>

#include <algorithm>
#include <array>

namespace platform {
namespace {

// Schemes the engine loads or shows itself; handing them on would open local content outside.
constexpr std::array<const char*, 8> kEngineSchemes = {"file", "about", "data", "blob", "javascript", "resource",
                                                       "view-source", "filesystem"};

GtkWidget* OnCreate(WebKitWebView*, WebKitNavigationAction* action, gpointer)
{
    const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    if (uri && webkit_navigation_action_is_user_gesture(action) && NewWindowGoesToDesktop(uri))
        ShellOpen(uri);
    // Returning null tells the engine that no view was made, so no window of ours opens in any
    // case.
    return nullptr;
}

} // namespace

bool NewWindowGoesToDesktop(const std::string& uri)
{
    char* raw = g_uri_parse_scheme(uri.c_str());
    if (!raw)
        return false;
    std::string scheme(raw);
    g_free(raw);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return g_ascii_tolower(c); });
    // This is a prefix test: any scheme starting with "webkit" is kept, not only "webkit" itself.
    if (scheme.rfind("webkit", 0) == 0)
        return false;
    return std::none_of(kEngineSchemes.begin(), kEngineSchemes.end(), [&](const char* s) { return scheme == s; });
}

void HandNewWindowsToDesktop(WebKitWebView* view)
{
    g_signal_connect(view, "create", G_CALLBACK(&OnCreate), nullptr);
}

} // namespace platform
