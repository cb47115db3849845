/*
 * RibbonPage makes one RibbonGroup per group definition and then a View widget that takes each
 * group's widget as its child, along with a menu button and pop-over kept out of view. On each
 * allocation the View asks ArrangeGroups where the shown groups go and which of them must
 * collapse. A group whose collapsed state changes is kept out of view for that pass. An idle
 * callback (Apply) then moves its widget into the pop-over or back onto the page and queues a
 * fresh allocation. Hidden groups and the width limit feed both measurement and arrangement, and
 * the page's public methods forward to the View by group position.
 */
#include "RibbonPage.h"

#include "Accessible.h"
#include "GroupArrangement.h"
#include "RibbonStyle.h"

#include <glibmm/main.h>
#include <gtkmm/popover.h>

namespace platform {

// Slots are built in the order of page.groups_, so a slot index is the same as a position in
// Groups().
class RibbonPage::View : public Gtk::Widget {
public:
    // Each button starts out of view, so only the group shows until an arrangement collapses it;
    // the pop-over gets no child until Apply puts one there.
    View(RibbonPage& page, double scale) : page_(page), scale_(scale)
    {
        set_name(page.Name());
        add_css_class("ribbon-page");
        set_overflow(Gtk::Overflow::HIDDEN);
        for (auto& g : page.groups_) {
            Slot slot;
            slot.group = g.get();
            slot.button = std::make_unique<Gtk::MenuButton>();
            slot.button->set_label(g->Caption());
            SetAccessibleName(*slot.button, g->Caption());
            slot.button->add_css_class("ribbon-collapsed-group");
            slot.button->set_has_tooltip(false);
            slot.popover = std::make_unique<Gtk::Popover>();
            slot.popover->add_css_class("ribbon-group-popover");
            OpenBelowAnchor(*slot.popover);
            slot.popover->set_has_arrow(false);
            slot.button->set_popover(*slot.popover);
            slot.button->set_parent(*this);
            slot.button->set_child_visible(false);
            g->Widget().set_parent(*this);
            slots_.push_back(std::move(slot));
        }
    }
    // Disconnecting first keeps a pending Apply from running on a destroyed view. A collapsed
    // group's widget is the pop-over's child, not the View's, so it is released from whichever
    // parent holds it.
    ~View() override
    {
        idle_.disconnect();
        for (auto& s : slots_) {
            if (s.collapsed)
                s.popover->unset_child();
            else
                s.group->Widget().unparent();
            s.button->unset_popover();
            s.button->unparent();
        }
    }

    // Shown slots are packed into specs, and the result is mapped back through `shown`. For
    // example, with slot 1 hidden, shown = {0, 2}; an arrangement order of {1, 0} becomes slot
    // order {2, 0}. Hidden slots keep left 0 and collapsed false, and they are left out of order.
    GroupArrangement Arrange(int width) const
    {
        // Hidden groups take no place; the result goes by slot, as the others expect.
        std::vector<GroupSpec> specs;
        std::vector<std::size_t> shown;
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            const auto& s = slots_[i];
            if (s.hidden)
                continue;
            int minW, natW, ignore;
            s.button->measure(Gtk::Orientation::HORIZONTAL, -1, minW, natW, ignore, ignore);
            const auto& d = s.group->Def();
            specs.push_back({d.groupIndex, d.left, s.group->FullWidth(), natW});
            shown.push_back(i);
        }
        const auto a = ArrangeGroups(specs, width, 0);
        GroupArrangement out;
        out.left.assign(slots_.size(), 0);
        out.collapsed.assign(slots_.size(), false);
        for (std::size_t k = 0; k < shown.size(); ++k) {
            out.order.push_back(shown[a.order[k]]);
            out.left[shown[k]] = a.left[k];
            out.collapsed[shown[k]] = a.collapsed[k];
        }
        return out;
    }

    // Hiding closes an open drop-down. The resize is needed because the natural width counts only
    // the shown groups.
    void SetHidden(std::size_t i, bool hidden)
    {
        auto& s = slots_.at(i);
        if (s.hidden == hidden)
            return;
        s.hidden = hidden;
        if (hidden)
            s.popover->popdown();
        queue_resize();
    }
    bool IsHidden(std::size_t i) const { return slots_.at(i).hidden; }
    // A width of -1 means no bound; measure_vfunc applies the bound only when it is 0 or more.
    void LimitWidth(int width)
    {
        if (limit_ == width)
            return;
        limit_ = width;
        queue_resize();
    }

    bool IsCollapsed(std::size_t i) const { return slots_.at(i).collapsed; }
    Gtk::MenuButton& Button(std::size_t i) { return *slots_.at(i).button; }
    std::vector<int> Lefts() const { return lefts_; }

protected:
    Gtk::SizeRequestMode get_request_mode_vfunc() const override { return Gtk::SizeRequestMode::CONSTANT_SIZE; }

    // The minimum width is 0 so the page can be squeezed, and squeezing makes Arrange collapse
    // groups. For example, shown groups 100 and 150 wide give nat = kFirstGroupLeft + 250 + 2 *
    // kGroupGap, which is then capped by limit_.
    void measure_vfunc(Gtk::Orientation o, int, int& min, int& nat, int& minBase, int& natBase) const override
    {
        minBase = natBase = -1;
        if (o == Gtk::Orientation::VERTICAL) {
            min = nat = Scaled(page_.def_.height, scale_);
            return;
        }
        // Narrower than its groups the page collapses them; the natural width shows them all.
        min = 0;
        nat = kFirstGroupLeft;
        for (const auto& s : slots_)
            if (!s.hidden)
                nat += s.group->FullWidth() + kGroupGap;
        if (limit_ >= 0)
            nat = std::min(nat, limit_);
    }

