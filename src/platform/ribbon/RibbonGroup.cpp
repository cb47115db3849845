/*
 * Lays out one ribbon group as a custom widget. View owns the buttons and the caption label,
 * measures every button to feed LayoutColumns, and places the buttons in the returned slots above
 * a caption strip along the bottom edge. RibbonGroup wraps a View, builds its buttons from the
 * manager's bar element bound to the group's name, and hands out the buttons and the column of
 * each. Def sizes are design pixels, scaled at each use, and the group's width is the largest of
 * its stored width, its columns' width and its caption's width.
 */
#include "RibbonGroup.h"

#include "Accessible.h"
#include "GroupArrangement.h"
#include "ImageList.h"
#include "RibbonButton.h"
#include "RibbonStyle.h"

#include <algorithm>

namespace platform {

namespace m = ribbon_metrics;

class RibbonGroup::View : public Gtk::Widget {
public:
    // def is the owning RibbonGroup's own copy, which outlives this view.
    View(const RibbonGroupDef& def, double scale) : def_(def), scale_(scale)
    {
        set_name(def.name);
        SetAccessibleRole(*this, Gtk::Accessible::Role::GROUP);
        SetAccessibleName(*this, def.caption);
        add_css_class("ribbon-group");
        set_overflow(Gtk::Overflow::HIDDEN);
        caption_.set_text(def.caption);
        caption_.add_css_class("ribbon-group-caption");
        caption_.set_ellipsize(Pango::EllipsizeMode::END);
        caption_.set_parent(*this);
        HookFocus();
    }
    // Children added with set_parent are detached here; the buttons themselves are then freed by
    // their unique_ptrs.
    ~View() override
    {
        for (auto& b : buttons_)
            b.button->unparent();
        caption_.unparent();
    }

    // designHeight is the button's least height in design pixels; the resize lets the group take
    // its new width.
    void Add(std::unique_ptr<Gtk::Button> button, int designHeight)
    {
        button->set_parent(*this);
        buttons_.push_back({std::move(button), designHeight});
        queue_resize();
    }

    ColumnLayout Layout() const
    {
        std::vector<ButtonSize> sizes;
        for (const auto& b : buttons_) {
            int minW, natW, minH, natH, ignore;
            b.button->measure(Gtk::Orientation::HORIZONTAL, -1, minW, natW, ignore, ignore);
            b.button->measure(Gtk::Orientation::VERTICAL, -1, minH, natH, ignore, ignore);
            // Natural width, and the larger of the measured minimum height and the scaled design
            // height.
            sizes.push_back({natW, std::max(minH, Scaled(b.designHeight, scale_))});
        }
        // Places come back in button order, so places[i] belongs to buttons_[i].
        return LayoutColumns(sizes, ContentHeight(), def_.rows, Scaled(m::kColumnGap, scale_));
    }

    int Width() const
    {
        int minW, natW, ignore;
        caption_.measure(Gtk::Orientation::HORIZONTAL, -1, minW, natW, ignore, ignore);
        const int pad = 2 * Scaled(m::kGroupSidePad, scale_);
        // The stored width is taken as is; the column width and the caption width each add padding
        // on both sides.
        return std::max({Scaled(def_.width, scale_), Layout().width + pad, natW + pad});
    }

    std::vector<std::unique_ptr<Gtk::Button>>::size_type Count() const { return buttons_.size(); }
    Gtk::Button* Button(std::size_t i) const { return buttons_[i].button.get(); }

protected:
    // Width does not depend on height, so one measurement per orientation is enough.
    Gtk::SizeRequestMode get_request_mode_vfunc() const override { return Gtk::SizeRequestMode::CONSTANT_SIZE; }

    void measure_vfunc(Gtk::Orientation o, int, int& min, int& nat, int& minBase, int& natBase) const override
    {
        // Both sizes are fixed regardless of the offered size: width from Width(), height the
        // stored design height scaled.
        min = nat = o == Gtk::Orientation::HORIZONTAL ? Width() : Scaled(def_.height, scale_);
        minBase = natBase = -1;
    }

