/*
 * Standard edit and print actions. Update enables each by its HandlesTarget, which for the edit
 * actions inspects the text box focused in the manager's owner form. Execute hands the work to
 * GTK's clipboard actions on that widget, or to the form's browser.
 */
#include "StandardActions.h"

#include "ActionManager.h"
#include "Form.h"
#include "WebBrowser.h"

#include <gtkmm/editable.h>
#include <gtkmm/window.h>

namespace platform {

void StandardAction::Update() { SetEnabled(HandlesTarget()); }

Gtk::Widget* StandardAction::FocusedEdit() const
{
    Form* form = Manager().Owner();
    if (!form)
        return nullptr;
    Gtk::Widget* focus = form->Window().get_focus();
    // Any focused widget that is not an Editable, or no focus at all, gives null.
    return dynamic_cast<Gtk::Editable*>(focus) ? focus : nullptr;
}

namespace {
bool HasSelection(Gtk::Widget* w)
{
    int start = 0, end = 0;
    auto* e = dynamic_cast<Gtk::Editable*>(w);
    // A null widget fails the cast and reads as no selection; the bounds call is true only for a
    // non-empty selection.
    return e && e->get_selection_bounds(start, end);
}
bool IsWritable(Gtk::Widget* w)
{
    auto* e = dynamic_cast<Gtk::Editable*>(w);
    return e && e->get_editable();
}
} // namespace

bool EditCut::HandlesTarget()
{
    auto* w = FocusedEdit();
    return HasSelection(w) && IsWritable(w);
}
void EditCut::Execute()
{
    if (auto* w = FocusedEdit())
        w->activate_action("clipboard.cut");
}

bool EditCopy::HandlesTarget() { return HasSelection(FocusedEdit()); }
void EditCopy::Execute()
{
    if (auto* w = FocusedEdit())
        w->activate_action("clipboard.copy");
}

bool EditPaste::HandlesTarget()
{
    auto* w = FocusedEdit();
    // IsWritable comes first so that a null widget stops before its clipboard is read; only text
    // on the clipboard enables pasting.
    return IsWritable(w) && w->get_clipboard()->get_formats()->contain_gtype(G_TYPE_STRING);
}
void EditPaste::Execute()
{
    if (auto* w = FocusedEdit())
        w->activate_action("clipboard.paste");
}

bool SearchFind::HandlesTarget() { return FocusedEdit() != nullptr; }
// Only reachable with a text box in focus, which no window of the program holds.
void SearchFind::Execute() {}

void PrintDlg::Execute()
{
    Form* form = Manager().Owner();
    if (!form)
        return;
    // Only the first browser among the form's components prints; a form without one does nothing.
    for (const auto& c : form->Components())
        if (auto* browser = dynamic_cast<WebBrowser*>(c.get())) {
            browser->Print(form->Window());
            return;
        }
}

} // namespace platform
