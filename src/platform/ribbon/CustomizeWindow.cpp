/*
 * Builds and runs the customize window. Show calls Build once, which copies the manager's
 * categories and creates a notebook with a page of bar check boxes and a page of category and
 * action lists. Selecting a category row calls FillActions, which rebuilds the action rows through
 * MakeActionRow. Selecting an action row calls ActionSelected to show its hint. Parts holds the
 * widget pointers and selection state these handlers share, and refreshing_ stops RefreshBars' own
 * check changes from going back to the host.
 */
#include "CustomizeWindow.h"

#include "Accessible.h"
#include "ImageList.h"

#include <gdk/gdkkeysyms.h>
#include <gtkmm/box.h>
#include <gtkmm/checkbutton.h>
#include <gtkmm/dragicon.h>
#include <gtkmm/dragsource.h>
#include <gtkmm/frame.h>
#include <gtkmm/image.h>
#include <gtkmm/label.h>
#include <gtkmm/notebook.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/shortcutcontroller.h>

namespace platform {

namespace {

constexpr int kSpacing = 6;

Gtk::Label* Heading(const char* text, Gtk::Widget& mnemonicFor)
{
    // The final true makes an underscore in the text a mnemonic, so Alt plus that letter focuses
    // mnemonicFor.
    auto* label = Gtk::make_managed<Gtk::Label>(text, Gtk::Align::START, Gtk::Align::CENTER, true);
    label->set_mnemonic_widget(mnemonicFor);
    return label;
}

Gtk::ScrolledWindow* Scrolled(Gtk::Widget& child)
{
    auto* scrolled = Gtk::make_managed<Gtk::ScrolledWindow>();
    // There is no horizontal scrollbar. The child scrolls only vertically, and only when it is
    // taller than the space.
    scrolled->set_policy(Gtk::PolicyType::NEVER, Gtk::PolicyType::AUTOMATIC);
    scrolled->set_has_frame(true);
    scrolled->set_vexpand(true);
    scrolled->set_child(child);
    return scrolled;
}

// A picture of the manager's list; none for -1, and none if the list cannot draw it.
Glib::RefPtr<Gdk::Texture> Picture(const ImageList* images, int index)
{
    if (!images || index < 0)
        return {};
    // ImageList::Get may throw Glib::Error. The row then shows an empty picture instead of
    // propagating the error.
    try {
        return images->Get(index);
    } catch (const Glib::Error&) {
        return {};
    }
}

} // namespace

// The widgets here are managed, so their parents own them and these are non-owning pointers.
struct CustomizeWindow::Parts {
    Gtk::Notebook* pages = nullptr;
    Gtk::ListBox* bars = nullptr;
    Gtk::ListBox* categories = nullptr;
    Gtk::ListBox* actions = nullptr;
    Gtk::Label* description = nullptr;
    // Each bar name is paired with its check box so RefreshBars can match the host's bars by name.
    std::vector<std::pair<std::string, Gtk::CheckButton*>> barChecks;
    std::vector<Action*> shownActions;  // the rows of the action list, in order
    // Index of the category whose actions are listed. It starts at -1, so the first selection
    // always fills the list.
    int shownCategory = -1;
    int keptCategory = -1;  // the selections while the other page is in view
    std::string keptAction;
    // The row-selected connections, which the destructor cuts before the window goes.
    std::vector<sigc::connection> selections;
};

CustomizeWindow::CustomizeWindow(ActionManager& manager, CustomizeHost& host) : manager_(manager), host_(host) {}

CustomizeWindow::~CustomizeWindow()
{
    // Tearing the lists down selects nothing, row by row: nobody may answer that any more.
    if (parts_)
        for (auto& c : parts_->selections)
            c.disconnect();
    // The reset is explicit because members die in reverse order, and parts_ would otherwise go
    // before the window whose handlers point into it.
    window_.reset();
}

void CustomizeWindow::Show()
{
    if (!window_)
        Build();
    // This runs on every Show, so the check boxes follow bar changes made while the window was
    // hidden.
    RefreshBars();
    window_->present();
}

void CustomizeWindow::Hide()
{
    if (window_)
        window_->set_visible(false);
}

// window_ alone is not enough, since a closed window is kept and only hidden.
bool CustomizeWindow::IsOpen() const { return window_ && window_->get_visible(); }

void CustomizeWindow::Build()
{
    // The categories are copied only here, because Build runs once.
    categories_ = ActionCategories(manager_);
    parts_ = std::make_unique<Parts>();
    auto& p = *parts_;

    window_ = std::make_unique<Gtk::Window>();
    auto& w = *window_;
    w.set_name("Customize");
    w.set_title("Customize");
    w.set_transient_for(host_.Owner());
    w.set_modal(false);
    // Closing only hides the window, so it keeps its selections for the next Show.
    w.set_hide_on_close(true);
    w.set_default_size(420, 530);
    // This fires on every visibility change, whether it comes from Show, Hide or the close button.
    w.property_visible().signal_changed().connect([this] { openChanged_.emit(window_->get_visible()); });

    // Esc closes, as in any dialog.
    auto keys = Gtk::ShortcutController::create();
    // window.close is the action GTK gives each window. Together with hide-on-close, Escape only
    // hides.
    keys->add_shortcut(Gtk::Shortcut::create(Gtk::KeyvalTrigger::create(GDK_KEY_Escape),
                                             Gtk::NamedAction::create("window.close")));
    w.add_controller(keys);

    p.pages = Gtk::make_managed<Gtk::Notebook>();
    p.pages->set_name("Pages");
    p.pages->set_margin(kSpacing);
    w.set_child(*p.pages);

    // "Toolbars": one check box per bar.
    p.bars = Gtk::make_managed<Gtk::ListBox>();
    p.bars->set_name("Toolbars");
    // The rows are not selectable; only the check boxes inside them react.
    p.bars->set_selection_mode(Gtk::SelectionMode::NONE);
    auto* toolbarsPage = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::VERTICAL, kSpacing);
    toolbarsPage->set_margin(kSpacing * 2);
    toolbarsPage->append(*Scrolled(*p.bars));
    for (const auto& bar : host_.Bars()) {
        auto* check = Gtk::make_managed<Gtk::CheckButton>(bar.caption);
        check->set_name(bar.name);
        check->signal_toggled().connect([this, check, name = bar.name] {
            // Toggles caused by RefreshBars are ignored, so reading state from the host does not
            // write it back.
            if (!refreshing_)
                host_.SetBarVisible(name, check->get_active());
        });
        p.bars->append(*check);
        // append wraps the check box in a ListBoxRow, which gets the caption as its accessible
        // name.
        if (auto* row = check->get_parent())
            SetAccessibleName(*row, bar.caption);
        p.barChecks.emplace_back(bar.name, check);
    }
    p.pages->append_page(*toolbarsPage, "Toolbars");

