#include "PixelArea.h"

namespace platform {

bool OnWidgetPixel(const Gtk::Widget& widget, double x, double y)
{
    // Widget coordinates start at the content area, inside border and padding.
    graphene_rect_t box;
    auto* self = const_cast<GtkWidget*>(widget.gobj());
    if (!gtk_widget_compute_bounds(self, self, &box))
        return false;
    constexpr double hair = 1e-3;
    const double left = box.origin.x - hair, top = box.origin.y - hair;
    return x >= left && y >= top && x < left + box.size.width && y < top + box.size.height;
}

} // namespace platform
