#pragma once
// The ribbon: the window's title strip with the application button and quick-access toolbar,
// a row of tabs with the help button, and the page of the selected tab with its groups.
#include "ActionManager.h"
#include "Object.h"
#include "RibbonApplicationMenu.h"
#include "RibbonDef.h"
#include "RibbonPage.h"
#include "RibbonQuickAccessToolbar.h"
#include "RibbonTitleStrip.h"

#include <gtkmm/box.h>
#include <gtkmm/eventcontroller.h>
#include <gtkmm/button.h>
#include <gtkmm/popover.h>
#include <gtkmm/stack.h>
#include <sigc++/signal.h>

#include <functional>
#include <memory>
#include <vector>

namespace platform {

class RibbonCustomizeHost;
class RibbonKeyTips;

class Ribbon : public Object {
public:
    using Def = RibbonDef;
    // A show-hint request for a control with hint display on: the control, the command it shows
    // (none for the application button) and the hint text, which the hook may change or empty.
    // Returns whether the hook showed a tip of its own.
    using ShowHintHook = std::function<bool(Gtk::Widget& control, const Action* action, std::string& hintText)>;

    Ribbon(Form& form, const Def& def);
    ~Ribbon() override;

    void Loaded(Form& form) override;
    Object* FindOwned(std::string_view name) const override;

    const Def& GetDef() const { return def_; }
    ActionManager* Manager() const { return manager_; }
    Gtk::Widget& Widget() { return body_; }
    RibbonTitleStrip& TitleStrip() { return *titleStrip_; }
    RibbonApplicationMenuBar& ApplicationMenu() { return *appMenu_; }
    RibbonQuickAccessToolbar& QuickAccessToolbar() { return *qat_; }
    Gtk::Button& HelpButton() { return helpButton_; }

    // Tabs, in the order of their pages' indexes.
    int TabCount() const { return static_cast<int>(tabs_.size()); }
    int TabIndex() const { return selected_; }
    Gtk::Button& Tab(int index) { return *tabs_.at(index).button; }
    RibbonPage& Page(int index) { return *tabs_.at(index).page; }
    void SelectTab(int index);

    // Minimised, the ribbon keeps its title strip and tab row; a tab then shows its page as a
    // panel over the window until the ribbon loses the focus.
    void Minimise(bool minimise);
    bool IsMinimized() const { return minimized_; }
    bool IsPanelOpen() const { return panel_.get_visible(); }
    sigc::signal<void(bool)>& SignalMinimizedChanged() { return minimizedChanged_; }

    // In a window too small for it the ribbon keeps its title strip alone. The window's client
    // size decides; the ribbon follows it by itself.
    bool IsShrunk() const { return shrunk_; }
    void FitWindowSize(int width, int height);

    QuickAccessPosition ToolbarPosition() const { return toolbarPosition_; }
    void SetToolbarPosition(QuickAccessPosition position);

    void OpenApplicationMenu();

    // What the user changes for the run (the toolbar's menu, the context menu, the customize
    // window) and the key tips; there once the ribbon is loaded.
    RibbonCustomizeHost& Customizing() { return *customizing_; }
    RibbonKeyTips& KeyTips() { return *keyTips_; }

    // The application button is the one control with hint display on: once a hook is attached
    // (the screen-tips manager's), resting the pointer on it asks the hook. A hint text left over
    // shows as a plain tooltip; an empty one shows nothing.
    void SetAppButtonShowHint(ShowHintHook hook);
    bool AppButtonShowsHints() const;

private:
    struct TabEntry {
        RibbonPage* page;
        Gtk::Button* button;
    };
    void TabClicked(int index);
    void TabPressed(int index, int pressCount);
    void OpenPanel();
    void ClosePanel();
    void WatchWindow(Gtk::Window& window);

    Def def_;
    Form& form_;
    double scale_;
    ActionManager* manager_ = nullptr;
    NotifyEvent onHelpButtonClick_;

    std::unique_ptr<RibbonTitleStrip> titleStrip_;
    std::unique_ptr<RibbonApplicationMenuBar> appMenu_;
    std::unique_ptr<RibbonQuickAccessToolbar> qat_;
    std::vector<std::unique_ptr<RibbonPage>> pages_;

    Gtk::Box body_{Gtk::Orientation::VERTICAL, 0};
    Gtk::Box tabRow_{Gtk::Orientation::HORIZONTAL, 0};
    Gtk::Button helpButton_;
    Gtk::Box pageHost_{Gtk::Orientation::VERTICAL, 0};
    Gtk::Stack stack_;
    Gtk::Box belowBar_{Gtk::Orientation::HORIZONTAL, 0};
    Gtk::Popover panel_;
    std::vector<TabEntry> tabs_;

    int selected_ = -1;
    bool minimized_ = false;
    bool shrunk_ = false;
    bool skipNextClick_ = false;
    QuickAccessPosition toolbarPosition_ = QuickAccessPosition::Top;
    sigc::signal<void(bool)> minimizedChanged_;
    std::vector<sigc::connection> windowConnections_;
    ShowHintHook onAppButtonShowHint_;
    sigc::connection appButtonHint_;
    sigc::connection fitPending_;
    sigc::connection panelTimer_;
    std::unique_ptr<RibbonCustomizeHost> customizing_;
    std::unique_ptr<RibbonKeyTips> keyTips_;
};

} // namespace platform
