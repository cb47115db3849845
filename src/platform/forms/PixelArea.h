#pragma once
// Which widget a pointer on a pixel meets. The toolkit tests a point against a widget's rounded
// border box, edges included, and a pointer on a pixel's edge reaches a widget a hair off its
// value; so a pixel on the line between two neighbours could go to either or to none. Here a
// widget owns exactly the pixels of its rectangle.
#include <gtkmm/widget.h>

namespace platform {

// True when the pixel at (x, y), in the widget's own coordinates, lies in its border box.
bool OnWidgetPixel(const Gtk::Widget& widget, double x, double y);

template <class Base>
class WholePixels : public Base {
protected:
    bool contains_vfunc(double x, double y) const override { return OnWidgetPixel(*this, x, y); }
};

} // namespace platform
