#pragma once
// The ribbon's context menu, opened by a right click outside the title strip, or by Shift+F10 and the
// Menu key on the focused control: "Add to Quick Access Toolbar" over a group button or a group,
// "Remove from Quick Access Toolbar" over a toolbar button, then the customize window, the
// toolbar's place and minimising the ribbon.
#include <giomm/simpleactiongroup.h>
#include <gtkmm/eventcontrollerkey.h>
#include <gtkmm/gestureclick.h>
#include <gtkmm/popovermenu.h>

#include <vector>

namespace platform {

class Action;
class Ribbon;
class RibbonCustomizeHost;
class RibbonGroup;

class RibbonContextMenu {
public:
    RibbonContextMenu(Ribbon& ribbon, RibbonCustomizeHost& host);
    ~RibbonContextMenu();
    RibbonContextMenu(const RibbonContextMenu&) = delete;
    RibbonContextMenu& operator=(const RibbonContextMenu&) = delete;

    // What a right click at this point of `where` offers, and the menu opened there: what a right
    // click does.
    void Open(Gtk::Widget& where, double x, double y);
    Gtk::PopoverMenu& Menu() { return menu_; }
    bool IsOpen() const { return menu_.get_visible(); }

private:
    // What lies under the pointer.
    struct Target {
        Action* command = nullptr;      // a group button's command
        RibbonGroup* group = nullptr;   // the group around it, or the group itself
        int toolbarPosition = -1;       // a toolbar button
    };
    Target Classify(Gtk::Widget* picked) const;
    void Watch(Gtk::Widget& widget);
    void Fill(const Target& target);

    Ribbon& ribbon_;
    RibbonCustomizeHost& host_;
    Gtk::PopoverMenu menu_;
    Glib::RefPtr<Gio::SimpleActionGroup> actions_;
    std::vector<std::pair<Gtk::Widget*, Glib::RefPtr<Gtk::GestureClick>>> gestures_;
    std::vector<std::pair<Gtk::Widget*, Glib::RefPtr<Gtk::EventControllerKey>>> keys_;
    GtkWidget* returnFocus_ = nullptr;  // weak: the control a key opened the menu for
};

} // namespace platform
