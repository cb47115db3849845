/*
 * Builds a header bar holding an application menu button, a box for the quick-access toolbar, an
 * ellipsized title, and its own minimize, maximize and close buttons, then installs it as a
 * window's title bar. The constructor takes an extra reference so the bar lives while no window
 * holds it, and the destructor detaches and drops that reference. Attach records the window and
 * follows its maximized property to switch the maximize button's icon and accessible name. The
 * button handlers act on the attached window and do nothing while none is attached.
 */
#include "RibbonTitleStrip.h"

#include "Accessible.h"

#include <gtkmm/image.h>

namespace platform {
namespace {

// The platform's own names of its title-bar buttons.
constexpr const char* kApplicationMenu = "Application Menu";
constexpr const char* kMinimize = "Minimize";
constexpr const char* kMaximize = "Maximize";
constexpr const char* kRestore = "Restore";
constexpr const char* kClose = "Close";

// The name serves as both the widget name and a CSS class, so the stylesheet can pick out each
// button. The buttons are unfocusable, so clicking them leaves keyboard focus where it was.
Gtk::Button* WindowButton(const char* name, const char* icon, const char* accessibleName)
{
    auto* b = Gtk::make_managed<Gtk::Button>();
    b->set_name(name);
    b->set_icon_name(icon);
    SetAccessibleName(*b, accessibleName);
    b->add_css_class("ribbon-window-button");
    b->add_css_class(name);
    b->set_focusable(false);
    b->set_has_tooltip(false);
    b->set_valign(Gtk::Align::CENTER);
    return b;
}

} // namespace

RibbonTitleStrip::RibbonTitleStrip(const std::string& title, const char* iconName, int iconSize, int height)
    : bar_(Gtk::make_managed<Gtk::HeaderBar>())
{
    // Hold the strip while it belongs to no window.
    bar_->reference();
    bar_->add_css_class("ribbon-title-strip");
    bar_->set_size_request(-1, height);
    // The window buttons are ours, so that none carries a tooltip.
    bar_->set_show_title_buttons(false);

    appButton_ = Gtk::make_managed<Gtk::MenuButton>();
    appButton_->set_name("ApplicationButton");
    appButton_->add_css_class("ribbon-application-button");
    appButton_->set_focusable(false);
    SetAccessibleName(*appButton_, kApplicationMenu);
    appButton_->set_valign(Gtk::Align::CENTER);
    auto* icon = Gtk::make_managed<Gtk::Image>();
    if (iconName)
        icon->set_from_icon_name(iconName);
    icon->set_pixel_size(iconSize);
    appButton_->set_child(*icon);
    bar_->pack_start(*appButton_);

    toolbarSlot_ = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, 0);
    toolbarSlot_->add_css_class("ribbon-toolbar-slot");
    bar_->pack_start(*toolbarSlot_);

    title_ = Gtk::make_managed<Gtk::Label>(title);
    title_->add_css_class("ribbon-title");
    title_->set_ellipsize(Pango::EllipsizeMode::END);
    title_->set_single_line_mode(true);
    // Without a width in characters, the label's minimum width would let ellipsizing shrink it to
    // nothing.
    title_->set_width_chars(3);
    bar_->set_title_widget(*title_);

    close_ = WindowButton("close", "window-close-symbolic", kClose);
    maximize_ = WindowButton("maximize", "window-maximize-symbolic", kMaximize);
    minimize_ = WindowButton("minimize", "window-minimize-symbolic", kMinimize);
    // pack_end puts the first-packed widget outermost, so close ends up rightmost, with maximize
    // and then minimize to its left.
    bar_->pack_end(*close_);
    bar_->pack_end(*maximize_);
    bar_->pack_end(*minimize_);

    // The handlers capture this; they are safe because the buttons live in bar_, which the strip
    // holds until its destructor.
    minimize_->signal_clicked().connect([this] {
        if (window_)
            window_->minimize();
    });
    maximize_->signal_clicked().connect([this] {
        if (!window_)
            return;
        if (window_->is_maximized())
            window_->unmaximize();
        else
            window_->maximize();
    });
    close_->signal_clicked().connect([this] {
        if (window_)
            window_->close();
    });
}

RibbonTitleStrip::~RibbonTitleStrip()
{
    Detach();
    // Drops the reference taken in the constructor, after Detach has let go of the window.
    bar_->unreference();
}

void RibbonTitleStrip::Attach(Gtk::Window& window)
{
    window_ = &window;
    window.set_titlebar(*bar_);
    window.add_css_class("ribbon-frame");
    // Kept so Detach can cut it; the call after it sets the icon for the window's current state.
    maximized_ = window.property_maximized().signal_changed().connect([this] { ShowWindowState(); });
    ShowWindowState();
}

void RibbonTitleStrip::Detach()
{
    if (!window_)
        return;
    // Cut first so no state change reaches ShowWindowState once the window is forgotten.
    maximized_.disconnect();
    // A realized window keeps its title bar until it goes; GTK refuses to swap it then.
    if (window_->gobj() && !window_->get_realized())
        gtk_window_set_titlebar(window_->gobj(), nullptr);
    window_ = nullptr;
}

void RibbonTitleStrip::ShowWindowState()
{
    // With no window, the button shows maximize.
    const bool maximized = window_ && window_->is_maximized();
    maximize_->set_icon_name(maximized ? "window-restore-symbolic" : "window-maximize-symbolic");
    SetAccessibleName(*maximize_, maximized ? kRestore : kMaximize);
}

} // namespace platform
