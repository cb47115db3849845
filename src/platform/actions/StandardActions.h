#pragma once
// The platform's standard actions. Each looks for a target it accepts in its window.
#include "Action.h"

namespace Gtk { class Widget; }

namespace platform {

class StandardAction : public Action {
public:
    using Action::Action;
    // A standard action is enabled by its target, never by a handler of the program.
    void Update() override;

protected:
    // The focused control of the manager's window when it is a text box, else none.
    Gtk::Widget* FocusedEdit() const;
    virtual bool HandlesTarget() = 0;
};

class EditCut : public StandardAction {
public:
    using StandardAction::StandardAction;

protected:
    bool HandlesTarget() override;
    void Execute() override;
};

class EditCopy : public StandardAction {
public:
    using StandardAction::StandardAction;

protected:
    bool HandlesTarget() override;
    void Execute() override;
};

class EditPaste : public StandardAction {
public:
    using StandardAction::StandardAction;

protected:
    bool HandlesTarget() override;
    void Execute() override;
};

// Searches the active text box; no window here has one.
class SearchFind : public StandardAction {
public:
    using StandardAction::StandardAction;

protected:
    bool HandlesTarget() override;
    void Execute() override;
};

// Repeats the search of the find action it names; it names none.
class SearchFindNext : public StandardAction {
public:
    using StandardAction::StandardAction;

protected:
    bool HandlesTarget() override { return false; }
    void Execute() override {}
};

// Shows the print dialog for the page of the window's browser; any target will do.
class PrintDlg : public StandardAction {
public:
    using StandardAction::StandardAction;

protected:
    bool HandlesTarget() override { return true; }
    void Execute() override;
};

} // namespace platform
