/*
 * Keeps a window's tab stops sorted by tab order and moves the focus among them from one key
 * controller on the window. Add inserts stops, FocusFirst picks the first usable one, and OnKey
 * turns Tab, Shift+Tab and, where a stop allows it, plain arrows into Move steps. Move and OnKey
 * both start from FocusedIndex, which also counts a focused child inside a stop.
 */
#include "TabOrder.h"

#include <gdk/gdkkeysyms.h>
#include <gtkmm/eventcontrollerkey.h>
#include <gtkmm/window.h>

#include <algorithm>

namespace platform {

TabOrder::TabOrder(Gtk::Window& window) : window_(window)
{
    // Capture phase: the form decides on these keys before the focused control sees them.
    auto keys = Gtk::EventControllerKey::create();
    keys->set_propagation_phase(Gtk::PropagationPhase::CAPTURE);
    keys->signal_key_pressed().connect(
        [this](guint keyval, guint, Gdk::ModifierType state) { return OnKey(keyval, state); }, false);
    window_.add_controller(keys);
}

void TabOrder::Add(Gtk::Widget& widget, int tabOrder, bool arrowsMoveFocus, bool keepsKeys)
{
    // Equal tab orders keep the order in which the layout lists the controls.
    auto at = std::upper_bound(stops_.begin(), stops_.end(), tabOrder,
                               [](int order, const Stop& s) { return order < s.tabOrder; });
    // Inserting order 2 into stops ordered 1, 2, 3 puts it before the 3 and after the existing 2.
    stops_.insert(at, Stop{&widget, tabOrder, arrowsMoveFocus, keepsKeys});
}

bool TabOrder::FocusFirst()
{
    for (auto& s : stops_)
        if (s.widget->get_sensitive() && s.widget->get_visible() && s.widget->get_focusable()) {
            window_.set_focus(*s.widget);
            return true;
        }
    return false;
}

int TabOrder::FocusedIndex() const
{
    Gtk::Widget* focus = window_.get_focus();
    // Stops are checked in order, so the first stop that is or contains the focus wins; no focus
    // at all gives -1.
    for (std::size_t i = 0; focus && i < stops_.size(); ++i)
        if (focus == stops_[i].widget || focus->is_ancestor(*stops_[i].widget))
            return static_cast<int>(i);
    return -1;
}

bool TabOrder::Move(int step)
{
    const int count = static_cast<int>(stops_.size());
    const int from = FocusedIndex();
    if (from < 0)
        return false;
    // At most count stops are tried, so when none can take the focus it stays put and false lets
    // the key go on.
    for (int n = 1; n <= count; ++n) {
        // The double modulo keeps negative steps in range: from index 0, step -1, 4 stops, (0 - 1)
        // % 4 is -1, and (-1 + 4) % 4 gives 3.
        Gtk::Widget& w = *stops_[((from + step * n) % count + count) % count].widget;
        if (w.get_sensitive() && w.get_visible() && w.get_focusable()) {
            // grab_focus marks the focus as moved by the keyboard, so its ring shows.
            w.grab_focus();
            return true;
        }
    }
    return false;
}

bool TabOrder::OnKey(unsigned keyval, Gdk::ModifierType state)
{
    // Only keys that reach a control of ours: the caption bar's buttons keep GTK's own handling.
    const int focused = FocusedIndex();
    if (focused < 0 || stops_[focused].keepsKeys)
        return false;
    const bool arrows = stops_[focused].arrows;
    const auto mods = state & (Gdk::ModifierType::SHIFT_MASK | Gdk::ModifierType::CONTROL_MASK |
                               Gdk::ModifierType::ALT_MASK | Gdk::ModifierType::SUPER_MASK);
    const bool shift = (mods & Gdk::ModifierType::SHIFT_MASK) == Gdk::ModifierType::SHIFT_MASK;
    const bool plain = mods == Gdk::ModifierType{};
    switch (keyval) {
    case GDK_KEY_Tab:
    case GDK_KEY_KP_Tab:
    case GDK_KEY_ISO_Left_Tab:
        // Tab with Ctrl, Alt or Super passes through; ISO_Left_Tab steps back with or without
        // Shift in the mask.
        if (mods != Gdk::ModifierType{} && mods != Gdk::ModifierType::SHIFT_MASK)
            return false;
        return Move(shift || keyval == GDK_KEY_ISO_Left_Tab ? -1 : 1);
    case GDK_KEY_Right:
    case GDK_KEY_Down:
    case GDK_KEY_KP_Right:
    case GDK_KEY_KP_Down:
        return arrows && plain && Move(1);
    case GDK_KEY_Left:
    case GDK_KEY_Up:
    case GDK_KEY_KP_Left:
    case GDK_KEY_KP_Up:
        return arrows && plain && Move(-1);
    default:
        return false;
    }
}

} // namespace platform
