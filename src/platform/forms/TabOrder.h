#pragma once
// Keyboard focus among a form's tab stops: Tab and Shift+Tab, and the arrow keys while a control
// that has no use for them (a push button) has the focus, move through the stops in tab order,
// wrapping at either end.
#include <gdkmm/enums.h>

#include <vector>

namespace Gtk {
class Widget;
class Window;
} // namespace Gtk

namespace platform {

class TabOrder {
public:
    explicit TabOrder(Gtk::Window& window);

    // A stop that keeps its keys (the web view moves through its page's links with Tab) only
    // takes part in the first focus and in moves from other stops.
    void Add(Gtk::Widget& widget, int tabOrder, bool arrowsMoveFocus, bool keepsKeys = false);
    // The first stop that can take the focus gets it; false when there is none.
    bool FocusFirst();
    // Moves the focus one stop on (step 1) or back (step -1) from the focused stop, wrapping.
    bool Move(int step);

private:
    bool OnKey(unsigned keyval, Gdk::ModifierType state);
    int FocusedIndex() const;

    struct Stop {
        Gtk::Widget* widget;
        int tabOrder;
        bool arrows;
        bool keepsKeys;
    };
    Gtk::Window& window_;
    std::vector<Stop> stops_;  // kept sorted by tab order
};

} // namespace platform
