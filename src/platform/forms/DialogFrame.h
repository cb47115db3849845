#pragma once
// The frame of a form with a dialog border: a caption bar with the close box alone and no icon.
namespace Gtk { class Window; }

namespace platform {

// Call before the window is first shown, after its resizable state is set.
void UseDialogFrame(Gtk::Window& window);

} // namespace platform
