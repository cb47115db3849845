/*
 * Thin wrappers that pass a control's name, role, and selected and checked states to GTK's
 * accessibility API; each variadic update list ends with -1.
 */
#include "Accessible.h"

#include <gtk/gtk.h>

namespace platform {

void SetAccessibleName(Gtk::Widget& widget, const std::string& name)
{
    gtk_accessible_update_property(GTK_ACCESSIBLE(widget.gobj()), GTK_ACCESSIBLE_PROPERTY_LABEL, name.c_str(), -1);
}

void SetAccessibleRole(Gtk::Widget& widget, Gtk::Accessible::Role role)
{
    // The role is a GObject property rather than an accessible property, so it goes through
    // g_object_set.
    g_object_set(widget.gobj(), "accessible-role", static_cast<GtkAccessibleRole>(role), nullptr);
}

void SetAccessibleSelected(Gtk::Widget& widget, bool selected)
{
    gtk_accessible_update_state(GTK_ACCESSIBLE(widget.gobj()), GTK_ACCESSIBLE_STATE_SELECTED, selected ? TRUE : FALSE,
                                -1);
}

void SetAccessibleChecked(Gtk::Widget& widget, bool checked)
{
    gtk_accessible_update_state(GTK_ACCESSIBLE(widget.gobj()), GTK_ACCESSIBLE_STATE_CHECKED,
                                checked ? GTK_ACCESSIBLE_TRISTATE_TRUE : GTK_ACCESSIBLE_TRISTATE_FALSE, -1);
}

} // namespace platform
