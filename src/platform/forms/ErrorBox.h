#pragma once
// The platform's error box: the title, the error icon, the text and one OK button. Over a shown
// window it is modal to it; before any window shows it is a dialog window of its own.
#include <string>

namespace Gtk { class Window; }

namespace platform {

// Shows the box and returns once the user has answered it (OK, Enter, Esc or its close box).
void RunErrorBox(Gtk::Window* owner, const std::string& title, const std::string& text);

} // namespace platform