    // "Actions": categories beside their actions, the description below.
    p.categories = Gtk::make_managed<Gtk::ListBox>();
    p.categories->set_name("Categories");
    // Row i of this list stands for categories_[i], which FillActions relies on.
    for (const auto& c : categories_) {
        auto* label = Gtk::make_managed<Gtk::Label>(c.name, Gtk::Align::START);
        label->set_margin(3);
        p.categories->append(*label);
        if (auto* row = label->get_parent())
            SetAccessibleName(*row, c.name);
    }
    p.selections.push_back(p.categories->signal_row_selected().connect([this](Gtk::ListBoxRow* row) {
        // A null row comes from unselecting. It is ignored, so the action list stays as it was.
        if (row)
            FillActions(row->get_index());
    }));

    p.actions = Gtk::make_managed<Gtk::ListBox>();
    p.actions->set_name("Actions");
    // Null rows also reach ActionSelected, which then clears the description.
    p.selections.push_back(
        p.actions->signal_row_selected().connect([this](Gtk::ListBoxRow* row) { ActionSelected(row); }));

    auto* categoryColumn = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::VERTICAL, kSpacing / 2);
    categoryColumn->append(*Heading("C_ategories:", *p.categories));
    categoryColumn->append(*Scrolled(*p.categories));
    auto* actionColumn = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::VERTICAL, kSpacing / 2);
    actionColumn->append(*Heading("Ac_tions:", *p.actions));
    actionColumn->append(*Scrolled(*p.actions));
    categoryColumn->set_hexpand(true);
    actionColumn->set_hexpand(true);
    auto* columns = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, kSpacing * 2);
    // The columns are homogeneous, so they share the width equally.
    columns->set_homogeneous(true);
    columns->set_vexpand(true);
    columns->append(*categoryColumn);
    columns->append(*actionColumn);

    p.description = Gtk::make_managed<Gtk::Label>("", Gtk::Align::START, Gtk::Align::START);
    p.description->set_name("DescriptionText");
    p.description->set_wrap(true);
    p.description->set_xalign(0);
    p.description->set_lines(3);
    // The height request keeps the frame from collapsing while the hint is empty.
    p.description->set_size_request(-1, 48);
    p.description->set_margin(kSpacing);
    auto* descriptionFrame = Gtk::make_managed<Gtk::Frame>("Description");
    descriptionFrame->set_name("Description");
    descriptionFrame->set_child(*p.description);

    auto* actionsPage = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::VERTICAL, kSpacing * 2);
    actionsPage->set_margin(kSpacing * 2);
    actionsPage->append(*columns);
    actionsPage->append(*descriptionFrame);
    p.pages->append_page(*actionsPage, "Actions");

    // The notebook's tabs are read out by their captions, not by their role.
    for (Gtk::Widget* page : {static_cast<Gtk::Widget*>(toolbarsPage), static_cast<Gtk::Widget*>(actionsPage)})
        if (auto* label = p.pages->get_tab_label(*page); label && label->get_parent()) {
            // The tab label's parent is named with the page caption, and that widget's parent with
            // the window title.
            SetAccessibleName(*label->get_parent(), p.pages->get_tab_label_text(*page));
            if (auto* tabs = label->get_parent()->get_parent())
                SetAccessibleName(*tabs, w.get_title());
        }
    p.pages->set_current_page(kActionsPage);
    // This fills the action list at once. With no actions at all, row 0 is "(All Actions)".
    SelectCategory(0);

    // GTK hands the focus to the page coming into view by stepping into it, which moves a list's
    // cursor, and with it the selection, one row on. The page comes back as it was left.
    p.pages->signal_switch_page().connect([this](Gtk::Widget*, guint page) {
        if (page != kActionsPage)
            return;
        auto& p = *parts_;
        auto* category = p.categories->get_selected_row();
        auto* action = p.actions->get_selected_row();
        p.keptCategory = category ? category->get_index() : -1;
        // The action is saved by its row name, which MakeActionRow sets to the action's name.
        p.keptAction = action ? std::string(action->get_name()) : std::string();
    }, false);
    p.pages->signal_switch_page().connect([this](Gtk::Widget*, guint page) {
        auto& p = *parts_;
        // A negative keptCategory means nothing was selected, and the lists are left as they are.
        if (page != kActionsPage || p.keptCategory < 0)
            return;
        SelectCategory(p.keptCategory);
        // If the category moved, selecting it back refills the list, and SelectAction then finds
        // the action by name. An empty name unselects.
        SelectAction(p.keptAction);
    }, true);
}

