#include "DialogFrame.h"

#include "PixelArea.h"

#include <giomm/menu.h>
#include <giomm/simpleactiongroup.h>
#include <gdkmm/seat.h>
#include <gtkmm/gestureclick.h>
#include <gtkmm/headerbar.h>
#include <gtkmm/popovermenu.h>
#include <gtkmm/window.h>

namespace platform {
namespace {

// The frame's window menu: moving and closing, nothing else.
void AddWindowMenu(Gtk::Window& window, Gtk::HeaderBar& bar)
{
    auto actions = Gio::SimpleActionGroup::create();
    actions->add_action("move", [&window] {
        auto surface = window.get_surface();
        auto seat = window.get_display()->get_default_seat();
        auto pointer = seat ? seat->get_pointer() : Glib::RefPtr<Gdk::Device>();
        if (!surface || !pointer || !GDK_IS_TOPLEVEL(surface->gobj()))
            return;
        // Button 0: the move is driven by the keyboard and pointer, as a menu-started move is.
        gdk_toplevel_begin_move(GDK_TOPLEVEL(surface->gobj()), pointer->gobj(), 0,
                                surface->get_width() / 2.0, 10, GDK_CURRENT_TIME);
    });
    actions->add_action("close", [&window] { window.close(); });
    window.insert_action_group("frame", actions);

    auto model = Gio::Menu::create();
    model->append("Move", "frame.move");
    model->append("Close", "frame.close");
    auto* menu = Gtk::make_managed<Gtk::PopoverMenu>(model);
    menu->set_has_arrow(false);
    menu->set_halign(Gtk::Align::START);
    menu->set_parent(bar);
    // The bar does not know this child: hand it back before the bar goes.
    bar.signal_destroy().connect([menu] { menu->unparent(); });

    // Ours takes the secondary click before GTK's own window menu, which would offer minimising.
    auto click = Gtk::GestureClick::create();
    click->set_button(GDK_BUTTON_SECONDARY);
    click->set_propagation_phase(Gtk::PropagationPhase::CAPTURE);
    click->signal_pressed().connect([menu, click = click.get()](int, double x, double y) {
        click->set_state(Gtk::EventSequenceState::CLAIMED);
        menu->set_pointing_to(Gdk::Rectangle(static_cast<int>(x), static_cast<int>(y), 1, 1));
        menu->popup();
    });
    bar.add_controller(click);
}

} // namespace

void UseDialogFrame(Gtk::Window& window)
{
    // Window managers keep their own minimise button on any window they decorate (openbox does,
    // whatever the Motif hints ask), so the caption bar is ours: the window's title and a close box.
    // The theme lets the bar reach into the frame; it takes no pixel of the client area below it.
    auto* bar = Gtk::make_managed<WholePixels<Gtk::HeaderBar>>();
    bar->set_decoration_layout(":close");
    // The compact caption bar GTK gives its own fallback title bar.
    bar->add_css_class("default-decoration");
    window.set_titlebar(*bar);
    AddWindowMenu(window, *bar);
}

} // namespace platform
