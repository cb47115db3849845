#pragma once
// The ribbon's customize window "Customize" for one action manager: a page "Toolbars" that hides
// and shows the manager's bars, and a page "Actions" that lists the manager's actions by category,
// each one a drag source for the quick-access toolbar. Not modal; built on first use, then kept
// and only hidden on close. Nothing it changes is saved.
#include "ActionManager.h"
#include "CustomizeCategories.h"

#include <gtkmm/listbox.h>
#include <gtkmm/window.h>
#include <sigc++/signal.h>

#include <memory>
#include <string>
#include <vector>

namespace platform {

// A bar as the "Toolbars" page lists it.
struct CustomizeBar {
    std::string name;     // the bar's component name, handed back to SetBarVisible
    std::string caption;  // the text beside its check box
    bool visible = true;
};

// What the window needs of the ribbon that opens it.
class CustomizeHost {
public:
    virtual ~CustomizeHost() = default;
    // The manager's bars other than the application menu, in stored order.
    virtual std::vector<CustomizeBar> Bars() = 0;
    virtual void SetBarVisible(const std::string& bar, bool visible) = 0;
    // The window the customize window stays above.
    virtual Gtk::Window& Owner() = 0;
};

class CustomizeWindow {
public:
    // Index of the pages in the window's notebook.
    enum Page { kToolbarsPage = 0, kActionsPage = 1 };

    // Builds nothing yet: the window is made by the first Show.
    CustomizeWindow(ActionManager& manager, CustomizeHost& host);
    ~CustomizeWindow();
    CustomizeWindow(const CustomizeWindow&) = delete;
    CustomizeWindow& operator=(const CustomizeWindow&) = delete;

    // Builds the window on first use (opening on "Actions"), reads the bars' states from the
    // host and presents it; later calls bring back the same window as the user left it.
    void Show();
    void Hide();
    bool IsOpen() const;
    // Reads the bars' visibility from the host again, e.g. after a bar was hidden elsewhere.
    void RefreshBars();

    // Null until the first Show.
    Gtk::Window* Window() { return window_.get(); }
    // Emitted with true when the window appears and false when it is closed or hidden.
    sigc::signal<void(bool)>& SignalOpenChanged() { return openChanged_; }

    // Selects a category by its position in the category list, and an action in the action list
    // by its name (empty: none); what a click on the rows does.
    void SelectCategory(int index);
    void SelectAction(const std::string& actionName);

private:
    struct Parts;

    void Build();
    void FillActions(int category);
    void ActionSelected(Gtk::ListBoxRow* row);
    Gtk::ListBoxRow* MakeActionRow(Action& action);

    ActionManager& manager_;
    CustomizeHost& host_;
    std::vector<ActionCategory> categories_;
    std::unique_ptr<Gtk::Window> window_;
    std::unique_ptr<Parts> parts_;
    bool refreshing_ = false;
    sigc::signal<void(bool)> openChanged_;
};

} // namespace platform
