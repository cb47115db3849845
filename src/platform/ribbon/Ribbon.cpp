#include "Ribbon.h"

#include "Accessible.h"
#include "CustomizeCategories.h"
#include "Exceptions.h"
#include "Form.h"
#include "RibbonCustomizeHost.h"
#include "RibbonKeyTips.h"
#include "RibbonStyle.h"

#include <gdkmm/surface.h>
#include <glibmm/main.h>
#include <gtkmm/eventcontrollerscroll.h>
#include <gtkmm/gestureclick.h>
#include <gtkmm/settings.h>
#include <gtkmm/tooltip.h>

#include <algorithm>

namespace platform {

namespace m = ribbon_metrics;

namespace {
constexpr const char* kHelp = "Help";
} // namespace

Ribbon::Ribbon(Form& form, const Def& def)
    : Object(def.name), def_(def), form_(form), scale_(RibbonScale(form.Window().get_display()))
{
    LoadRibbonStyle(form.Window().get_display());
    const std::string styleClass = StyleClass(def_.styleName);

    int pageHeight = 0;
    for (const auto& p : def_.pages)
        pageHeight = std::max(pageHeight, p.height);
    const int tabRowHeight = std::max(0, def_.height - m::kTitleStrip - pageHeight);

    titleStrip_ = std::make_unique<RibbonTitleStrip>(def_.caption, def_.applicationMenu.icon, def_.applicationMenu.iconSize,
                                                     Scaled(m::kTitleStrip, scale_));
    titleStrip_->Bar().add_css_class(styleClass);
    appMenu_ = std::make_unique<RibbonApplicationMenuBar>(def_.applicationMenu);
    appMenu_->Popover().add_css_class(styleClass);
    titleStrip_->ApplicationButton().set_popover(appMenu_->Popover());
    qat_ = std::make_unique<RibbonQuickAccessToolbar>(def_.quickAccessToolbar);
    titleStrip_->ToolbarSlot().append(qat_->Widget());

    body_.set_name(def_.name);
    body_.add_css_class("ribbon");
    body_.add_css_class(styleClass);

    tabRow_.add_css_class("ribbon-tab-row");
    tabRow_.set_size_request(-1, Scaled(tabRowHeight, scale_));
    body_.append(tabRow_);
    // The tabs in a box of their own: a tab list for screen readers, and one place in the tab row's
    // focus order, so that Tab goes through the tabs and then to the help button.
    auto* tabList = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, 0);
    SetAccessibleRole(*tabList, Gtk::Accessible::Role::TAB_LIST);
    SetAccessibleName(*tabList, def_.caption);
    tabRow_.append(*tabList);

