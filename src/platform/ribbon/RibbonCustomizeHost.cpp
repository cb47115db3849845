/*
 * Keeps the run's ribbon changes in step with the customize window and the quick-access toolbar.
 * The constructor builds the window and both menus, then hooks two signals: the window's open
 * state, which greys out the bars that take no drops, and the toolbar's change signal, which gives
 * each new toolbar button a drag source once. A dragged toolbar button ends in one of two ways:
 * dropped on the toolbar, the drop handler moves it; dropped on no target or accepted elsewhere as
 * a move, drag_end removes it on idle. Every signal connection is kept in connections_ and cut in
 * the destructor.
 */
#include "RibbonCustomizeHost.h"

#include "Form.h"
#include "Ribbon.h"
#include "RibbonContextMenu.h"
#include "RibbonGroupDropDown.h"
#include "RibbonQuickAccessMenu.h"
#include "RibbonStyle.h"

#include <gdkmm/contentprovider.h>
#include <glibmm/main.h>
#include <gtkmm/dragicon.h>
#include <gtkmm/dragsource.h>
#include <gtkmm/widgetpaintable.h>

#include <string_view>

namespace platform {

namespace {

// Caption shown for the toolbar on the "Toolbars" page in place of its component name.
constexpr const char* kQuickAccessToolbar = "Quick Access Toolbar";
// What a toolbar button carries while it is dragged: no command, so no bar adds a button for it.
constexpr std::string_view kToolbarButtonDrag = "toolbar-button";

// Key of the mark set on a toolbar button once it has a drag source, so WatchToolbarButtons, run
// on every toolbar change, never gives a button a second one.
const Glib::Quark& DraggableQuark()
{
    static const Glib::Quark quark("platform-ribbon-toolbar-drag");
    return quark;
}

} // namespace

RibbonCustomizeHost::RibbonCustomizeHost(Ribbon& ribbon, Form& form)
    : ribbon_(ribbon), form_(form), window_(*ribbon.Manager(), *this)
{
    // Both menus are made after window_, a member built in the initializer list, and both take
    // this host by reference.
    quickAccessMenu_ = std::make_unique<RibbonQuickAccessMenu>(ribbon, *this);
    contextMenu_ = std::make_unique<RibbonContextMenu>(ribbon, *this);

    auto& qat = ribbon_.QuickAccessToolbar();
    connections_.push_back(window_.SignalOpenChanged().connect([this](bool open) { OpenChanged(open); }));
    connections_.push_back(qat.SignalChanged().connect([this] { WatchToolbarButtons(); }));
    // Buttons present now are watched here; later ones are caught by the SignalChanged handler
    // above.
    WatchToolbarButtons();

    // A toolbar button dropped back onto the toolbar moves there.
    qat.SetOtherDrops([this](std::string_view text, double x) {
        // -1 when no button of this host is being dragged or the dragged one is no longer on the
        // toolbar, so any other drop is refused.
        const int from = PositionOf(dragged_);
        if (text != kToolbarButtonDrag || from < 0)
            return false;
        auto& bar = ribbon_.QuickAccessToolbar();
        int to = bar.DropPosition(x);
        // DropPosition counts slots with the dragged item still in place; when the slot lies after
        // it, taking it out shifts the slot left by one, e.g. from 0 to slot 3 gives 2.
        if (to > from)
            --to;
        bar.MoveItem(from, to);
        // Tells drag_end that this drop is a move, so the button is kept.
        droppedOnToolbar_ = true;
        return true;
    });
}

RibbonCustomizeHost::~RibbonCustomizeHost()
{
    // Cut first, so no window, toolbar, drag or idle handler reaches this host while it is torn
    // down.
    for (auto& c : connections_)
        c.disconnect();
    // The drop handler captures this, so the toolbar is left with an empty one.
    ribbon_.QuickAccessToolbar().SetOtherDrops({});
    contextMenu_.reset();
    quickAccessMenu_.reset();
    window_.Hide();
}

Gtk::Window& RibbonCustomizeHost::Owner() { return form_.Window(); }

void RibbonCustomizeHost::ShowCustomizeWindow() { window_.Show(); }

// Linear scan of every page's groups; the first group with that name wins, and page and index are
// written only on a match and only when given. The const_cast lets this const lookup call Ribbon's
// non-const page accessors.
RibbonGroup* RibbonCustomizeHost::FindGroup(const std::string& name, int* page, int* index) const
{
    auto& ribbon = const_cast<Ribbon&>(ribbon_);
    for (int p = 0; p < ribbon.TabCount(); ++p) {
        const auto& groups = ribbon.Page(p).Groups();
        for (std::size_t i = 0; i < groups.size(); ++i)
            if (groups[i]->Name() == name) {
                if (page)
                    *page = p;
                if (index)
                    *index = static_cast<int>(i);
                return groups[i].get();
            }
    }
    return nullptr;
}

std::vector<CustomizeBar> RibbonCustomizeHost::Bars()
{
    std::vector<CustomizeBar> bars;
    // One entry per bar name; the caption stays the name unless it is the toolbar's or a group's.
    for (const auto& name : ToolbarNames(ribbon_.Manager()->ActionBars(), ribbon_.ApplicationMenu().Name())) {
        CustomizeBar bar{name, name, BarVisible(name)};
        if (name == ribbon_.QuickAccessToolbar().Name())
            bar.caption = kQuickAccessToolbar;
        else if (auto* group = FindGroup(name))
            bar.caption = group->Caption();
        bars.push_back(bar);
    }
    return bars;
}

bool RibbonCustomizeHost::BarVisible(const std::string& bar) const
{
    auto& ribbon = const_cast<Ribbon&>(ribbon_);
    if (bar == ribbon.QuickAccessToolbar().Name())
        return ribbon.QuickAccessToolbar().Widget().get_visible();
    int page = 0, index = 0;
    if (FindGroup(bar, &page, &index))
        return ribbon.Page(page).IsGroupVisible(index);
    return false;
}

void RibbonCustomizeHost::SetBarVisible(const std::string& bar, bool visible)
{
    if (bar == ribbon_.QuickAccessToolbar().Name()) {
        ribbon_.QuickAccessToolbar().Widget().set_visible(visible);
        // A toolbar placed below the ribbon also hides or shows the bar that holds it.
        ShowBelowBar();
        return;
    }
    int page = 0, index = 0;
    // A name that is neither the toolbar nor a group is ignored.
    if (FindGroup(bar, &page, &index))
        ribbon_.Page(page).SetGroupVisible(index, visible);
}

void RibbonCustomizeHost::OpenChanged(bool open)
{
    // The bars that take no drops are disabled while the window is open.
    for (const auto& element : ribbon_.Manager()->ActionBars()) {
        // Only named bars that do not allow changes are greyed out.
        if (element.actionBar.empty() || element.changesAllowed)
            continue;
        if (element.actionBar == ribbon_.ApplicationMenu().Name()) {
            // An open application menu is closed as the window opens, and its button stays
            // insensitive until the window closes.
            if (open)
                ribbon_.ApplicationMenu().Popover().popdown();
            ribbon_.TitleStrip().ApplicationButton().set_sensitive(!open);
            continue;
        }
        int page = 0, index = 0;
        if (auto* group = FindGroup(element.actionBar, &page, &index)) {
            // Both the group and the page's collapsed button for that group, so neither form of it
            // can be used while customizing.
            group->Widget().set_sensitive(!open);
            ribbon_.Page(page).CollapsedButton(index).set_sensitive(!open);
        }
    }
}

// Pointer comparison against each toolbar slot; -1 for a button that has left the toolbar, which
// is how stale drags are caught.
int RibbonCustomizeHost::PositionOf(const Gtk::Widget* button) const
{
    const auto& qat = ribbon_.QuickAccessToolbar();
    for (int i = 0; i < qat.Count(); ++i)
        if (qat.ItemButton(i) == button)
            return i;
    return -1;
}

void RibbonCustomizeHost::WatchToolbarButtons()
{
    auto& qat = ribbon_.QuickAccessToolbar();
    for (int i = 0; i < qat.Count(); ++i) {
        Gtk::Button* button = qat.ItemButton(i);
        if (button->get_data(DraggableQuark()))
            continue;
        // Only whether the mark is set matters; its value is this host.
        button->set_data(DraggableQuark(), this);
        DragButton(*button);
    }
}

void RibbonCustomizeHost::DragButton(Gtk::Button& button)
{
    // Toolbar buttons can be dragged while the customize window is open: back onto the toolbar to
    // move them, anywhere else to remove them.
    auto source = Gtk::DragSource::create();
    source->set_actions(Gdk::DragAction::MOVE);
    Gtk::Widget* raw = &button;
    // While customizing, a press on a toolbar button starts a drag and nothing else: the button
    // is not clicked, and the title strip around the toolbar does not take the motion for a move
    // of the window.
    connections_.push_back(source->signal_begin().connect([this, s = source.get()](Gdk::EventSequence*) {
        // Claiming the sequence only while customizing leaves a press outside it to act as a plain
        // click.
        if (window_.IsOpen())
            s->set_state(Gtk::EventSequenceState::CLAIMED);
    }));
    connections_.push_back(source->signal_prepare().connect(
        [this, raw](double x, double y) -> Glib::RefPtr<Gdk::ContentProvider> {
            // Returning no content starts no drag: outside customizing, or for a button already
            // taken off the toolbar.
            if (!window_.IsOpen() || PositionOf(raw) < 0)
                return {};
            // The press point inside the button, used by drag_begin to hold the icon where the
            // pointer took it.
            dragHotspot_ = {static_cast<int>(x), static_cast<int>(y)};
            Glib::Value<Glib::ustring> value;
            value.init(Glib::Value<Glib::ustring>::value_type());
            // The fixed marker text the toolbar's drop handler checks before moving an item.
            value.set(std::string(kToolbarButtonDrag));
            return Gdk::ContentProvider::create(value);
        },
        false));
    connections_.push_back(source->signal_drag_begin().connect([this, raw](const Glib::RefPtr<Gdk::Drag>& drag) {
        dragged_ = raw;
        // Reset for each drag, so results of an earlier drag never carry over.
        droppedOnToolbar_ = droppedNowhere_ = false;
        // The button's picture, held where the pointer took it.
        Gtk::DragIcon::set_from_paintable(drag, Gtk::WidgetPaintable::create(*raw), dragHotspot_.first, dragHotspot_.second);
    }));
    connections_.push_back(source->signal_drag_cancel().connect(
        [this](const Glib::RefPtr<Gdk::Drag>&, Gdk::DragCancelReason reason) {
            // No widget took the drop; drag_end then removes the button.
            if (reason == Gdk::DragCancelReason::NO_TARGET)
                droppedNowhere_ = true;
            return false;
        },
        false));
    connections_.push_back(source->signal_drag_end().connect([this, raw](const Glib::RefPtr<Gdk::Drag>&, bool deleteData) {
        // Removed only if this button was the one dragged, it did not land on the toolbar, and it
        // either found no target or a target took it as a move (deleteData).
        const bool remove = dragged_ == raw && !droppedOnToolbar_ && (droppedNowhere_ || deleteData);
        // Cleared before the idle runs, so a later drop onto the toolbar finds no stale source.
        dragged_ = nullptr;
        if (!remove)
            return;
        // Not while the button's own drag is still being finished.
        connections_.push_back(Glib::signal_idle().connect([this, raw] {
            // The position is looked up again at idle time, since the toolbar may have changed,
            // and a button already gone is skipped.
            if (const int position = PositionOf(raw); position >= 0)
                RemoveFromToolbar(position);
            // One run only.
            return false;
        }));
    }));
    button.add_controller(source);
}

int RibbonCustomizeHost::ToolbarPositionOf(const Action& action) const
{
    const auto& qat = ribbon_.QuickAccessToolbar();
    for (int i = 0; i < qat.Count(); ++i)
        if (qat.ItemAction(i) == &action)
            return i;
    return -1;
}

int RibbonCustomizeHost::ToolbarPositionOf(const RibbonGroup& group) const
{
    const auto& qat = ribbon_.QuickAccessToolbar();
    for (int i = 0; i < qat.Count(); ++i)
        if (auto* dropDown = dynamic_cast<RibbonGroupDropDown*>(qat.ItemButton(i)); dropDown && &dropDown->Source() == &group)
            return i;
    return -1;
}

void RibbonCustomizeHost::AddToToolbar(Action& action)
{
    auto& qat = ribbon_.QuickAccessToolbar();
    // A button already there, shown or hidden, is made visible rather than added twice.
    if (const int position = ToolbarPositionOf(action); position >= 0)
        qat.SetItemVisible(position, true);
    else
        qat.AddItem(&action);
}

void RibbonCustomizeHost::AddToToolbar(RibbonGroup& group)
{
    auto& qat = ribbon_.QuickAccessToolbar();
    if (const int position = ToolbarPositionOf(group); position >= 0) {
        qat.SetItemVisible(position, true);
        return;
    }
    // The manager is the component named in the group's def; with no name set, an empty name is
    // looked up.
    auto* manager = form_.FindComponentAs<ActionManager>(group.Def().actionManager ? group.Def().actionManager : "");
    if (!manager)
        return;
    qat.AddButton(std::make_unique<RibbonGroupDropDown>(group, *manager, RibbonScale(form_.Window().get_display())));
}

void RibbonCustomizeHost::RemoveFromToolbar(int position)
{
    auto& qat = ribbon_.QuickAccessToolbar();
    // A position outside the toolbar's items is ignored.
    if (position >= 0 && position < qat.Count())
        qat.RemoveItem(position);
}

std::string RibbonCustomizeHost::ItemCaption(int position) const
{
    const auto& qat = ribbon_.QuickAccessToolbar();
    // The command's caption first, then a drop-down's group caption; any other button gives an
    // empty string.
    if (const Action* action = qat.ItemAction(position))
        return action->Caption();
    if (auto* dropDown = dynamic_cast<RibbonGroupDropDown*>(qat.ItemButton(position)))
        return dropDown->Source().Caption();
    return {};
}

void RibbonCustomizeHost::SetToolbarBelow(bool below)
{
    ribbon_.SetToolbarPosition(below ? QuickAccessPosition::Bottom : QuickAccessPosition::Top);
    // The bar below must follow the toolbar's visibility after a move.
    ShowBelowBar();
}

bool RibbonCustomizeHost::ToolbarBelow() const { return ribbon_.ToolbarPosition() == QuickAccessPosition::Bottom; }

void RibbonCustomizeHost::ShowBelowBar()
{
    // A hidden toolbar leaves no empty bar below the ribbon.
    auto& bar = ribbon_.QuickAccessToolbar().Widget();
    // Only when the toolbar sits below: its parent is the bar under the ribbon, which is shown
    // exactly when the toolbar is.
    if (ToolbarBelow())
        if (auto* below = bar.get_parent())
            below->set_visible(bar.get_visible());
}

} // namespace platform
