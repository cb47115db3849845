/*
 * Items_ keeps, in order, each button's action, picture, caption, style, visibility and owned
 * button. Buttons_ shows the buttons in the same order inside a FitBox, followed by the drop-down
 * button in box_. Insert, RemoveItem, MoveItem and SetItemVisible change items_, bring the widgets
 * into line and emit changed_. Build loads the items from the manager's element and records
 * storedCount_, which the FitBox reads by reference to size its minimum width. Drops on box_
 * either add a command at DropPosition or go to otherDrops_.
 */
#include "RibbonQuickAccessToolbar.h"

#include "Accessible.h"
#include "CustomizeCategories.h"
#include "ImageList.h"
#include "RibbonButton.h"
#include "RibbonStyle.h"

#include <glibmm/value.h>

#include <algorithm>

namespace platform {

namespace {
constexpr const char* kDropDownName = "Customize Quick Access Toolbar";
} // namespace

using ribbon_metrics::kToolbarPicture;

// Holds the toolbar's buttons and asks the window for room for no more of them than the toolbar
// was stored with: the buttons that do not fit whole in the place the strip leaves are not shown.
class RibbonQuickAccessToolbar::FitBox : public Gtk::Widget {
public:
    // stored is held by reference, so the count that Build sets later is seen at the next measure.
    FitBox(Gtk::Widget& child, const int& stored) : child_(child), stored_(stored)
    {
        set_overflow(Gtk::Overflow::HIDDEN);
        child_.set_parent(*this);
    }
    ~FitBox() override { child_.unparent(); }

protected:
    Gtk::SizeRequestMode get_request_mode_vfunc() const override { return Gtk::SizeRequestMode::CONSTANT_SIZE; }
    // Heights pass through unchanged. The minimum width is the sum of the natural widths of the
    // first `stored` visible buttons, capped at the child's natural width. For example, with
    // stored 2 and visible buttons 24, 24 and 30 wide, min = 48. Hidden buttons are not counted
    // toward `stored`.
    void measure_vfunc(Gtk::Orientation o, int, int& min, int& nat, int& minBase, int& natBase) const override
    {
        child_.measure(o, -1, min, nat, minBase, natBase);
        minBase = natBase = -1;
        if (o != Gtk::Orientation::HORIZONTAL)
            return;
        min = 0;
        int counted = 0;
        for (auto* b = child_.get_first_child(); b && counted < stored_; b = b->get_next_sibling()) {
            if (!b->get_visible())
                continue;
            int bMin = 0, bNat = 0, ignore = 0;
            b->measure(o, -1, bMin, bNat, ignore, ignore);
            min += bNat;
            ++counted;
        }
        min = std::min(min, nat);
    }
    // The child gets at least its natural width even when that is more than offered; overflow is
    // clipped, and a button is shown only if its right edge fits. For example, at width 60 with
    // 24-wide buttons at 0, 24 and 48, the third ends at 72 and is hidden.
    void size_allocate_vfunc(int width, int height, int) override
    {
        int min = 0, nat = 0, ignore = 0;
        child_.measure(Gtk::Orientation::HORIZONTAL, -1, min, nat, ignore, ignore);
        child_.size_allocate(Gtk::Allocation(0, 0, std::max(width, nat), height), -1);
        for (auto* b = child_.get_first_child(); b; b = b->get_next_sibling()) {
            double x = 0, y = 0;
            b->translate_coordinates(child_, 0, 0, x, y);
            b->set_child_visible(x + b->get_width() <= width);
        }
    }

private:
    Gtk::Widget& child_;
    const int& stored_;
};

RibbonQuickAccessToolbar::RibbonQuickAccessToolbar(const RibbonQuickAccessToolbarDef& def)
    : Object(def.actionBar ? def.actionBar : "RibbonQuickAccessToolbar1"), def_(def)
{
    box_.set_name(Name());
    box_.add_css_class("ribbon-quick-access-toolbar");
    buttons_.add_css_class("ribbon-qat-buttons");
    fit_ = std::make_unique<FitBox>(buttons_, storedCount_);
    box_.append(*fit_);
    dropDown_.add_css_class("ribbon-qat-dropdown");
    dropDown_.set_name(Name() + ".DropDown");
    SetAccessibleName(dropDown_, kDropDownName);
    dropDown_.set_focusable(false);
    dropDown_.set_has_tooltip(false);
    dropDown_.set_valign(Gtk::Align::CENTER);
    box_.append(dropDown_);

    // The customize window drags commands here as "action:<name>".
    drop_ = Gtk::DropTarget::create(G_TYPE_STRING, Gdk::DragAction::COPY | Gdk::DragAction::MOVE);
    // Passing false connects the handler before the default handler.
    drop_->signal_drop().connect(sigc::mem_fun(*this, &RibbonQuickAccessToolbar::OnDrop), false);
    box_.add_controller(drop_);
}

// Buttons leave buttons_ before items_ frees them. Removing and destroying fit_ then releases
// buttons_ from it.
RibbonQuickAccessToolbar::~RibbonQuickAccessToolbar()
{
    for (auto& item : items_)
        buttons_.remove(*item.button);
    items_.clear();
    box_.remove(*fit_);
    fit_.reset();
}

// Scans every entry of every bar; a single check-box entry of the action is enough.
CommandStyle StoredCommandStyle(const ActionManager& manager, const Action* action)
{
    for (const auto& bar : manager.ActionBars())
        for (const auto& item : bar.items)
            if (item.action == action && item.style == CommandStyle::CheckBox)
                return CommandStyle::CheckBox;
    return CommandStyle::Button;
}

// manager_ is set even when no element matches, so later drops can still look commands up. Entries
// without an action are skipped, and storedCount_ counts only the buttons actually inserted.
void RibbonQuickAccessToolbar::Build(ActionManager& manager)
{
    manager_ = &manager;
    const ActionBarElement* element = manager.BarElement(Name());
    if (!element)
        return;
    for (const auto& entry : element->items)
        if (entry.action)
            Insert({entry.action, entry.imageIndex, entry.caption, entry.accessKey, entry.style}, -1);
    storedCount_ = Count();
}

// When no button is given, one is made from the item's action, picture and caption.
int RibbonQuickAccessToolbar::Insert(Item item, int position)
{
    if (!item.button) {
        ImageList* images = item.action->Manager().Images();
        RibbonButtonSpec spec;
        spec.action = item.action;
        spec.caption = item.caption;
        spec.accessKey = item.accessKey;
        spec.picture = ListPicture(images, item.imageIndex);
        // The toolbar shows every picture at its own size, whatever list it comes from.
        spec.pictureSize = kToolbarPicture;
        spec.images = images;
        spec.imageIndex = item.imageIndex;
        // A command without a picture shows its caption: a picture-only button would be blank.
        spec.kind = spec.picture ? RibbonButtonKind::PictureOnly : RibbonButtonKind::Silver;
        spec.checkBox = item.style == CommandStyle::CheckBox;
        item.button = MakeRibbonButton(spec);
    }
    item.button->set_focusable(false);
    item.button->set_valign(Gtk::Align::CENTER);
    buttons_.append(*item.button);
    // The check is against the count before insertion. For example, with 3 items, a position of 5
    // or -1 both become 3, which appends.
    if (position < 0 || position > Count())
        position = Count();
    items_.insert(items_.begin() + position, std::move(item));
    // The button was appended to buttons_; Relink moves it to its index and reapplies every item's
    // visibility.
    Relink();
    changed_.emit();
    return position;
}

void RibbonQuickAccessToolbar::Relink()
{
    // Widget order follows the item order.
    Gtk::Widget* previous = nullptr;
    for (auto& item : items_) {
        if (previous)
            buttons_.reorder_child_after(*item.button, *previous);
        else
            buttons_.reorder_child_at_start(*item.button);
        previous = item.button.get();
        item.button->set_visible(item.visible);
    }
}

Action* RibbonQuickAccessToolbar::ItemAction(int position) const { return items_.at(position).action; }
Gtk::Button* RibbonQuickAccessToolbar::ItemButton(int position) const { return items_.at(position).button.get(); }

// A null action returns -1 and changes nothing. The style comes from the manager's bars once Build
// has run, and is Button before that.
int RibbonQuickAccessToolbar::AddItem(Action* action, int position)
{
    if (!action)
        return -1;
    const CommandStyle style = manager_ ? StoredCommandStyle(*manager_, action) : CommandStyle::Button;
    return Insert({action, action->ImageIndex(), action->Caption(), action->Def().accessKey, style}, position);
}

// Such an item has no action and image index -1.
int RibbonQuickAccessToolbar::AddButton(std::unique_ptr<Gtk::Button> button, int position)
{
    if (!button)
        return -1;
    Item item{nullptr, -1, {}, {}, CommandStyle::Button};
    item.button = std::move(button);
    return Insert(std::move(item), position);
}

// No Relink is needed, since the remaining buttons keep their order. An invalid position throws
// std::out_of_range.
void RibbonQuickAccessToolbar::RemoveItem(int position)
{
    auto& item = items_.at(position);
    buttons_.remove(*item.button);
    items_.erase(items_.begin() + position);
    changed_.emit();
}

// The target is clamped to [0, Count() - 1]. For example, with items A B C D, MoveItem(0, 9) moves
// A to 3, giving B C D A.
void RibbonQuickAccessToolbar::MoveItem(int from, int to)
{
    if (from == to || from < 0 || from >= Count())
        return;
    to = std::clamp(to, 0, Count() - 1);
    Item item = std::move(items_[from]);
    items_.erase(items_.begin() + from);
    items_.insert(items_.begin() + to, std::move(item));
    Relink();
    changed_.emit();
}

void RibbonQuickAccessToolbar::SetItemVisible(int position, bool visible)
{
    auto& item = items_.at(position);
    if (item.visible == visible)
        return;
    item.visible = visible;
    item.button->set_visible(visible);
    changed_.emit();
}

bool RibbonQuickAccessToolbar::ItemVisible(int position) const { return items_.at(position).visible; }

// A hidden position never matches and returns "". For example, with 2 stored tips, shown positions
// 0 and 1 get those tips, position 2 gets "3", position 9 gets "0A", position 34 gets "0Z", and
// from 35 on the result is "".
std::string RibbonQuickAccessToolbar::KeyTip(int position) const
{
    // Tips go by position among the buttons shown: the stored ones, then numbered on from the
    // last stored place to 9, then "0" and a letter, so that no tip starts another.
    int shown = 0;
    for (int i = 0; i < Count(); ++i) {
        if (!items_[i].visible)
            continue;
        if (i == position) {
            if (shown < static_cast<int>(def_.keyTips.size()))
                return def_.keyTips[shown];
            if (shown < 9)
                return std::to_string(shown + 1);
            if (shown < 9 + 26)
                return std::string("0") + static_cast<char>('A' + shown - 9);
            return "";
        }
        ++shown;
    }
    return "";
}

// Hidden items count as positions but are never chosen by x. For example, with buttons at 0 and
// 24, each 24 wide, x = 30 lies before the second midpoint (36), so the result is 1. A drop past
// every midpoint gives Count().
int RibbonQuickAccessToolbar::DropPosition(double x) const
{
    int position = 0;
    for (const auto& item : items_) {
        if (!item.visible) {
            ++position;
            continue;
        }
        double bx = 0, by = 0;
        item.button->translate_coordinates(const_cast<Gtk::Box&>(box_), 0, 0, bx, by);
        if (x < bx + item.button->get_width() / 2.0)
            return position;
        ++position;
    }
    return position;
}

// The drop is refused before Build, when the manager's bars say this toolbar takes no drops, or
// when the value is not a string. A null string is treated as empty. Text that names no command
// goes to otherDrops_ if one is set, and a name with no matching action is refused.
bool RibbonQuickAccessToolbar::OnDrop(const Glib::ValueBase& value, double x, double)
{
    if (!manager_ || !TakesDrops(manager_->ActionBars(), Name()) || G_VALUE_TYPE(value.gobj()) != G_TYPE_STRING)
        return false;
    const char* text = g_value_get_string(value.gobj());
    const auto name = ActionNameFromDragValue(text ? text : "");
    if (!name)
        return otherDrops_ && otherDrops_(text ? text : "", x);
    Action* action = manager_->FindAction(*name);
    if (!action)
        return false;
    AddItem(action, DropPosition(x));
    return true;
}

} // namespace platform