    // Tabs in the order of their pages' indexes.
    std::vector<const RibbonPageDef*> order;
    for (const auto& p : def_.pages)
        order.push_back(&p);
    std::stable_sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->index < b->index; });
    for (const RibbonPageDef* p : order) {
        pages_.push_back(std::make_unique<RibbonPage>(*p, scale_));
        RibbonPage* page = pages_.back().get();
        page->Widget().add_css_class(styleClass);
        stack_.add(page->Widget(), p->name);

        auto* tab = Gtk::make_managed<Gtk::Button>(p->caption);
        tab->set_name(std::string(p->name) + ".Tab");
        tab->add_css_class("ribbon-tab");
        SetAccessibleRole(*tab, Gtk::Accessible::Role::TAB);
        // A click on a tab gives the ribbon the keyboard focus, as the mouse wheel on the tabs needs.
        tab->set_focus_on_click(true);
        const int index = static_cast<int>(tabs_.size());
        tab->signal_clicked().connect([this, index] { TabClicked(index); });
        auto presses = Gtk::GestureClick::create();
        presses->set_button(GDK_BUTTON_PRIMARY);
        presses->set_propagation_phase(Gtk::PropagationPhase::CAPTURE);
        presses->signal_pressed().connect([this, index](int n, double, double) { TabPressed(index, n); });
        tab->add_controller(presses);
        tabList->append(*tab);
        tabs_.push_back({page, tab});
    }

    auto* spacer = Gtk::make_managed<Gtk::Box>();
    spacer->set_hexpand(true);
    tabRow_.append(*spacer);
    helpButton_.set_name(std::string(def_.name) + ".HelpButton");
    helpButton_.set_label("?");
    helpButton_.add_css_class("ribbon-help-button");
    SetAccessibleName(helpButton_, kHelp);
    helpButton_.set_focus_on_click(false);
    helpButton_.set_valign(Gtk::Align::CENTER);
    helpButton_.set_visible(def_.showHelpButton);
    helpButton_.signal_clicked().connect([this] {
        if (onHelpButtonClick_)
            Guard([this] { onHelpButtonClick_(this); });
    });
    tabRow_.append(helpButton_);

    // The mouse wheel steps through the tabs while the keyboard focus is in the ribbon.
    auto wheel = Gtk::EventControllerScroll::create();
    wheel->set_flags(Gtk::EventControllerScroll::Flags::VERTICAL | Gtk::EventControllerScroll::Flags::DISCRETE);
    wheel->signal_scroll().connect(
        [this](double, double dy) {
            auto* window = dynamic_cast<Gtk::Window*>(body_.get_root());
            Gtk::Widget* focus = window ? window->get_focus() : nullptr;
            if (!focus || !focus->is_ancestor(body_) || dy == 0)
                return false;
            SelectTab(std::clamp(selected_ + (dy > 0 ? 1 : -1), 0, TabCount() - 1));
            return true;
        },
        false);
    body_.add_controller(wheel);

    stack_.set_transition_type(Gtk::StackTransitionType::NONE);
    stack_.set_hhomogeneous(false);
    pageHost_.add_css_class("ribbon-page-host");
    pageHost_.append(stack_);
    body_.append(pageHost_);

    belowBar_.add_css_class("ribbon-toolbar-below");
    belowBar_.set_visible(false);
    body_.append(belowBar_);

    panel_.add_css_class("ribbon-page-panel");
    panel_.add_css_class(styleClass);
    panel_.set_has_arrow(false);
    // The panel of a minimised ribbon hides itself when the user presses elsewhere or the window
    // loses the keyboard: GTK's own rule for pop-overs that hide automatically.
    panel_.set_autohide(true);
    panel_.set_position(Gtk::PositionType::BOTTOM);
    panel_.set_parent(tabRow_);

    if (def_.useCustomFrame)
        titleStrip_->Attach(form.Window());
    form.AddAligned(body_, def_.align);
    WatchWindow(form.Window());

    SetToolbarPosition(def_.quickAccessToolbar.position);
    // At start the first tab is selected, whatever the stored tab index.
    if (!tabs_.empty())
        SelectTab(0);
}

Ribbon::~Ribbon()
{
    // They hold on to the parts below.
    keyTips_.reset();
    customizing_.reset();
    appButtonHint_.disconnect();
    fitPending_.disconnect();
    for (auto& c : windowConnections_)
        c.disconnect();
    panelTimer_.disconnect();
    panel_.popdown();
    if (panel_.get_child() == &stack_)
        panel_.unset_child();
    else if (stack_.get_parent() == &pageHost_)
        pageHost_.remove(stack_);
    panel_.unparent();
    for (auto& p : pages_)
        stack_.remove(p->Widget());
    titleStrip_->ApplicationButton().unset_popover();
    if (auto* box = dynamic_cast<Gtk::Box*>(qat_->Widget().get_parent()))
        box->remove(qat_->Widget());
    titleStrip_->Detach();
    tabRow_.remove(helpButton_);
    body_.remove(tabRow_);
    body_.remove(pageHost_);
    body_.remove(belowBar_);
    if (auto* box = dynamic_cast<Gtk::Box*>(body_.get_parent()))
        box->remove(body_);
}

