#include "Button.h"

#include "Accessible.h"
#include "Form.h"

#include <gtkmm/cssprovider.h>
#include <gtkmm/eventcontrollerfocus.h>
#include <gtkmm/label.h>
#include <gtkmm/stylecontext.h>

namespace platform {
namespace {

// Stored bounds are exact: the theme's minimum size and padding must not outgrow them. The default
// button carries a dark inner outline, as push buttons in the system style do.
void LoadButtonStyle(const Glib::RefPtr<Gdk::Display>& display)
{
    static bool loaded = false;
    if (loaded)
        return;
    loaded = true;
    auto css = Gtk::CssProvider::create();
    css->load_from_data("button.platform-button { min-height: 0; min-width: 0; padding: 0 4px; }\n"
                        "button.platform-button.default { border-color: #3d3846;"
                        " box-shadow: inset 0 0 0 1px #3d3846; }\n");
    Gtk::StyleContext::add_provider_for_display(display, css, GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
}

} // namespace

Button::Button(Form& form, const Def& def) : Object(def.name), def_(def)
{
    LoadButtonStyle(form.Window().get_display());
    button_.set_name(def.name);
    button_.add_css_class("platform-button");
    // No access keys: the caption is shown as stored.
    auto* label = Gtk::make_managed<Gtk::Label>(def.caption);
    label->set_ellipsize(Pango::EllipsizeMode::END);
    button_.set_child(*label);
    SetAccessibleName(button_, def.caption);
    const auto bounds = Form::ScaleToScreen({def.left, def.top, def.width, def.height});
    button_.set_size_request(bounds.width, bounds.height);
    form.AddPlaced(button_, bounds.left, bounds.top);
    form.AddTabStop(button_, def.tabOrder, true);

    // The focused button becomes the default one.
    auto focus = Gtk::EventControllerFocus::create();
    focus->signal_enter().connect([this] {
        if (auto* window = dynamic_cast<Gtk::Window*>(button_.get_root()))
            window->set_default_widget(button_);
    });
    button_.add_controller(focus);
    button_.signal_clicked().connect([this] {
        if (onClick_)
            Guard([this] { onClick_(this); });
    });
}

Button::~Button()
{
    // The window keeps its default widget by a bare pointer, even past the widget's end.
    if (auto* window = dynamic_cast<Gtk::Window*>(button_.get_root()); window && window->get_default_widget() == &button_)
        window->unset_default_widget();
    if (auto* fixed = dynamic_cast<Gtk::Fixed*>(button_.get_parent()))
        fixed->remove(button_);
}

void Button::Loaded(Form& form)
{
    if (def_.onClick)
        onClick_ = form.FindMethod(def_.onClick);
}

} // namespace platform
