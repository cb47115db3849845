#pragma once
// Centring a window when it is first shown.
namespace Gtk { class Window; }

namespace platform {

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Rect&) const = default;
};

// The top-left corner that centres a window of the given outer size in the work area,
// never left of or above the desktop's origin.
struct Point {
    int x = 0, y = 0;
    bool operator==(const Point&) const = default;
};
Point CenteredPosition(const Rect& workArea, int outerWidth, int outerHeight);

// Asks the display server to place the window's restored position centred on the primary
// monitor's work area, then maximises it if asked. Only X11 lets a client choose; elsewhere the
// compositor places it.
void CenterOnFirstShow(Gtk::Window& window, bool thenMaximize);

} // namespace platform