void Ribbon::Loaded(Form& form)
{
    manager_ = form.FindComponentAs<ActionManager>(def_.actionManager ? def_.actionManager : "");
    if (!manager_)
        throw Exception(std::string("Action manager of ") + Name() + " not found");
    if (def_.onHelpButtonClick)
        onHelpButtonClick_ = form.FindMethod(def_.onHelpButtonClick);

    // Only the quick-access toolbar takes commands from the customize window.
    AllowChangesOnly(manager_->ActionBars(), qat_->Name());

    std::vector<Action*> options;
    for (const char* name : def_.applicationMenu.optionItems) {
        auto* action = dynamic_cast<Action*>(form.FindComponent(name));
        if (!action)
            throw Exception(std::string("Action ") + name + " not found");
        options.push_back(action);
    }
    appMenu_->Build(*manager_, options);
    qat_->Build(*manager_);
    for (auto& page : pages_)
        for (auto& group : page->Groups()) {
            auto* manager = form.FindComponentAs<ActionManager>(group->Def().actionManager ? group->Def().actionManager : "");
            if (!manager)
                throw Exception(std::string("Action manager of ") + group->Name() + " not found");
            group->Build(*manager);
        }

    // No hints anywhere; the application button's come with the hook.
    NoTooltips(body_);
    NoTooltips(titleStrip_->Bar());
    NoTooltips(appMenu_->Popover());
    for (auto& page : pages_)
        NoTooltips(page->Widget());

    customizing_ = std::make_unique<RibbonCustomizeHost>(*this, form);
    keyTips_ = std::make_unique<RibbonKeyTips>(*this, form);

    // The ribbon stands as it is stored under every language; only captions that ask for it are
    // read right to left. Menus see to themselves as they open.
    KeepLeftToRight(titleStrip_->Bar());
    KeepLeftToRight(body_);
    qat_->SignalChanged().connect([this] { KeepLeftToRight(qat_->Widget()); });
}

void Ribbon::SetAppButtonShowHint(ShowHintHook hook)
{
    onAppButtonShowHint_ = std::move(hook);
    auto& appButton = titleStrip_->ApplicationButton();
    appButtonHint_.disconnect();
    appButton.set_has_tooltip(static_cast<bool>(onAppButtonShowHint_));
    if (!onAppButtonShowHint_)
        return;
    appButtonHint_ = appButton.signal_query_tooltip().connect(
        [this, &appButton](int, int, bool, const Glib::RefPtr<Gtk::Tooltip>& tooltip) {
            std::string hint;  // the button shows no command and has no hint of its own
            onAppButtonShowHint_(appButton, nullptr, hint);
            if (hint.empty())
                return false;
            tooltip->set_text(hint);
            return true;
        },
        false);
}

bool Ribbon::AppButtonShowsHints() const
{
    return titleStrip_->ApplicationButton().get_has_tooltip();
}

Object* Ribbon::FindOwned(std::string_view name) const
{
    if (appMenu_->Name() == name)
        return appMenu_.get();
    if (qat_->Name() == name)
        return qat_.get();
    for (const auto& p : pages_) {
        if (p->Name() == name)
            return p.get();
        if (auto* g = p->FindGroup(name))
            return g;
    }
    return nullptr;
}

void Ribbon::SelectTab(int index)
{
    if (index < 0 || index >= TabCount())
        return;
    for (int i = 0; i < TabCount(); ++i) {
        if (i == index)
            tabs_[i].button->add_css_class("selected");
        else
            tabs_[i].button->remove_css_class("selected");
        SetAccessibleSelected(*tabs_[i].button, i == index);
    }
    selected_ = index;
    stack_.set_visible_child(tabs_[index].page->Widget());
}

void Ribbon::TabPressed(int index, int pressCount)
{
    // The second press of a double click minimises or restores; its click only selects.
    if (pressCount == 2) {
        panelTimer_.disconnect();
        skipNextClick_ = true;
        SelectTab(index);
        Minimise(!minimized_);
    }
}

