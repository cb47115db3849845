#pragma once
// A quick-access toolbar button that stands for a whole ribbon group: clicking it drops down a
// group of its own with the same buttons, which run the same commands.
#include "ActionManager.h"
#include "RibbonGroup.h"

#include <gtkmm/button.h>
#include <gtkmm/popover.h>

#include <memory>

namespace platform {

class RibbonGroupDropDown : public Gtk::Button {
public:
    // `manager` holds the bar element bound to the group; the picture is that of the group's first
    // entry that has one.
    RibbonGroupDropDown(const RibbonGroup& source, ActionManager& manager, double scale);
    ~RibbonGroupDropDown() override;

    const RibbonGroup& Source() const { return source_; }
    RibbonGroup& Group() { return *group_; }
    Gtk::Popover& Popover() { return popover_; }

private:
    const RibbonGroup& source_;
    std::unique_ptr<RibbonGroup> group_;
    Gtk::Popover popover_;
};

} // namespace platform
