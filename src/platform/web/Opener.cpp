#include "Opener.h"

#include <gdk/gdk.h>
#include <gio/gio.h>

namespace platform {
namespace {
OpenerFn& Current()
{
    static OpenerFn opener;
    return opener;
}
} // namespace

void DesktopOpen(const std::string& address)
{
    // The launch context carries the display and a startup notification to the browser.
    GdkDisplay* display = gdk_display_get_default();
    GAppLaunchContext* context = display ? G_APP_LAUNCH_CONTEXT(gdk_display_get_app_launch_context(display)) : nullptr;
    // GIO starts the handler with the address as one argument of its own: no shell parses it.
    g_app_info_launch_default_for_uri_async(
        address.c_str(), context, nullptr,
        [](GObject*, GAsyncResult* result, gpointer) {
            // Finishing frees the request; its outcome is not ours to report.
            g_app_info_launch_default_for_uri_finish(result, nullptr);
        },
        nullptr);
    if (context)
        g_object_unref(context);
}

void ShellOpen(const std::string& address)
{
    if (Current())
        Current()(address);
    else
        DesktopOpen(address);
}

OpenerFn SetOpener(OpenerFn opener)
{
    OpenerFn previous = std::move(Current());
    Current() = std::move(opener);
    return previous;
}

} // namespace platform
