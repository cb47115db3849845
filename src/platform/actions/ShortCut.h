#pragma once
// A key with its Shift, Ctrl and Alt state, as actions store their shortcuts.
#include <string>

typedef struct _GdkEvent GdkEvent;

namespace platform {

enum Modifier : unsigned { kShift = 1, kCtrl = 2, kAlt = 4 };

struct ShortCut {
    unsigned key = 0;  // GDK key value, letters in lower case; 0 = none
    unsigned modifiers = 0;

    bool Empty() const { return key == 0; }
    bool operator==(const ShortCut&) const = default;
};

// Builds the shortcut of a key event: the key value folded to lower case, modifiers reduced to Shift, Ctrl, Alt.
ShortCut ShortCutFromEvent(unsigned keyval, unsigned gdkModifierState);
// How a key event matches the shortcut, by GTK's rules (gdk_key_event_matches): a GdkKeyMatch.
int MatchShortCut(GdkEvent* keyEvent, const ShortCut& s);
// "Ctrl+P", "F3"
std::string ShortCutToText(const ShortCut& s);

} // namespace platform
