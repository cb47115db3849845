#pragma once
// A push button as the system draws it on a form: its clickable area is exactly its rectangle,
// corners included, and Space clicks it once when released, however long the key is held.
#include "PixelArea.h"

#include <gtkmm/button.h>

namespace platform {

class PushButton : public WholePixels<Gtk::Button> {
public:
    PushButton();

private:
    bool KeyPressed(unsigned keyval, Gdk::ModifierType state);
    void KeyReleased(unsigned keyval);
    void EndSpacePress(bool click);

    bool spaceDown_ = false;
};

} // namespace platform