void Ribbon::TabClicked(int index)
{
    SelectTab(index);
    if (skipNextClick_) {
        skipNextClick_ = false;
        return;
    }
    if (!minimized_)
        return;
    // The panel waits until the click cannot become a double click: once open it takes the
    // pointer, and the second click would only close it again.
    panelTimer_.disconnect();
    const int doubleClick = Gtk::Settings::get_for_display(body_.get_display())->property_gtk_double_click_time();
    panelTimer_ = Glib::signal_timeout().connect(
        [this] {
            if (minimized_)
                OpenPanel();
            return false;
        },
        std::max(1, doubleClick));
}

void Ribbon::Minimise(bool minimise)
{
    if (minimized_ == minimise)
        return;
    minimized_ = minimise;
    panelTimer_.disconnect();
    if (minimise) {
        pageHost_.set_visible(false);
    } else {
        ClosePanel();
        if (panel_.get_child() == &stack_) {
            panel_.unset_child();
            pageHost_.append(stack_);
        }
        for (auto& page : pages_)
            page->LimitWidth(-1);
        pageHost_.set_visible(true);
    }
    minimizedChanged_.emit(minimise);
}

void Ribbon::OpenPanel()
{
    if (stack_.get_parent() == &pageHost_) {
        pageHost_.remove(stack_);
        panel_.set_child(stack_);
    }
    // The panel spans the tab row and no more: its page collapses groups as it would in place.
    const int width = tabRow_.get_width();
    for (auto& page : pages_)
        page->LimitWidth(width);
    int minWidth = 0, natWidth = 0, ignore = 0;
    panel_.measure(Gtk::Orientation::HORIZONTAL, -1, minWidth, natWidth, ignore, ignore);
    if (natWidth > width)
        for (auto& page : pages_)
            page->LimitWidth(std::max(0, 2 * width - natWidth));
    panel_.set_size_request(width, -1);
    panel_.set_pointing_to(Gdk::Rectangle(0, tabRow_.get_height(), std::max(1, width), 1));
    panel_.popup();
}

void Ribbon::ClosePanel() { panel_.popdown(); }

void Ribbon::WatchWindow(Gtk::Window& window)
{
    // Follow the window's size, for shrinking to the title strip: once the window has laid out its
    // new size, its content size is the client area.
    auto watchSurface = [this, &window] {
        if (auto surface = window.get_surface())
            windowConnections_.push_back(surface->signal_layout().connect([this, &window](int, int) {
                if (!fitPending_.connected())
                    fitPending_ = Glib::signal_idle().connect([this, &window] {
                        FitWindowSize(window.get_width(), window.get_height());
                        return false;
                    });
            }));
    };
    if (window.get_realized())
        watchSurface();
    else
        windowConnections_.push_back(window.signal_realize().connect(watchSurface));
}

void Ribbon::FitWindowSize(int width, int height)
{
    const bool shrink = height < Scaled(m::kShrinkHeight, scale_) || width < Scaled(m::kShrinkWidth, scale_);
    if (shrink == shrunk_)
        return;
    shrunk_ = shrink;
    if (shrink)
        ClosePanel();
    body_.set_visible(!shrink);
}

void Ribbon::SetToolbarPosition(QuickAccessPosition position)
{
    if (position == toolbarPosition_)
        return;
    toolbarPosition_ = position;
    auto& bar = qat_->Widget();
    if (auto* box = dynamic_cast<Gtk::Box*>(bar.get_parent()))
        box->remove(bar);
    if (position == QuickAccessPosition::Bottom)
        belowBar_.append(bar);
    else
        titleStrip_->ToolbarSlot().append(bar);
    belowBar_.set_visible(position == QuickAccessPosition::Bottom);
}

void Ribbon::OpenApplicationMenu() { titleStrip_->ApplicationButton().popup(); }

} // namespace platform
