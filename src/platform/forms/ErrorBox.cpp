#include "ErrorBox.h"

#include "DialogFrame.h"

#include <gdk/gdkkeysyms.h>
#include <glibmm/main.h>
#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/eventcontrollerkey.h>
#include <gtkmm/image.h>
#include <gtkmm/label.h>
#include <gtkmm/window.h>
// Xlib's macros clash with glibmm: it comes last.
#include <gdk/x11/gdkx.h>
#include <X11/Xatom.h>

namespace platform {
namespace {

// A box without an owner is an ordinary top-level to the window manager unless told it is a
// dialog; GTK says so itself for a box with an owner.
void MarkAsDialog(Gtk::Window& window)
{
    auto surface = window.get_surface();
    if (!surface || !GDK_IS_X11_SURFACE(surface->gobj()))
        return;
    GdkDisplay* display = gdk_surface_get_display(surface->gobj());
    Atom type = gdk_x11_get_xatom_by_name_for_display(display, "_NET_WM_WINDOW_TYPE_DIALOG");
    XChangeProperty(gdk_x11_display_get_xdisplay(display), gdk_x11_surface_get_xid(surface->gobj()),
                    gdk_x11_get_xatom_by_name_for_display(display, "_NET_WM_WINDOW_TYPE"), XA_ATOM, 32,
                    PropModeReplace, reinterpret_cast<unsigned char*>(&type), 1);
}

} // namespace

void RunErrorBox(Gtk::Window* owner, const std::string& title, const std::string& text)
{
    Gtk::Window box;
    box.set_title(title);
    box.add_css_class("error-box");
    box.set_modal(true);
    box.set_resizable(false);
    if (owner)
        box.set_transient_for(*owner);
    // A caption bar with the close box alone: a message box is never minimised or maximised.
    UseDialogFrame(box);

    auto* content = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::VERTICAL, 18);
    content->set_margin(18);
    auto* message = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, 12);
    auto* icon = Gtk::make_managed<Gtk::Image>();
    icon->set_from_icon_name("dialog-error");
    icon->set_pixel_size(48);
    icon->add_css_class("error-icon");
    icon->set_valign(Gtk::Align::START);
    message->append(*icon);
    auto* label = Gtk::make_managed<Gtk::Label>(text);
    label->add_css_class("error-text");
    label->set_wrap(true);
    label->set_max_width_chars(60);
    label->set_xalign(0);
    label->set_valign(Gtk::Align::CENTER);
    label->set_hexpand(true);
    // Wide enough that the caption bar shows the whole title.
    label->set_size_request(220, -1);
    message->append(*label);
    content->append(*message);
    auto* ok = Gtk::make_managed<Gtk::Button>("_OK", true);
    ok->set_halign(Gtk::Align::CENTER);
    ok->set_size_request(88, -1);
    content->append(*ok);
    box.set_child(*content);
    box.set_default_widget(*ok);
    box.set_focus(*ok);

    // Modal: the caller waits until the box is answered, as the handler that failed has already
    // returned its control.
    auto loop = Glib::MainLoop::create();
    ok->signal_clicked().connect([&] { loop->quit(); });
    box.signal_close_request().connect([&] { loop->quit(); return true; }, false);
    auto keys = Gtk::EventControllerKey::create();
    keys->signal_key_pressed().connect([&](guint keyval, guint, Gdk::ModifierType) {
        if (keyval != GDK_KEY_Escape)
            return false;
        loop->quit();
        return true;
    }, false);
    box.add_controller(keys);

    if (!owner) {
        gtk_widget_realize(GTK_WIDGET(box.gobj()));
        MarkAsDialog(box);
    }
    box.present();
    loop->run();
    box.hide();
}

} // namespace platform
