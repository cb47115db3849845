#include "Form.h"

#include "Application.h"
#include "DialogFrame.h"
#include "Exceptions.h"
#include "TabOrder.h"
#include "WindowPlacement.h"

#include <gtkmm/cssprovider.h>
#include <gtkmm/settings.h>
#include <cstdio>
#include <gtkmm/stylecontext.h>


namespace platform {

Form::Form() : Object("Form1"), window_(new Gtk::ApplicationWindow())
{
    window_->set_child(root_);
    window_->add_css_class("platform-form");
}

Form::~Form()
{
    // Components may hold widgets inside the window: free them first, then the window.
    components_.clear();
    delete window_;
}

void Form::Load(const FormDef& def)
{
    def_ = &def;
    window_->set_title(def.caption);
    // A dialog frame carries no icon.
    if (def.iconName && def.borderStyle != BorderStyle::Dialog)
        window_->set_icon_name(def.iconName);
    window_->set_resizable(def.borderStyle == BorderStyle::Sizeable);
    if (def.borderStyle != BorderStyle::Sizeable) {
        // A fixed frame keeps its one size: a window manager's fullscreen request is taken back.
        window_->property_fullscreened().signal_changed().connect([window = window_] {
            if (window->is_fullscreen())
                window->unfullscreen();
        });
    }
    if (def.borderStyle == BorderStyle::Dialog) {
        window_->add_css_class("dialog-frame");
        UseDialogFrame(*window_);
    }

    // The stored font: a character height in pixels at 96 dpi. In points it grows with the screen's dpi.
    // Hundredths by integer arithmetic: the locale's decimal comma must not reach the CSS.
    const int hundredths = def.font.heightPixels * 7200 / 96;
    char size[32];
    std::snprintf(size, sizeof size, "%d.%02dpt", hundredths / 100, hundredths % 100);
    auto css = Gtk::CssProvider::create();
    css->load_from_data(std::string("window.platform-form { font-family: \"") + def.font.name +
                        "\", sans-serif; font-size: " + size + "; }");
    Gtk::StyleContext::add_provider_for_display(window_->get_display(), css, GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);

    for (const auto& c : def.components)
        components_.push_back(c.create(*this));
    for (const auto& field : Fields()) {
        Object* o = FindComponent(field.name);
        if (!o || !field.assign(*this, o))
            throw Exception(std::string("Component ") + field.name + " is missing or of the wrong class");
    }
    for (auto& c : components_)
        c->Loaded(*this);
}

void Form::DoCreate()
{
    if (!def_ || !def_->onCreate)
        return;
    auto handler = FindMethod(def_->onCreate);
    Guard([&] { handler(this); });
}

namespace {
// The layout is stored for 96 pixels per inch; a denser screen gets it larger in proportion.
int ScreenDpi()
{
    auto settings = Gtk::Settings::get_default();
    const int xftDpi = settings ? settings->property_gtk_xft_dpi().get_value() : -1;
    return xftDpi > 0 ? xftDpi / 1024 : 96;
}
} // namespace

int Form::ScaleToScreen(int storedPixels) { return storedPixels * ScreenDpi() / 96; }

Form::Bounds Form::ScaleToScreen(const Bounds& stored)
{
    const int left = ScaleToScreen(stored.left), top = ScaleToScreen(stored.top);
    return {left, top, ScaleToScreen(stored.left + stored.width) - left, ScaleToScreen(stored.top + stored.height) - top};
}

void Form::Show()
{
    const auto& def = *def_;
    if (def.clientWidth > 0 && def.clientHeight > 0) {
        if (def.autoSize)
            root_.set_size_request(-1, -1);
        else {
            // The stored size is the client area's. A frame that the toolkit draws inside the
            // window (when no compositor draws shadows) comes on top; it is known once realized.
            gtk_widget_realize(GTK_WIDGET(window_->gobj()));
            const auto style = window_->get_style_context();
            const auto border = style->get_border(), padding = style->get_padding();
            window_->set_default_size(
                ScaleToScreen(def.clientWidth) + border.get_left() + border.get_right() + padding.get_left() + padding.get_right(),
                ScaleToScreen(def.clientHeight) + border.get_top() + border.get_bottom() + padding.get_top() + padding.get_bottom());
        }
    }
    const bool maximized = def.windowState == WindowState::Maximized;
    if (def.position == Position::ScreenCenter)
        CenterOnFirstShow(*window_, maximized);
    else if (maximized)
        window_->maximize();
    if (tabOrder_)
        tabOrder_->FocusFirst();
    window_->present();
}

void Form::Close() { window_->close(); }

Object* Form::FindComponent(std::string_view name) const
{
    for (const auto& c : components_)
        if (c->Name() == name)
            return c.get();
    for (const auto& c : components_)
        if (Object* owned = c->FindOwned(name))
            return owned;
    return nullptr;
}

NotifyEvent Form::FindMethod(std::string_view name)
{
    for (const auto& m : Methods())
        if (name == m.name)
            return [this, call = m.call](Object* sender) { call(*this, sender); };
    throw Exception("Method " + std::string(name) + " not found");
}

void Form::AddAligned(Gtk::Widget& widget, Align align)
{
    if (align == Align::Client) {
        widget.set_vexpand(true);
        widget.set_hexpand(true);
    }
    root_.append(widget);
}

void Form::AddPlaced(Gtk::Widget& widget, int left, int top)
{
    if (!fixed_) {
        fixed_ = Gtk::make_managed<Gtk::Fixed>();
        root_.append(*fixed_);
    }
    fixed_->put(widget, left, top);
}

void Form::AddTabStop(Gtk::Widget& widget, int tabOrder, bool arrowsMoveFocus, bool keepsKeys)
{
    if (!tabOrder_)
        tabOrder_ = std::make_unique<TabOrder>(*window_);
    tabOrder_->Add(widget, tabOrder, arrowsMoveFocus, keepsKeys);
}

} // namespace platform
