#include "Image.h"

#include "Accessible.h"
#include "Form.h"

#include <gdkmm/pixbuf.h>
#include <gdkmm/texture.h>

namespace platform {

Image::Image(Form& form, const Def& def) : Object(def.name), def_(def)
{
    picture_.set_name(def.name);
    picture_.add_css_class("platform-image");
    // Drawn from its SVG source at the screen's density, so it stays sharp.
    const auto bounds = Form::ScaleToScreen({def.left, def.top, def.width, def.height});
    if (def.picture)
        picture_.set_paintable(Gdk::Texture::create_for_pixbuf(
            Gdk::Pixbuf::create_from_resource(def.picture, bounds.width, bounds.height, false)));
    picture_.set_size_request(bounds.width, bounds.height);
    picture_.set_can_shrink(false);
    picture_.set_focusable(false);
    if (def.onClick)
        SetAccessibleRole(picture_, Gtk::Accessible::Role::BUTTON);
    if (def.description)
        SetAccessibleName(picture_, def.description);
    if (def.cursor == Cursor::HandPoint)
        picture_.set_cursor("pointer");
    form.AddPlaced(picture_, bounds.left, bounds.top);
    // A picture is no window of its own: the form's windowed controls always lie above it.
    if (auto* parent = picture_.get_parent(); parent && parent->get_first_child() != &picture_)
        picture_.insert_before(*parent, *parent->get_first_child());

    click_ = Gtk::GestureClick::create();
    click_->set_button(GDK_BUTTON_PRIMARY);
    click_->signal_released().connect(sigc::mem_fun(*this, &Image::Released));
    picture_.add_controller(click_);
}

Image::~Image()
{
    if (auto* fixed = dynamic_cast<Gtk::Fixed*>(picture_.get_parent()))
        fixed->remove(picture_);
}

void Image::Loaded(Form& form)
{
    if (def_.onClick)
        onClick_ = form.FindMethod(def_.onClick);
}

void Image::Released(int pressCount, double x, double y)
{
    // A click is a press and a release over the picture. The second press of a double click is
    // the double-click event, which raises no click; a third press starts a new click.
    if (pressCount % 2 == 0 || !onClick_)
        return;
    if (!OnWidgetPixel(picture_, x, y))
        return;
    Guard([this] { onClick_(this); });
}

} // namespace platform
