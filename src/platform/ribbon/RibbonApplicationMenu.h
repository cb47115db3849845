#pragma once
// The application menu: entries down the left side, a right-hand panel with its heading, and
// option buttons along the bottom edge; it drops down under the application button.
#include "ActionManager.h"
#include "Object.h"
#include "RibbonDef.h"

#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/popover.h>

#include <vector>

namespace platform {

class RibbonApplicationMenuBar : public Object {
public:
    explicit RibbonApplicationMenuBar(const RibbonApplicationMenuDef& def);
    ~RibbonApplicationMenuBar() override;

    // Shows the entries of the manager's element bound to this menu, with pictures of the
    // manager's own list at each entry's index, and one option button per option action.
    void Build(ActionManager& manager, const std::vector<Action*>& optionItems);

    const RibbonApplicationMenuDef& Def() const { return def_; }
    Gtk::Popover& Popover() { return popover_; }
    bool IsOpen() const { return popover_.get_visible(); }

    std::vector<Gtk::Button*> Entries() const { return entries_; }
    std::vector<Gtk::Button*> OptionButtons() const { return options_; }
    // Chooses the entry whose access key is this letter (any case); false when none has it.
    bool ChooseByAccessKey(gunichar letter);

private:
    RibbonApplicationMenuDef def_;
    Gtk::Popover popover_;
    Gtk::Box entriesBox_{Gtk::Orientation::VERTICAL, 0};
    Gtk::Box optionsBox_{Gtk::Orientation::HORIZONTAL, 4};
    std::vector<Gtk::Button*> entries_;
    std::vector<std::string> accessKeys_;
    std::vector<Gtk::Button*> options_;
};

} // namespace platform