void CustomizeWindow::RefreshBars()
{
    if (!parts_)
        return;
    // refreshing_ brackets the loop, so the toggled handlers do not call SetBarVisible.
    refreshing_ = true;
    const auto bars = host_.Bars();
    // Checks are made only in Build. A bar the host no longer reports keeps its last state, and a
    // new bar gets no row.
    for (auto& [name, check] : parts_->barChecks)
        for (const auto& bar : bars)
            if (bar.name == name)
                check->set_active(bar.visible);
    refreshing_ = false;
}

void CustomizeWindow::SelectCategory(int index)
{
    if (!parts_)
        return;
    // An index out of range gives no row, and nothing is selected.
    if (auto* row = parts_->categories->get_row_at_index(index))
        parts_->categories->select_row(*row);
}

void CustomizeWindow::SelectAction(const std::string& actionName)
{
    if (!parts_)
        return;
    const auto& shown = parts_->shownActions;
    // shownActions runs parallel to the rows, so the index of a match is the row index. The first
    // match wins when names repeat.
    for (size_t i = 0; i < shown.size(); ++i)
        if (shown[i]->Name() == actionName) {
            parts_->actions->select_row(*parts_->actions->get_row_at_index(static_cast<int>(i)));
            return;
        }
    // No match, an empty name included, clears the selection and so, through ActionSelected, the
    // description.
    parts_->actions->unselect_all();
}

