/*
 * Converts between GDK key events and stored shortcuts and formats them as captions; modifiers
 * other than Shift, Ctrl and Alt are dropped both ways.
 */
#include "ShortCut.h"

#include <gdk/gdk.h>

namespace platform {

ShortCut ShortCutFromEvent(unsigned keyval, unsigned state)
{
    ShortCut s;
    // Folded to lower case so that Shift+A and Shift+a store the same key.
    s.key = gdk_keyval_to_lower(keyval);
    if (state & GDK_SHIFT_MASK)
        s.modifiers |= kShift;
    if (state & GDK_CONTROL_MASK)
        s.modifiers |= kCtrl;
    if (state & GDK_ALT_MASK)
        s.modifiers |= kAlt;
    return s;
}

int MatchShortCut(GdkEvent* keyEvent, const ShortCut& s)
{
    unsigned mods = 0;
    if (s.modifiers & kShift)
        mods |= GDK_SHIFT_MASK;
    if (s.modifiers & kCtrl)
        mods |= GDK_CONTROL_MASK;
    if (s.modifiers & kAlt)
        mods |= GDK_ALT_MASK;
    return gdk_key_event_matches(keyEvent, s.key, static_cast<GdkModifierType>(mods));
}

std::string ShortCutToText(const ShortCut& s)
{
    if (s.Empty())
        return {};
    std::string text;
    if (s.modifiers & kShift)
        text += "Shift+";
    if (s.modifiers & kCtrl)
        text += "Ctrl+";
    if (s.modifiers & kAlt)
        text += "Alt+";
    const guint32 uc = gdk_keyval_to_unicode(gdk_keyval_to_upper(s.key));
    // Printable ASCII shows as its upper-case character, so Ctrl with p reads "Ctrl+P". Space and
    // other keys fall back to GDK's key name, such as "F3".
    if (uc > ' ' && uc < 0x7f)
        text += static_cast<char>(uc);
    else if (const char* name = gdk_keyval_name(s.key))
        text += name;
    return text;
}

} // namespace platform
