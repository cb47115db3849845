#include "RibbonKeyTips.h"

#include "Form.h"
#include "Ribbon.h"

#include <gdk/gdkkeysyms.h>
#include <glib.h>

#include <algorithm>
#include <gtkmm/label.h>

namespace platform {

namespace {

using Mod = Gdk::ModifierType;

bool IsAlt(guint keyval)
{
    return keyval == GDK_KEY_Alt_L || keyval == GDK_KEY_Alt_R || keyval == GDK_KEY_Meta_L || keyval == GDK_KEY_Meta_R;
}

// The modifiers that make a key a shortcut; X may report Alt as Meta as well.
const Mod kAltMods = Mod::ALT_MASK | Mod::META_MASK;
const Mod kOtherMods = Mod::CONTROL_MASK | Mod::SUPER_MASK | Mod::HYPER_MASK;

bool SameLetter(gunichar typed, const char* tip)
{
    return typed != 0 && tip && *tip && g_unichar_toupper(typed) == g_unichar_toupper(g_utf8_get_char(tip)) &&
           *g_utf8_next_char(tip) == '\0';
}

std::string Upper(const std::string& text)
{
    gchar* up = g_utf8_strup(text.c_str(), -1);
    std::string out = up ? up : "";
    g_free(up);
    return out;
}

} // namespace

RibbonKeyTips::RibbonKeyTips(Ribbon& ribbon, Form& form) : ribbon_(ribbon), form_(form)
{
    auto& window = form_.Window();
    // Capture phase: the keys are seen wherever the focus is, the web view included, but only
    // key-tip mode and Alt with the application button's access key ever take one.
    keys_ = Gtk::EventControllerKey::create();
    keys_->set_propagation_phase(Gtk::PropagationPhase::CAPTURE);
    keys_->signal_key_pressed().connect(
        [this](guint keyval, guint, Gdk::ModifierType state) { return KeyPressed(keyval, state); }, false);
    keys_->signal_key_released().connect([this](guint keyval, guint, Gdk::ModifierType) { KeyReleased(keyval); });
    window.add_controller(keys_);

    clicks_ = Gtk::GestureClick::create();
    clicks_->set_button(0);
    clicks_->set_propagation_phase(Gtk::PropagationPhase::CAPTURE);
    clicks_->signal_pressed().connect([this](int, double, double) {
        altAlone_ = false;
        Leave();
    });
    window.add_controller(clicks_);

    activeChanged_ = window.property_is_active().signal_changed().connect([this] {
        altAlone_ = false;
        Leave();
    });
    // Tips sit on the toolbar's buttons, which may change under them.
    toolbarChanged_ = ribbon_.QuickAccessToolbar().SignalChanged().connect([this] { Leave(); });
}

RibbonKeyTips::~RibbonKeyTips()
{
    activeChanged_.disconnect();
    toolbarChanged_.disconnect();
    Leave();
    if (auto* window = form_.Window().gobj()) {
        gtk_widget_remove_controller(GTK_WIDGET(window), GTK_EVENT_CONTROLLER(keys_->gobj()));
        gtk_widget_remove_controller(GTK_WIDGET(window), GTK_EVENT_CONTROLLER(clicks_->gobj()));
    }
}

bool RibbonKeyTips::ForTheWindow() const
{
    // A key for a pop-over (an open menu) passes the window on its way; the menu handles it.
    auto event = keys_->get_current_event();
    return event && event->get_surface() == form_.Window().get_surface();
}

bool RibbonKeyTips::HandedBack()
{
    // The web view takes every key and later hands back, as the same event, the ones its page did
    // not take: Alt often comes back after the arrow typed with it. A key already seen is no new key.
    auto event = keys_->get_current_event();
    if (!event)
        return false;
    const SeenKey key{event->get_time(), event->get_keycode(), event->get_event_type() == Gdk::Event::Type::KEY_PRESS};
    if (std::find(seen_.begin(), seen_.end(), key) != seen_.end())
        return true;
    seen_.push_back(key);
    if (seen_.size() > 16)
        seen_.pop_front();
    return false;
}

bool RibbonKeyTips::KeyPressed(guint keyval, Gdk::ModifierType state)
{
    if (HandedBack())
        return false;
    if (!ForTheWindow()) {
        altAlone_ = false;
        return false;
    }
    const Mod mods = state & (kAltMods | kOtherMods | Mod::SHIFT_MASK);
    if (IsAlt(keyval)) {
        altAlone_ = mods == Mod{};
        return false;
    }
    altAlone_ = false;
    auto event = keys_->get_current_event();
    if (event && gdk_key_event_is_modifier(const_cast<GdkEvent*>(event->gobj())))
        return false;  // wait for the key it goes with
    const gunichar typed = gdk_keyval_to_unicode(keyval);

    // A shortcut leaves the mode and goes on to the window.
    if (active_ && (mods & ~Mod::SHIFT_MASK) != Mod{})
        Leave();
    if (active_) {
        if (keyval == GDK_KEY_Left || keyval == GDK_KEY_KP_Left || keyval == GDK_KEY_Right || keyval == GDK_KEY_KP_Right) {
            const bool left = keyval == GDK_KEY_Left || keyval == GDK_KEY_KP_Left;
            const int count = ribbon_.TabCount();
            if (count > 0)
                ribbon_.SelectTab((ribbon_.TabIndex() + (left ? count - 1 : 1)) % count);
            return true;
        }
        // A tip of several keys is typed key by key.
        Gtk::Widget* chosen = nullptr;
        bool started = false;
        if (typed != 0) {
            char utf8[8] = {};
            g_unichar_to_utf8(typed, utf8);
            typed_ = Upper(typed_ + utf8);
            for (const auto& tip : tips_) {
                const std::string text = Upper(tip.text);
                if (text == typed_)
                    chosen = tip.control;
                else if (text.starts_with(typed_))
                    started = true;
            }
        }
        if (!chosen && started)
            return true;
        Leave();
        if (chosen)
            Choose(*chosen);
        return true;  // Esc, a tip, or a key that is no tip: all meant for the mode
    }

    // Alt with the access key of the application menu's root entry opens the menu.
    if ((mods & kAltMods) != Mod{} && (mods & (kOtherMods | Mod::SHIFT_MASK)) == Mod{} &&
        SameLetter(typed, ribbon_.GetDef().applicationMenu.accessKey)) {
        auto& button = ribbon_.TitleStrip().ApplicationButton();
        if (!button.get_mapped() || !button.is_sensitive())
            return false;
        ribbon_.OpenApplicationMenu();
        return true;
    }
    return false;
}

void RibbonKeyTips::KeyReleased(guint keyval)
{
    if (HandedBack() || !IsAlt(keyval) || !altAlone_)
        return;
    altAlone_ = false;
    if (!ForTheWindow())
        return;
    if (active_)
        Leave();
    else
        Enter();
}

void RibbonKeyTips::Enter()
{
    if (active_)
        return;
    active_ = true;
    typed_.clear();
    auto add = [this](const std::string& text, Gtk::Widget& control) {
        if (text.empty() || !control.get_mapped() || !control.is_sensitive())
            return;
        auto label = std::make_unique<Gtk::Popover>();
        label->add_css_class("ribbon-key-tip");
        label->set_autohide(false);
        label->set_has_arrow(false);
        label->set_can_target(false);
        label->set_can_focus(false);
        label->set_position(Gtk::PositionType::BOTTOM);
        label->set_child(*Gtk::make_managed<Gtk::Label>(text));
        label->set_parent(control);
        label->popup();
        tips_.push_back({text, &control, std::move(label)});
    };
    const char* appTip = ribbon_.GetDef().applicationMenu.keyTip;
    add(appTip ? appTip : "", ribbon_.TitleStrip().ApplicationButton());
    auto& qat = ribbon_.QuickAccessToolbar();
    for (int i = 0; i < qat.Count(); ++i)
        if (qat.ItemVisible(i))
            add(qat.KeyTip(i), *qat.ItemButton(i));
}

void RibbonKeyTips::Leave()
{
    if (!active_)
        return;
    active_ = false;
    typed_.clear();
    for (auto& tip : tips_) {
        tip.label->popdown();
        tip.label->unparent();
    }
    tips_.clear();
}

void RibbonKeyTips::Choose(Gtk::Widget& control)
{
    if (&control == &ribbon_.TitleStrip().ApplicationButton())
        ribbon_.OpenApplicationMenu();
    else
        control.activate();
}

} // namespace platform