    // Each group is centred vertically and never taller than the page. For example, a page 100
    // high and a group 80 high give top = 10. A hidden slot that is still collapsed gets collapsed
    // false from Arrange, so it falls into the pending branch, and Apply brings its widget back
    // out of the pop-over.
    void size_allocate_vfunc(int width, int height, int) override
    {
        const auto a = Arrange(width);
        lefts_ = a.left;
        bool pending = false;
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            auto& s = slots_[i];
            const int groupHeight = std::min(height, Scaled(s.group->Def().height, scale_));
            const int top = std::max(0, (height - groupHeight) / 2);
            if (s.hidden && !s.collapsed) {
                s.button->set_child_visible(false);
                s.group->Widget().set_child_visible(false);
                continue;
            }
            // Only one idle is connected however many slots differ, and Apply handles them all
            // together.
            if (a.collapsed[i] != s.collapsed) {
                // Moving a group in or out of its drop-down waits until this allocation is over.
                pending = true;
                s.button->set_child_visible(false);
                if (!s.collapsed)
                    s.group->Widget().set_child_visible(false);
                continue;
            }
            if (s.collapsed) {
                s.button->set_child_visible(true);
                int minW, natW, ignore;
                s.button->measure(Gtk::Orientation::HORIZONTAL, -1, minW, natW, ignore, ignore);
                s.button->size_allocate(Gtk::Allocation(a.left[i], top, natW, groupHeight), -1);
            } else {
                s.button->set_child_visible(false);
                s.group->Widget().set_child_visible(true);
                s.group->Widget().size_allocate(Gtk::Allocation(a.left[i], top, s.group->FullWidth(), groupHeight), -1);
            }
        }
        // Returning false from the idle makes Apply run once per pending pass.
        if (pending && !idle_.connected())
            idle_ = Glib::signal_idle().connect([this] {
                Apply();
                return false;
            });
    }

private:
    // The arrangement is computed again at the current width, since the width may change before
    // the idle runs. Slots that already match are left alone. The queued allocation then finds
    // every slot matching and places it.
    void Apply()
    {
        const auto a = Arrange(get_width());
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            auto& s = slots_[i];
            if (a.collapsed[i] == s.collapsed)
                continue;
            s.collapsed = a.collapsed[i];
            if (s.collapsed) {
                s.group->Widget().unparent();
                // The widget may have been set out of view during the pass that deferred it, so it
                // is made visible before going into the pop-over.
                s.group->Widget().set_child_visible(true);
                s.popover->set_child(s.group->Widget());
            } else {
                // The pop-over is closed and emptied before the widget can take the View as its
                // parent again.
                s.popover->popdown();
                s.popover->unset_child();
                s.group->Widget().set_parent(*this);
            }
        }
        queue_allocate();
    }

    // When collapsed is true, the group's widget is the pop-over's child; otherwise it is the
    // View's child.
    struct Slot {
        RibbonGroup* group = nullptr;
        std::unique_ptr<Gtk::MenuButton> button;
        std::unique_ptr<Gtk::Popover> popover;
        bool collapsed = false;
        bool hidden = false;
    };
    RibbonPage& page_;
    double scale_;
    std::vector<Slot> slots_;
    // Left edges from the last allocation, by slot; hidden slots hold 0.
    std::vector<int> lefts_;
    int limit_ = -1;
    sigc::connection idle_;
};

// The groups must exist before the View, because the View's constructor reads page.groups_.
RibbonPage::RibbonPage(const RibbonPageDef& def, double scale) : Object(def.name), def_(def)
{
    for (const auto& g : def_.groups)
        groups_.push_back(std::make_unique<RibbonGroup>(g, scale));
    view_ = std::make_unique<View>(*this, scale);
}

// The View is destroyed here, while groups_ is still alive, so that its destructor can release the
// group widgets.
RibbonPage::~RibbonPage() { view_.reset(); }

Gtk::Widget& RibbonPage::Widget() { return *view_; }

// Linear search that returns the first group with the name, or nullptr if none has it.
RibbonGroup* RibbonPage::FindGroup(std::string_view name) const
{
    for (const auto& g : groups_)
        if (g->Name() == name)
            return g.get();
    return nullptr;
}

// Positions go to vector::at in the View, so a bad position throws std::out_of_range.
bool RibbonPage::IsCollapsed(std::size_t group) const { return view_->IsCollapsed(group); }
Gtk::MenuButton& RibbonPage::CollapsedButton(std::size_t group) { return view_->Button(group); }
std::vector<int> RibbonPage::GroupLefts() const { return view_->Lefts(); }
void RibbonPage::SetGroupVisible(std::size_t group, bool visible) { view_->SetHidden(group, !visible); }
bool RibbonPage::IsGroupVisible(std::size_t group) const { return !view_->IsHidden(group); }
void RibbonPage::LimitWidth(int width) { view_->LimitWidth(width); }

} // namespace platform
