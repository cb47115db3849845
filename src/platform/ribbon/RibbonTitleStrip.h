#pragma once
// The ribbon's title strip, which is the window's title bar: the application button, the place
// of the quick-access toolbar, the title centred over the window, and the window's own buttons.
#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/headerbar.h>
#include <gtkmm/label.h>
#include <gtkmm/menubutton.h>
#include <gtkmm/window.h>

#include <string>

namespace platform {

class RibbonTitleStrip {
public:
    RibbonTitleStrip(const std::string& title, const char* iconName, int iconSize, int height);
    ~RibbonTitleStrip();
    RibbonTitleStrip(const RibbonTitleStrip&) = delete;
    RibbonTitleStrip& operator=(const RibbonTitleStrip&) = delete;

    // Makes the strip the window's title bar; the window keeps its own title for the taskbar.
    void Attach(Gtk::Window& window);
    void Detach();

    Gtk::HeaderBar& Bar() { return *bar_; }
    Gtk::MenuButton& ApplicationButton() { return *appButton_; }
    Gtk::Box& ToolbarSlot() { return *toolbarSlot_; }
    Gtk::Label& Title() { return *title_; }
    Gtk::Button& MinimizeButton() { return *minimize_; }
    Gtk::Button& MaximizeButton() { return *maximize_; }
    Gtk::Button& CloseButton() { return *close_; }

private:
    void ShowWindowState();

    Gtk::Window* window_ = nullptr;
    Gtk::HeaderBar* bar_;  // owned by the window once attached, by us before
    Gtk::MenuButton* appButton_;
    Gtk::Box* toolbarSlot_;
    Gtk::Label* title_;
    Gtk::Button* minimize_;
    Gtk::Button* maximize_;
    Gtk::Button* close_;
    sigc::connection maximized_;
};

} // namespace platform
