#pragma once
// The quick-access toolbar's menu, opened by its drop-down button: the toolbar's buttons, each
// ticked while shown; "More Commands..."; the toolbar's place above or below the ribbon; and
// minimising the ribbon. Built when first opened and filled afresh each time.
#include <giomm/simpleactiongroup.h>
#include <gtkmm/popovermenu.h>

#include <memory>

namespace platform {

class Ribbon;
class RibbonCustomizeHost;

class RibbonQuickAccessMenu {
public:
    RibbonQuickAccessMenu(Ribbon& ribbon, RibbonCustomizeHost& host);
    ~RibbonQuickAccessMenu();
    RibbonQuickAccessMenu(const RibbonQuickAccessMenu&) = delete;
    RibbonQuickAccessMenu& operator=(const RibbonQuickAccessMenu&) = delete;

    // Null until the menu was first opened.
    Gtk::PopoverMenu* Menu() { return menu_.get(); }
    bool IsOpen() const { return menu_ && menu_->get_visible(); }

private:
    void Fill();

    Ribbon& ribbon_;
    RibbonCustomizeHost& host_;
    std::unique_ptr<Gtk::PopoverMenu> menu_;
    Glib::RefPtr<Gio::SimpleActionGroup> actions_;
};

} // namespace platform
