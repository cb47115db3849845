#pragma once
// Commands: plain actions with a handler, and the standard edit, find and print actions.
#include "Object.h"
#include "ShortCut.h"

#include <sigc++/signal.h>

#include <string>

namespace platform {

class ActionManager;

enum class ActionClass { Action, EditCut, EditCopy, EditPaste, SearchFind, SearchFindNext, PrintDlg };

struct ActionDef {
    const char* name;
    ActionClass cls = ActionClass::Action;
    const char* category = "";
    const char* caption = "";
    const char* accessKey = "";  // the caption's access-key letter, or empty
    const char* hint = "";
    int imageIndex = -1;
    ShortCut shortCut{};
    const char* onExecute = nullptr;  // handler name
};

class Action : public Object {
public:
    Action(ActionManager& manager, const ActionDef& def);

    const ActionDef& Def() const { return def_; }
    ActionManager& Manager() const { return manager_; }
    std::string Caption() const { return def_.caption; }
    std::string Hint() const { return def_.hint; }
    std::string Category() const { return def_.category; }
    int ImageIndex() const { return def_.imageIndex; }
    ShortCut GetShortCut() const { return def_.shortCut; }

    bool Enabled() const { return enabled_; }
    bool Checked() const { return checked_; }
    void SetChecked(bool checked);
    // Emitted when the enabled or checked state changes, for whatever shows the action.
    sigc::signal<void()>& SignalChanged() { return changed_; }

    void SetOnExecute(NotifyEvent handler) { onExecute_ = std::move(handler); }

    // One run: bring the state up to date, refuse when disabled, else execute. Returns whether it ran.
    // An error escaping the execution goes to the application's error handler.
    bool Run();

    // Brings the enabled state up to date.
    virtual void Update();

protected:
    virtual void Execute();
    void SetEnabled(bool enabled);

private:
    ActionManager& manager_;
    ActionDef def_;
    NotifyEvent onExecute_;
    bool enabled_ = true;
    bool checked_ = false;
    sigc::signal<void()> changed_;
};

// Creates the action of the stored class.
std::unique_ptr<Action> CreateAction(ActionManager& manager, const ActionDef& def);

} // namespace platform
