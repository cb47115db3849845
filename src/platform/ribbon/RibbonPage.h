#pragma once
// A page of the ribbon: its groups in one row, arranged by group index; groups that do not fit
// collapse from the right into buttons that drop the group down.
#include "Object.h"
#include "RibbonDef.h"
#include "RibbonGroup.h"

#include <gtkmm/menubutton.h>

#include <memory>
#include <vector>

namespace platform {

class RibbonPage : public Object {
public:
    RibbonPage(const RibbonPageDef& def, double scale);
    ~RibbonPage() override;

    const RibbonPageDef& Def() const { return def_; }
    std::string Caption() const { return def_.caption; }
    Gtk::Widget& Widget();

    const std::vector<std::unique_ptr<RibbonGroup>>& Groups() const { return groups_; }
    RibbonGroup* FindGroup(std::string_view name) const;
    // Groups as they stand now, by position in Groups().
    bool IsCollapsed(std::size_t group) const;
    Gtk::MenuButton& CollapsedButton(std::size_t group);
    // Left edge of each group on the page, by position in Groups().
    std::vector<int> GroupLefts() const;
    // A hidden group leaves the row and the others close up.
    void SetGroupVisible(std::size_t group, bool visible);
    bool IsGroupVisible(std::size_t group) const;
    // Shown where nothing else bounds it (the panel of a minimised ribbon), the page asks for no
    // more than this width, and collapses its groups to fit; -1 lifts the bound.
    void LimitWidth(int width);

private:
    class View;
    RibbonPageDef def_;
    std::vector<std::unique_ptr<RibbonGroup>> groups_;
    std::unique_ptr<View> view_;  // after the groups: it lets go of their widgets first
};

} // namespace platform
