#include "RibbonContextMenu.h"

#include "Ribbon.h"
#include "RibbonButton.h"
#include "RibbonCustomizeHost.h"
#include "RibbonStyle.h"

#include <gdk/gdkkeysyms.h>
#include <giomm/menu.h>
#include <gtkmm/eventcontrollerkey.h>

namespace platform {

namespace {
constexpr const char* kAdd = "Add to Quick Access Toolbar";
constexpr const char* kRemove = "Remove from Quick Access Toolbar";
constexpr const char* kCustomize = "Customize Quick Access Toolbar...";
constexpr const char* kShowBelow = "Show Below the Ribbon";
constexpr const char* kShowAbove = "Show Above the Ribbon";
constexpr const char* kMinimize = "Minimize the Ribbon";
} // namespace

RibbonContextMenu::RibbonContextMenu(Ribbon& ribbon, RibbonCustomizeHost& host) : ribbon_(ribbon), host_(host)
{
    menu_.set_name(ribbon_.Name() + ".ContextMenu");
    menu_.add_css_class("ribbon-context-menu");
    menu_.set_has_arrow(false);
    OpenBelowAnchor(menu_);
    // A pop-over is sized again only when its parent lays it out; a pop-over parent does not, so
    // the menu sees to its own size while shown.
    menu_.add_tick_callback([this](const Glib::RefPtr<Gdk::FrameClock>&) {
        if (!menu_.get_visible() || menu_.get_parent() == &ribbon_.Widget())
            return true;
        int minWidth = 0, width = 0, minHeight = 0, height = 0, ignore = 0;
        menu_.measure(Gtk::Orientation::HORIZONTAL, -1, minWidth, width, ignore, ignore);
        menu_.measure(Gtk::Orientation::VERTICAL, width, minHeight, height, ignore, ignore);
        if (menu_.get_width() != width || menu_.get_height() != height) {
            menu_.queue_resize();
            menu_.present();
        }
        return true;
    });

    menu_.signal_closed().connect([this] {
        if (returnFocus_)
            gtk_widget_grab_focus(returnFocus_);
        g_clear_weak_pointer(&returnFocus_);
    });

    // The ribbon below its title strip, and the pages and groups wherever they are shown: in the
    // ribbon, in the panel of a minimised ribbon, or dropped down from a collapsed group.
    Watch(ribbon_.Widget());
    for (int p = 0; p < ribbon_.TabCount(); ++p) {
        Watch(ribbon_.Page(p).Widget());
        for (const auto& group : ribbon_.Page(p).Groups())
            Watch(group->Widget());
    }
}

RibbonContextMenu::~RibbonContextMenu()
{
    g_clear_weak_pointer(&returnFocus_);
    menu_.popdown();
    if (menu_.get_parent())
        menu_.unparent();
    for (auto& [widget, gesture] : gestures_)
        widget->remove_controller(gesture);
    for (auto& [widget, keys] : keys_)
        widget->remove_controller(keys);
}

void RibbonContextMenu::Watch(Gtk::Widget& widget)
{
    auto gesture = Gtk::GestureClick::create();
    gesture->set_button(GDK_BUTTON_SECONDARY);
    // The innermost widget takes the press, so that no outer one answers the same click.
    gesture->signal_pressed().connect([g = gesture.get()](int, double, double) {
        g->set_state(Gtk::EventSequenceState::CLAIMED);
    });
    // The menu opens when the button is let go, as context menus do on the platform.
    gesture->signal_released().connect([this, &widget](int, double x, double y) { Open(widget, x, y); });
    widget.add_controller(gesture);
    gestures_.emplace_back(&widget, gesture);

    // Shift+F10 and the Menu key open the menu for the focused control, as a right click on it
    // would. The innermost watched widget around the focus answers.
    auto keys = Gtk::EventControllerKey::create();
    keys->signal_key_pressed().connect(
        [this, &widget](guint keyval, guint, Gdk::ModifierType state) {
            const auto mods = state & (Gdk::ModifierType::SHIFT_MASK | Gdk::ModifierType::CONTROL_MASK |
                                       Gdk::ModifierType::ALT_MASK);
            const bool menuKey = keyval == GDK_KEY_Menu && mods == Gdk::ModifierType{};
            const bool shiftF10 = keyval == GDK_KEY_F10 && mods == Gdk::ModifierType::SHIFT_MASK;
            if (!menuKey && !shiftF10)
                return false;
            auto* window = dynamic_cast<Gtk::Window*>(widget.get_root());
            Gtk::Widget* focus = window ? window->get_focus() : nullptr;
            if (!focus || (focus != &widget && !focus->is_ancestor(widget)))
                return false;
            double x = 0, y = 0;
            if (!focus->translate_coordinates(widget, focus->get_width() / 2.0, focus->get_height() / 2.0, x, y))
                return false;
            Open(widget, x, y);
            // Once the menu closes, the keyboard goes back to the control it was opened for.
            if (menu_.get_visible())
                g_set_weak_pointer(&returnFocus_, focus->gobj());
            return true;
        },
        false);
    widget.add_controller(keys);
    keys_.emplace_back(&widget, keys);
}

RibbonContextMenu::Target RibbonContextMenu::Classify(Gtk::Widget* picked) const
{
    Target target;
    auto& qat = ribbon_.QuickAccessToolbar();
    Action* command = nullptr;
    for (Gtk::Widget* w = picked; w; w = w->get_parent()) {
        for (int i = 0; i < qat.Count(); ++i)
            if (qat.ItemButton(i) == w) {
                target.toolbarPosition = i;
                return target;
            }
        if (!command)
            command = ButtonAction(*w);
        for (int p = 0; p < ribbon_.TabCount(); ++p) {
            auto& page = ribbon_.Page(p);
            const auto& groups = page.Groups();
            for (std::size_t g = 0; g < groups.size(); ++g) {
                if (w == &groups[g]->Widget()) {
                    target.group = groups[g].get();
                    target.command = command;
                    return target;
                }
                if (w == &page.CollapsedButton(g)) {
                    target.group = groups[g].get();
                    return target;
                }
            }
        }
    }
    return target;
}

void RibbonContextMenu::Open(Gtk::Widget& where, double x, double y)
{
    if (!where.is_sensitive())
        return;
    const Target target = Classify(where.pick(x, y, Gtk::PickFlags::DEFAULT));
    menu_.popdown();
    // The menu hangs on the ribbon, or on the pop-over that shows the page or group clicked: pages
    // and groups place their children themselves and would leave a pop-over at its first size.
    Gtk::Widget* parent = &ribbon_.Widget();
    if (where.get_native() != ribbon_.Widget().get_native())
        if (auto* popover = dynamic_cast<Gtk::Widget*>(where.get_native()))
            parent = popover;
    double px = 0, py = 0;
    if (!where.translate_coordinates(*parent, x, y, px, py))
        return;
    if (menu_.get_parent() != parent) {
        if (menu_.get_parent())
            menu_.unparent();
        menu_.set_parent(*parent);
    }
    Fill(target);
    // Just clear of the pointer, below it or (near the screen's bottom) above: a menu hidden while
    // the pointer is on its surface leaves GTK thinking the pointer is still there, and the next
    // press in that place would go nowhere.
    menu_.set_pointing_to(Gdk::Rectangle(static_cast<int>(px), static_cast<int>(py) - 3, 1, 6));
    menu_.popup();
}

void RibbonContextMenu::Fill(const Target& target)
{
    actions_ = Gio::SimpleActionGroup::create();
    auto model = Gio::Menu::create();

    auto toolbarEntry = Gio::Menu::create();
    if (target.toolbarPosition >= 0) {
        actions_->add_action("remove", [this, position = target.toolbarPosition] { host_.RemoveFromToolbar(position); });
        toolbarEntry->append(kRemove, "ctx.remove");
    } else if (target.command) {
        // A command already shown on the toolbar cannot be added twice.
        auto add = actions_->add_action("add", [this, command = target.command] { host_.AddToToolbar(*command); });
        const int position = host_.ToolbarPositionOf(*target.command);
        add->set_enabled(position < 0 || !ribbon_.QuickAccessToolbar().ItemVisible(position));
        toolbarEntry->append(kAdd, "ctx.add");
    } else if (target.group) {
        auto add = actions_->add_action("add", [this, group = target.group] { host_.AddToToolbar(*group); });
        const int position = host_.ToolbarPositionOf(*target.group);
        add->set_enabled(position < 0 || !ribbon_.QuickAccessToolbar().ItemVisible(position));
        toolbarEntry->append(kAdd, "ctx.add");
    }
    if (toolbarEntry->get_n_items() > 0)
        model->append_section(toolbarEntry);

    auto toolbar = Gio::Menu::create();
    actions_->add_action("customize", [this] { host_.ShowCustomizeWindow(); });
    toolbar->append(kCustomize, "ctx.customize");
    actions_->add_action("position", [this] { host_.SetToolbarBelow(!host_.ToolbarBelow()); });
    toolbar->append(host_.ToolbarBelow() ? kShowAbove : kShowBelow, "ctx.position");
    model->append_section(toolbar);

    auto ribbon = Gio::Menu::create();
    auto minimize = actions_->add_action_bool("minimize", ribbon_.IsMinimized());
    minimize->signal_activate().connect([this](const Glib::VariantBase&) { ribbon_.Minimise(!ribbon_.IsMinimized()); });
    ribbon->append(kMinimize, "ctx.minimize");
    model->append_section(ribbon);

    menu_.insert_action_group("ctx", actions_);
    menu_.set_menu_model(model);
    NoTooltips(menu_);
}

} // namespace platform