    void size_allocate_vfunc(int width, int height, int) override
    {
        const auto layout = Layout();
        const int x0 = Scaled(m::kGroupSidePad, scale_), y0 = Scaled(m::kGroupTopPad, scale_);
        // Each button gets exactly the width and height Layout measured, so the slots it computed
        // fit.
        for (std::size_t i = 0; i < buttons_.size(); ++i) {
            const auto& p = layout.places[i];
            int minW, natW, minH, natH, ignore;
            buttons_[i].button->measure(Gtk::Orientation::HORIZONTAL, -1, minW, natW, ignore, ignore);
            buttons_[i].button->measure(Gtk::Orientation::VERTICAL, -1, minH, natH, ignore, ignore);
            const int h = std::max(minH, Scaled(buttons_[i].designHeight, scale_));
            buttons_[i].button->size_allocate(Gtk::Allocation(x0 + p.x, y0 + p.y, natW, h), -1);
        }
        const int strip = Scaled(m::kCaptionStrip, scale_);
        int minH, natH, ignore;
        caption_.measure(Gtk::Orientation::VERTICAL, width, minH, natH, ignore, ignore);
        // The caption takes the full width at the bottom, as tall as the strip or the label's
        // least height, whichever is larger.
        caption_.size_allocate(Gtk::Allocation(0, height - std::max(strip, minH), width, std::max(strip, minH)), -1);
    }

private:
    // Tab goes down each column, then on to the next, as the buttons are stored; the toolkit's own
    // order would read across the columns row by row. gtkmm offers no focus virtual, so the class's
    // one is replaced; widgets of other classes that share it keep the toolkit's own.
    void HookFocus()
    {
        auto* klass = GTK_WIDGET_GET_CLASS(gobj());
        // The class table is shared by every instance; without this guard a second view would save
        // Focus itself as the parent handler and recurse.
        if (klass->focus == &Focus)
            return;
        parentFocus_ = klass->focus;
        klass->focus = &Focus;
    }
    static gboolean Focus(GtkWidget* widget, GtkDirectionType direction)
    {
        auto* view = dynamic_cast<View*>(Glib::wrap(widget));
        const bool forward = direction == GTK_DIR_TAB_FORWARD;
        // Other directions, and widgets sharing the class that are not views, go to the saved
        // handler.
        if (!view || (!forward && direction != GTK_DIR_TAB_BACKWARD))
            return parentFocus_(widget, direction);
        const auto& buttons = view->buttons_;
        const int count = static_cast<int>(buttons.size());
        // Starting just outside the list makes the search begin at the first or last button when
        // focus is not yet inside.
        int at = forward ? -1 : count;
        for (int i = 0; i < count; ++i)
            if (buttons[i].button.get() == view->get_focus_child())
                at = i;
        // E.g. three buttons, focus on the second, Tab: only the third is tried; if it refuses,
        // false lets focus leave the group.
        for (int i = at + (forward ? 1 : -1); i >= 0 && i < count; i += forward ? 1 : -1)
            if (buttons[i].button->child_focus(static_cast<Gtk::DirectionType>(direction)))
                return true;
        return false;
    }
    static inline gboolean (*parentFocus_)(GtkWidget*, GtkDirectionType) = nullptr;

    int ContentHeight() const
    {
        // Subtraction happens in design pixels, before scaling.
        return Scaled(def_.height - m::kCaptionStrip - m::kGroupTopPad, scale_);
    }

    struct Entry {
        std::unique_ptr<Gtk::Button> button;
        int designHeight;
    };
    const RibbonGroupDef& def_;
    double scale_;
    Gtk::Label caption_;
    std::vector<Entry> buttons_;
};

// view_ is declared after def_, so the view is built from this group's copy, not from the caller's
// def.
RibbonGroup::RibbonGroup(const RibbonGroupDef& def, double scale)
    : Object(def.name), def_(def), view_(std::make_unique<View>(def_, scale))
{
}

RibbonGroup::~RibbonGroup() = default;

Gtk::Widget& RibbonGroup::Widget() { return *view_; }

void RibbonGroup::Build(ActionManager& manager)
{
    const ActionBarElement* element = manager.BarElement(def_.name);
    // With no element bound to the group's name, the group stays empty.
    if (!element)
        return;
    // A bar is drawn in its manager's style: small silver buttons, or plain toolbar buttons.
    const bool silver = StyleClass(manager.StyleName()) == "ribbon-silver";
    view_->add_css_class(StyleClass(manager.StyleName()));
    for (const auto& item : element->items) {
        // Entries without an action get no button.
        if (!item.action)
            continue;
        ImageList* images = item.action->Manager().Images();
        RibbonButtonSpec spec = SpecFor(item, images);
        spec.kind = silver ? RibbonButtonKind::Silver : RibbonButtonKind::Plain;
        spec.checkBox = item.style == CommandStyle::CheckBox;
        // Right to left only when the group asks for it and the toolkit's default direction is
        // RTL.
        spec.rightToLeft = def_.biDiMode == BiDiMode::RightToLeft &&
                           Gtk::Widget::get_default_direction() == Gtk::TextDirection::RTL;
        auto button = MakeRibbonButton(spec);
        // Silver buttons share one fixed height; plain ones are as tall as their picture plus
        // padding.
        const int design = silver ? ribbon_metrics::kSmallButton : spec.pictureSize + ribbon_metrics::kPlainButtonPad;
        view_->Add(std::move(button), design);
    }
}

int RibbonGroup::FullWidth() const { return view_->Width(); }

std::vector<Gtk::Button*> RibbonGroup::Buttons() const
{
    std::vector<Gtk::Button*> out;
    for (std::size_t i = 0; i < view_->Count(); ++i)
        out.push_back(view_->Button(i));
    return out;
}

std::vector<int> RibbonGroup::ButtonColumns() const
{
    std::vector<int> out;
    // Runs the full layout again, so columns match the current button sizes.
    for (const auto& p : view_->Layout().places)
        out.push_back(p.column);
    return out;
}

} // namespace platform
