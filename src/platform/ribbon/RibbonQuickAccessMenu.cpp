/*
 * A create-popup function is installed on the toolbar's drop-down button. Its first call builds
 * the PopoverMenu and attaches it; every call then runs Fill, which makes a new action group named
 * "qat" and a new three-section menu model from the toolbar's and host's current state. The
 * destructor removes the function and the pop-over again.
 */
#include "RibbonQuickAccessMenu.h"

#include "Ribbon.h"
#include "RibbonCustomizeHost.h"
#include "RibbonStyle.h"

#include <giomm/menu.h>

namespace platform {

namespace {
constexpr const char* kMoreCommands = "More Commands...";
constexpr const char* kShowBelow = "Show Below the Ribbon";
constexpr const char* kShowAbove = "Show Above the Ribbon";
constexpr const char* kMinimize = "Minimize the Ribbon";
} // namespace

RibbonQuickAccessMenu::RibbonQuickAccessMenu(Ribbon& ribbon, RibbonCustomizeHost& host) : ribbon_(ribbon), host_(host)
{
    // The drop-down stays usable without a pop-over; the menu is made on its first use and
    // brought up to date before every opening.
    ribbon_.QuickAccessToolbar().DropDownButton().set_create_popup_func([this] {
        auto& button = ribbon_.QuickAccessToolbar().DropDownButton();
        if (!menu_) {
            menu_ = std::make_unique<Gtk::PopoverMenu>();
            menu_->set_name(ribbon_.QuickAccessToolbar().Name() + ".Menu");
            menu_->add_css_class("ribbon-toolbar-menu");
            menu_->set_has_arrow(false);
            OpenBelowAnchor(*menu_);
            button.set_popover(*menu_);
        }
        Fill();
    });
}

// Removing the function stops the callback, which captures this, from running after destruction.
RibbonQuickAccessMenu::~RibbonQuickAccessMenu()
{
    auto& button = ribbon_.QuickAccessToolbar().DropDownButton();
    button.unset_create_popup_func();
    if (menu_) {
        menu_->popdown();
        button.unset_popover();
    }
}

// A fresh action group on every opening makes each tick and label match the state at that moment.
// Actions are named item0, item1, … by toolbar position.
void RibbonQuickAccessMenu::Fill()
{
    auto& qat = ribbon_.QuickAccessToolbar();
    actions_ = Gio::SimpleActionGroup::create();
    auto model = Gio::Menu::create();

    auto buttons = Gio::Menu::create();
    for (int i = 0; i < qat.Count(); ++i) {
        const std::string name = "item" + std::to_string(i);
        auto action = actions_->add_action_bool(name, qat.ItemVisible(i));
        // The position is captured by value and checked on activation, because the toolbar may
        // have lost items since the menu was filled.
        action->signal_activate().connect([this, i](const Glib::VariantBase&) {
            auto& bar = ribbon_.QuickAccessToolbar();
            if (i < bar.Count())
                bar.SetItemVisible(i, !bar.ItemVisible(i));
        });
        buttons->append(host_.ItemCaption(i), "qat." + name);
    }
    model->append_section(buttons);

    auto toolbar = Gio::Menu::create();
    actions_->add_action("more", [this] { host_.ShowCustomizeWindow(); });
    toolbar->append(kMoreCommands, "qat.more");
    actions_->add_action("position", [this] { host_.SetToolbarBelow(!host_.ToolbarBelow()); });
    // The label offers the place the toolbar is not in now.
    toolbar->append(host_.ToolbarBelow() ? kShowAbove : kShowBelow, "qat.position");
    model->append_section(toolbar);

    auto ribbon = Gio::Menu::create();
    auto minimize = actions_->add_action_bool("minimize", ribbon_.IsMinimized());
    minimize->signal_activate().connect([this](const Glib::VariantBase&) { ribbon_.Minimise(!ribbon_.IsMinimized()); });
    ribbon->append(kMinimize, "qat.minimize");
    model->append_section(ribbon);

    // The "qat." prefix in every entry's action name is resolved through the group inserted here.
    menu_->insert_action_group("qat", actions_);
    menu_->set_menu_model(model);
    NoTooltips(*menu_);
}

} // namespace platform
