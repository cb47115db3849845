#pragma once
// A group of a ribbon page: the buttons of one bar element of its action manager, placed in
// columns, over a strip with the group's caption.
#include "ActionManager.h"
#include "Object.h"
#include "RibbonDef.h"

#include <gtkmm/button.h>
#include <gtkmm/label.h>
#include <gtkmm/widget.h>

#include <memory>
#include <vector>

namespace platform {

class RibbonGroup : public Object {
public:
    RibbonGroup(const RibbonGroupDef& def, double scale);
    ~RibbonGroup() override;

    // Creates the buttons for the entries of the manager's element bound to this group. A button's
    // picture comes from the image list of the manager that holds the entry's action.
    void Build(ActionManager& manager);

    const RibbonGroupDef& Def() const { return def_; }
    std::string Caption() const { return def_.caption; }
    Gtk::Widget& Widget();
    // The width the group needs: its stored width, or more when its buttons need more.
    int FullWidth() const;
    std::vector<Gtk::Button*> Buttons() const;
    // The column of each button, left to right from 0.
    std::vector<int> ButtonColumns() const;

private:
    class View;
    RibbonGroupDef def_;
    std::unique_ptr<View> view_;
};

} // namespace platform
