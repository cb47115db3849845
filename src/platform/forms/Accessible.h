#pragma once
// What assistive technologies read from a control. A control built from parts (a box of picture
// and label) has no name of its own: the toolkit would announce its type name instead.
#include <gtkmm/accessible.h>
#include <gtkmm/widget.h>

#include <string>

namespace platform {

// The name read out for the control: the caption as the user sees it, without access-key marks.
void SetAccessibleName(Gtk::Widget& widget, const std::string& name);
// Must come before the control is first shown: the toolkit fixes the role then.
void SetAccessibleRole(Gtk::Widget& widget, Gtk::Accessible::Role role);
void SetAccessibleSelected(Gtk::Widget& widget, bool selected);
void SetAccessibleChecked(Gtk::Widget& widget, bool checked);

} // namespace platform
