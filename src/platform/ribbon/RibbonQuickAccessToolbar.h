#pragma once
// The quick-access toolbar: picture-only buttons for commands of the ribbon's action manager,
// changeable while the program runs (nothing is kept), and a drop-down button for its menu.
#include "ActionManager.h"
#include "Object.h"
#include "RibbonDef.h"

#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/droptarget.h>
#include <gtkmm/menubutton.h>
#include <sigc++/signal.h>

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace platform {

class RibbonQuickAccessToolbar : public Object {
public:
    explicit RibbonQuickAccessToolbar(const RibbonQuickAccessToolbarDef& def);
    ~RibbonQuickAccessToolbar() override;

    // Shows the entries of the manager's element bound to this toolbar; dropped commands are
    // looked up in the same manager.
    void Build(ActionManager& manager);

    const RibbonQuickAccessToolbarDef& Def() const { return def_; }
    Gtk::Box& Widget() { return box_; }
    // Its menu, filled by whoever offers one; without a pop-over it does nothing.
    Gtk::MenuButton& DropDownButton() { return dropDown_; }

    int Count() const { return static_cast<int>(items_.size()); }
    Action* ItemAction(int position) const;
    Gtk::Button* ItemButton(int position) const;
    // Adds a picture-only button for the action (its own picture of its manager's list) before
    // `position`; -1 or past the end appends. Returns the position it took.
    int AddItem(Action* action, int position = -1);
    // Adds a button made elsewhere that shows no command (a group's drop-down); same positions.
    int AddButton(std::unique_ptr<Gtk::Button> button, int position = -1);
    void RemoveItem(int position);
    void MoveItem(int from, int to);
    void SetItemVisible(int position, bool visible);
    bool ItemVisible(int position) const;
    // The key tip of a button position, or empty.
    std::string KeyTip(int position) const;

    // Where a drop at this x (in the toolbar's coordinates) inserts a button.
    int DropPosition(double x) const;
    // A dropped text that names no command (one of its own buttons moved, say) goes to this
    // handler with the x of the drop; it returns whether it took the drop.
    void SetOtherDrops(std::function<bool(std::string_view text, double x)> handler) { otherDrops_ = std::move(handler); }
    // Emitted whenever buttons are added, removed, moved, hidden or shown.
    sigc::signal<void()>& SignalChanged() { return changed_; }

private:
    struct Item {
        Action* action;
        int imageIndex;
        std::string caption, accessKey;
        CommandStyle style;
        bool visible = true;
        std::unique_ptr<Gtk::Button> button;
    };
    int Insert(Item item, int position);
    void Relink();
    bool OnDrop(const Glib::ValueBase& value, double x, double y);
    class FitBox;

    RibbonQuickAccessToolbarDef def_;
    ActionManager* manager_ = nullptr;
    Gtk::Box box_{Gtk::Orientation::HORIZONTAL, 0};
    Gtk::Box buttons_{Gtk::Orientation::HORIZONTAL, 0};
    std::unique_ptr<Gtk::Widget> fit_;
    int storedCount_ = 0;  // buttons it was built with
    Gtk::MenuButton dropDown_;
    Glib::RefPtr<Gtk::DropTarget> drop_;
    std::vector<Item> items_;
    sigc::signal<void()> changed_;
    std::function<bool(std::string_view, double)> otherDrops_;
};

// The command style of an action as its manager's bars store it: a check box when any entry of
// the action is one.
CommandStyle StoredCommandStyle(const ActionManager& manager, const Action* action);

} // namespace platform
