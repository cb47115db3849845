#pragma once
// A picture control: an SVG picture drawn at the control's stored size, scaled to the screen's dpi,
// with a pointer shape of its own and a click event. It takes no focus and lies beneath the form's
// other controls.
#include "Object.h"
#include "PixelArea.h"

#include <gtkmm/gestureclick.h>
#include <gtkmm/picture.h>

namespace platform {

enum class Cursor { Default, HandPoint };

class Image : public Object {
public:
    struct Def {
        const char* name = "Image1";
        int left = 0, top = 0, width = 0, height = 0;
        Cursor cursor = Cursor::Default;
        const char* picture = nullptr;  // resource path of the SVG source
        const char* onClick = nullptr;  // handler name
        // What the picture shows, for screen readers; a picture with a click handler is read as a button.
        const char* description = nullptr;
    };

    Image(Form& form, const Def& def);
    ~Image() override;
    void Loaded(Form& form) override;

    Gtk::Picture& Widget() { return picture_; }

private:
    void Released(int pressCount, double x, double y);

    Def def_;
    WholePixels<Gtk::Picture> picture_;
    Glib::RefPtr<Gtk::GestureClick> click_;
    NotifyEvent onClick_;
};

} // namespace platform
