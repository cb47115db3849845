#include "WindowPlacement.h"

#include <gtkmm/window.h>
// Xlib's macros clash with glibmm: it comes last.
#include <gdk/x11/gdkx.h>

#include <algorithm>

namespace platform {

Point CenteredPosition(const Rect& workArea, int outerWidth, int outerHeight)
{
    return {std::max(0, workArea.x + (workArea.width - outerWidth) / 2),
            std::max(0, workArea.y + (workArea.height - outerHeight) / 2)};
}

namespace {

bool MoveToCentre(Gtk::Window& window)
{
    GdkSurface* surface = window.get_surface() ? window.get_surface()->gobj() : nullptr;
    if (!surface || !GDK_IS_X11_SURFACE(surface))
        return false;
    GdkDisplay* display = gdk_surface_get_display(surface);
    GdkMonitor* monitor = gdk_x11_display_get_primary_monitor(display);
    if (!monitor)
        return false;
    GdkRectangle wa;
    gdk_x11_monitor_get_workarea(monitor, &wa);
    int width = gdk_surface_get_width(surface);
    int height = gdk_surface_get_height(surface);
    if (width <= 1 || height <= 1) {
        // Mapped but not yet laid out: GTK will give it its default size, or else its natural one.
        int min = 0, baseline = 0, defaultWidth = 0, defaultHeight = 0;
        window.get_default_size(defaultWidth, defaultHeight);
        window.measure(Gtk::Orientation::HORIZONTAL, -1, min, width, baseline, baseline);
        if (window.get_resizable() && defaultWidth > 0)
            width = std::max(min, defaultWidth);
        window.measure(Gtk::Orientation::VERTICAL, width, min, height, baseline, baseline);
        if (window.get_resizable() && defaultHeight > 0)
            height = std::max(min, defaultHeight);
    }
    // GDK speaks in logical pixels; the X server in device pixels.
    const int scale = gdk_surface_get_scale_factor(surface);
    const Point p = CenteredPosition({wa.x * scale, wa.y * scale, wa.width * scale, wa.height * scale},
                                     width * scale, height * scale);
    Display* xdisplay = gdk_x11_display_get_xdisplay(display);
    const Window xid = gdk_x11_surface_get_xid(surface);
    XSizeHints* hints = XAllocSizeHints();
    long supplied = 0;
    XGetWMNormalHints(xdisplay, xid, hints, &supplied);
    hints->flags |= USPosition | PPosition;
    hints->x = p.x;
    hints->y = p.y;
    XSetWMNormalHints(xdisplay, xid, hints);
    XFree(hints);
    XMoveWindow(xdisplay, xid, p.x, p.y);
    XFlush(xdisplay);
    return true;
}

} // namespace

void CenterOnFirstShow(Gtk::Window& window, bool thenMaximize)
{
    // The window manager records the restored geometry when the window is maximised, so the
    // window maps in its normal state, is centred right after it maps, and only then maximised.
    window.unmaximize();
    auto once = std::make_shared<sigc::connection>();
    *once = window.signal_map().connect([&window, once, thenMaximize] {
        once->disconnect();
        MoveToCentre(window);
        if (thenMaximize)
            window.maximize();
    }, true);
}

} // namespace platform