void CustomizeWindow::FillActions(int category)
{
    auto& p = *parts_;
    // Selecting the category shown again keeps the action selected in it.
    if (category == p.shownCategory)
        return;
    p.shownCategory = category;
    // Unselecting first clears the description through ActionSelected before the rows go.
    p.actions->unselect_all();
    // Rows are removed from the front until none remain.
    while (auto* row = p.actions->get_row_at_index(0))
        p.actions->remove(*row);
    p.shownActions.clear();
    // A category out of range leaves the list empty but still recorded as shown.
    if (category < 0 || category >= static_cast<int>(categories_.size()))
        return;
    for (Action* a : categories_[category].actions) {
        p.actions->append(*MakeActionRow(*a));
        p.shownActions.push_back(a);
    }
}

// A picture and a caption, as the action list shows an action.
Gtk::Box* ActionView(const Action& action, const ImageList* images)
{
    auto* picture = Gtk::make_managed<Gtk::Image>();
    // Without an image list the picture still takes 16 px, so captions stay aligned.
    picture->set_pixel_size(images ? images->Size() : 16);
    // An empty texture, for index -1 or a list that fails, leaves the picture blank.
    if (auto texture = Picture(images, action.ImageIndex()))
        picture->set(texture);
    auto* box = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, kSpacing);
    box->set_margin(3);
    box->append(*picture);
    box->append(*Gtk::make_managed<Gtk::Label>(action.Caption(), Gtk::Align::START));
    return box;
}

Gtk::ListBoxRow* CustomizeWindow::MakeActionRow(Action& action)
{
    auto* row = Gtk::make_managed<Gtk::ListBoxRow>();
    // The row name is the action's name, which the page-switch handlers read back for
    // SelectAction.
    row->set_name(action.Name());
    row->set_child(*ActionView(action, manager_.Images()));
    SetAccessibleName(*row, action.Caption());

    // A row carries its action to a bar that takes it: the quick-access toolbar. The icon shows the
    // row on the list's background, held where the pointer took it.
    auto drag = Gtk::DragSource::create();
    // With COPY, the action stays in the list and the drop target receives its name string.
    drag->set_actions(Gdk::DragAction::COPY);
    Glib::Value<Glib::ustring> value;
    value.init(Glib::Value<Glib::ustring>::value_type());
    // The payload comes from ActionDragValue, and a drop target can parse it back with
    // ActionNameFromDragValue.
    value.set(ActionDragValue(action));
    // Shared by both handlers: prepare records where in the row the pointer took hold, and
    // drag-begin uses that point as the hotspot.
    auto hotspot = std::make_shared<std::pair<int, int>>();
    drag->signal_prepare().connect(
        [hotspot, content = Gdk::ContentProvider::create(value)](double x, double y) {
            *hotspot = {static_cast<int>(x), static_cast<int>(y)};
            return content;
        },
        false);
    // The action is captured by reference, so it must outlive the row.
    drag->signal_drag_begin().connect([this, &action, hotspot](const Glib::RefPtr<Gdk::Drag>& d) {
        auto* icon = ActionView(action, manager_.Images());
        icon->add_css_class("view");
        Gtk::DragIcon::get_for_drag(d)->set_child(*icon);
        d->set_hotspot(hotspot->first, hotspot->second);
    });
    row->add_controller(drag);
    return row;
}

void CustomizeWindow::ActionSelected(Gtk::ListBoxRow* row)
{
    auto& p = *parts_;
    const Action* action = nullptr;
    // The index is checked against shownActions, and the description is left empty for any row
    // outside it.
    if (row && row->get_index() >= 0 && row->get_index() < static_cast<int>(p.shownActions.size()))
        action = p.shownActions[row->get_index()];
    p.description->set_text(ActionDescription(action));
}

} // namespace platform
