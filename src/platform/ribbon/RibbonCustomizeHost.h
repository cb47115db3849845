#pragma once
// What the user changes on the ribbon for the run: buttons on the quick-access toolbar (commands
// and whole groups), its place above or below the ribbon, bars hidden or shown, and the customize
// window whose commands are dragged onto the toolbar. Nothing of it is kept after the run.
#include "CustomizeWindow.h"

#include <glibmm/refptr.h>
#include <sigc++/connection.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Gtk {
class Button;
}

namespace platform {

class Form;
class Ribbon;
class RibbonContextMenu;
class RibbonGroup;
class RibbonQuickAccessMenu;

class RibbonCustomizeHost : public CustomizeHost {
public:
    RibbonCustomizeHost(Ribbon& ribbon, Form& form);
    ~RibbonCustomizeHost() override;
    RibbonCustomizeHost(const RibbonCustomizeHost&) = delete;
    RibbonCustomizeHost& operator=(const RibbonCustomizeHost&) = delete;

    // The "Toolbars" page: the toolbar and the bound groups of the ribbon's manager.
    std::vector<CustomizeBar> Bars() override;
    void SetBarVisible(const std::string& bar, bool visible) override;
    Gtk::Window& Owner() override;
    bool BarVisible(const std::string& bar) const;

    // "More Commands..." and "Customize Quick Access Toolbar...": the window, built on first use.
    void ShowCustomizeWindow();
    CustomizeWindow& Customize() { return window_; }

    // Toolbar position of the button for this command or group, or -1.
    int ToolbarPositionOf(const Action& action) const;
    int ToolbarPositionOf(const RibbonGroup& group) const;
    // A picture-only button for the command at the toolbar's end; a hidden one is shown again.
    void AddToToolbar(Action& action);
    // A button that drops down the whole group, at the toolbar's end.
    void AddToToolbar(RibbonGroup& group);
    void RemoveFromToolbar(int position);
    // The caption a toolbar button stands for: its command's, or its group's.
    std::string ItemCaption(int position) const;

    void SetToolbarBelow(bool below);
    bool ToolbarBelow() const;

    RibbonQuickAccessMenu& QuickAccessMenu() { return *quickAccessMenu_; }
    RibbonContextMenu& ContextMenu() { return *contextMenu_; }

private:
    void OpenChanged(bool open);
    void WatchToolbarButtons();
    void DragButton(Gtk::Button& button);
    int PositionOf(const Gtk::Widget* button) const;
    RibbonGroup* FindGroup(const std::string& name, int* page = nullptr, int* index = nullptr) const;
    void ShowBelowBar();

    Ribbon& ribbon_;
    Form& form_;
    CustomizeWindow window_;
    std::unique_ptr<RibbonQuickAccessMenu> quickAccessMenu_;
    std::unique_ptr<RibbonContextMenu> contextMenu_;
    std::vector<sigc::connection> connections_;
    // A toolbar button being dragged, and whether it was dropped back onto the toolbar.
    Gtk::Widget* dragged_ = nullptr;
    bool droppedOnToolbar_ = false;
    bool droppedNowhere_ = false;
    std::pair<int, int> dragHotspot_;
};

} // namespace platform
