#pragma once
// The ribbon's keyboard: pressing and releasing Alt alone shows key tips on the application button
// and on the quick-access toolbar's buttons; typing a tip chooses its control, Esc, a click or any
// other key leaves. Alt with the application button's access key opens its menu. Keys that carry
// Ctrl, Super or the like always go on to the window's shortcuts, and while a menu is open the
// menu has the keys.
#include <gdkmm/enums.h>
#include <gtkmm/eventcontrollerkey.h>
#include <gtkmm/gestureclick.h>
#include <gtkmm/popover.h>
#include <sigc++/connection.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Form;
class Ribbon;

class RibbonKeyTips {
public:
    RibbonKeyTips(Ribbon& ribbon, Form& form);
    ~RibbonKeyTips();
    RibbonKeyTips(const RibbonKeyTips&) = delete;
    RibbonKeyTips& operator=(const RibbonKeyTips&) = delete;

    bool IsActive() const { return active_; }
    void Enter();
    void Leave();

    struct Tip {
        std::string text;
        Gtk::Widget* control;  // the control it chooses
        std::unique_ptr<Gtk::Popover> label;
    };
    // The tips on show, empty outside key-tip mode.
    const std::vector<Tip>& Tips() const { return tips_; }

private:
    bool KeyPressed(guint keyval, Gdk::ModifierType state);
    void KeyReleased(guint keyval);
    bool ForTheWindow() const;
    bool HandedBack();
    void Choose(Gtk::Widget& control);

    Ribbon& ribbon_;
    Form& form_;
    Glib::RefPtr<Gtk::EventControllerKey> keys_;
    Glib::RefPtr<Gtk::GestureClick> clicks_;
    sigc::connection activeChanged_;
    sigc::connection toolbarChanged_;
    bool active_ = false;
    std::string typed_;  // the keys typed so far of a tip of more than one key
    bool altAlone_ = false;  // Alt is down and nothing else happened since it went down
    struct SeenKey {
        guint32 time;
        guint keycode;
        bool press;
        bool operator==(const SeenKey&) const = default;
    };
    std::deque<SeenKey> seen_;  // the latest key events, to tell a key handed back from a new one
    std::vector<Tip> tips_;
};

} // namespace platform
