#include "PushButton.h"

#include <gdk/gdkkeysyms.h>
#include <gtkmm/eventcontrollerfocus.h>
#include <gtkmm/eventcontrollerkey.h>

namespace platform {
namespace {
bool IsSpace(unsigned keyval) { return keyval == GDK_KEY_space || keyval == GDK_KEY_KP_Space; }
} // namespace

PushButton::PushButton()
{
    // Ahead of the button's own key binding, which clicks on every press, auto-repeat included.
    auto keys = Gtk::EventControllerKey::create();
    keys->set_propagation_phase(Gtk::PropagationPhase::CAPTURE);
    keys->signal_key_pressed().connect(
        [this](guint keyval, guint, Gdk::ModifierType state) { return KeyPressed(keyval, state); }, false);
    keys->signal_key_released().connect([this](guint keyval, guint, Gdk::ModifierType) { KeyReleased(keyval); });
    add_controller(keys);

    // Losing the focus while Space is down takes the press back without a click.
    auto focus = Gtk::EventControllerFocus::create();
    focus->signal_leave().connect([this] { EndSpacePress(false); });
    add_controller(focus);
}

bool PushButton::KeyPressed(unsigned keyval, Gdk::ModifierType state)
{
    if (!IsSpace(keyval))
        return false;
    // Repeats of a held Space do nothing more.
    if (spaceDown_)
        return true;
    const auto mods = state & (Gdk::ModifierType::SHIFT_MASK | Gdk::ModifierType::CONTROL_MASK |
                               Gdk::ModifierType::ALT_MASK | Gdk::ModifierType::SUPER_MASK);
    if (mods != Gdk::ModifierType{} || !is_sensitive())
        return false;
    spaceDown_ = true;
    set_state_flags(Gtk::StateFlags::ACTIVE, false);
    return true;
}

void PushButton::KeyReleased(unsigned keyval)
{
    if (IsSpace(keyval))
        EndSpacePress(true);
}

void PushButton::EndSpacePress(bool click)
{
    if (!spaceDown_)
        return;
    spaceDown_ = false;
    unset_state_flags(Gtk::StateFlags::ACTIVE);
    if (click && is_sensitive())
        g_signal_emit_by_name(gobj(), "clicked");
}

} // namespace platform
