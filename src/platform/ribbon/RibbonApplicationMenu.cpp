/*
 * Builds the application menu's pop-over and fills it from the action manager. The constructor
 * lays out the entry column, a heading panel and a bottom row for option buttons, and adds a key
 * controller. Build then fills the entries from the manager's bar element found by this object's
 * name. It keeps entries_ and accessKeys_ parallel by index, which ChooseByAccessKey relies on
 * when a key is pressed.
 */
#include "RibbonApplicationMenu.h"

#include "ImageList.h"
#include "RibbonButton.h"
#include "RibbonStyle.h"

#include <glib.h>
#include <glibmm/markup.h>
#include <gtkmm/eventcontrollerkey.h>
#include <gtkmm/label.h>
#include <gtkmm/separator.h>

namespace platform {

RibbonApplicationMenuBar::RibbonApplicationMenuBar(const RibbonApplicationMenuDef& def)
    : Object(def.menu ? def.menu : "RibbonApplicationMenuBar1"), def_(def)
{
    popover_.set_name(Name());
    popover_.add_css_class("ribbon-application-menu");
    popover_.set_has_arrow(false);
    OpenBelowAnchor(popover_);
    popover_.set_has_tooltip(false);

    auto* frame = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::VERTICAL, 0);
    auto* columns = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, 0);
    entriesBox_.add_css_class("ribbon-menu-entries");
    columns->append(entriesBox_);

    auto* panel = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::VERTICAL, 0);
    panel->add_css_class("ribbon-menu-panel");
    panel->set_hexpand(true);
    auto* heading = Gtk::make_managed<Gtk::Label>();
    // The caption is escaped so that characters such as '<' or '&' show as written inside the bold
    // markup.
    heading->set_markup("<b>" + Glib::Markup::escape_text(def_.caption) + "</b>");
    heading->set_xalign(0);
    heading->set_valign(Gtk::Align::START);
    heading->add_css_class("ribbon-menu-heading");
    panel->append(*heading);
    columns->append(*panel);
    frame->append(*columns);

    optionsBox_.add_css_class("ribbon-menu-options");
    optionsBox_.set_halign(Gtk::Align::END);
    frame->append(optionsBox_);
    popover_.set_child(*frame);

    // While the menu is open an entry's access key chooses it, with or without Alt.
    auto keys = Gtk::EventControllerKey::create();
    // Capture phase lets the pop-over see the key before the focused entry button does.
    keys->set_propagation_phase(Gtk::PropagationPhase::CAPTURE);
    keys->signal_key_pressed().connect(
        [this](guint keyval, guint, Gdk::ModifierType state) {
            // Ctrl and Super combinations are left alone; Shift and Alt pass, so both "f" and
            // Alt+F choose.
            if ((state & (Gdk::ModifierType::CONTROL_MASK | Gdk::ModifierType::SUPER_MASK)) != Gdk::ModifierType{})
                return false;
            const gunichar c = gdk_keyval_to_unicode(keyval);
            // Keys with no character, such as F5, map to 0 and go on unhandled.
            return c != 0 && ChooseByAccessKey(c);
        },
        false);
    popover_.add_controller(keys);
}

RibbonApplicationMenuBar::~RibbonApplicationMenuBar() = default;

void RibbonApplicationMenuBar::Build(ActionManager& manager, const std::vector<Action*>& optionItems)
{
    ImageList* images = manager.Images();
    if (const ActionBarElement* element = manager.BarElement(Name())) {
        for (const auto& item : element->items) {
            // A separator gets no button and no access key, so the two vectors stay aligned.
            if (!item.action) {
                entriesBox_.append(*Gtk::make_managed<Gtk::Separator>(Gtk::Orientation::HORIZONTAL));
                continue;
            }
            RibbonButtonSpec spec = SpecFor(item, images);
            spec.kind = RibbonButtonKind::MenuEntry;
            // The box owns the managed button; entries_ only keeps a raw pointer to it.
            auto* button = MakeRibbonButton(spec).release();
            Gtk::manage(button);
            entriesBox_.append(*button);
            entries_.push_back(button);
            accessKeys_.push_back(item.accessKey);
        }
    }
    for (Action* action : optionItems) {
        RibbonButtonSpec spec;
        spec.action = action;
        spec.caption = action->Caption();
        spec.kind = RibbonButtonKind::Option;
        auto* button = MakeRibbonButton(spec).release();
        Gtk::manage(button);
        optionsBox_.append(*button);
        options_.push_back(button);
    }
}

bool RibbonApplicationMenuBar::ChooseByAccessKey(gunichar letter)
{
    const gunichar wanted = g_unichar_tolower(letter);
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const auto& key = accessKeys_[i];
        // Only the key's first character counts, so "Op" matches 'o' or 'O'; the first matching
        // entry wins.
        if (key.empty() || g_unichar_tolower(g_utf8_get_char(key.c_str())) != wanted)
            continue;
        // A disabled match still takes the key, so it goes no further, but nothing runs.
        if (!entries_[i]->is_sensitive())
            return true;
        entries_[i]->activate();
        return true;
    }
    return false;
}

} // namespace platform
