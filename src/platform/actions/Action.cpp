/*
 * Implements an action's state and running. SetChecked and SetEnabled emit the changed signal only
 * on a real change. Run refreshes the enabled state through the virtual Update and then executes
 * through Guard. CreateAction picks the concrete class from the stored class tag.
 */
#include "Action.h"

#include "ActionManager.h"
#include "StandardActions.h"

namespace platform {

Action::Action(ActionManager& manager, const ActionDef& def) : Object(def.name), manager_(manager), def_(def) {}

void Action::SetChecked(bool checked)
{
    // An equal value returns early, so listeners are not told of changes that did not happen.
    if (checked_ == checked)
        return;
    checked_ = checked;
    changed_.emit();
}

void Action::SetEnabled(bool enabled)
{
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    changed_.emit();
}

// A plain action is enabled while it has a handler to run.
void Action::Update() { SetEnabled(static_cast<bool>(onExecute_)); }

void Action::Execute()
{
    if (onExecute_)
        onExecute_(this);
}

bool Action::Run()
{
    // Update is virtual, so the standard actions decide their own enabled state here before the
    // check.
    Update();
    if (!enabled_)
        return false;
    // Run still returns true when the handler throws, since Guard takes the error and the action
    // did run.
    Guard([this] { Execute(); });
    return true;
}

std::unique_ptr<Action> CreateAction(ActionManager& manager, const ActionDef& def)
{
    switch (def.cls) {
    case ActionClass::Action:
        return std::make_unique<Action>(manager, def);
    case ActionClass::EditCut:
        return std::make_unique<EditCut>(manager, def);
    case ActionClass::EditCopy:
        return std::make_unique<EditCopy>(manager, def);
    case ActionClass::EditPaste:
        return std::make_unique<EditPaste>(manager, def);
    case ActionClass::SearchFind:
        return std::make_unique<SearchFind>(manager, def);
    case ActionClass::SearchFindNext:
        return std::make_unique<SearchFindNext>(manager, def);
    case ActionClass::PrintDlg:
        return std::make_unique<PrintDlg>(manager, def);
    }
    // Reached only for a class value outside the listed cases, and gives null.
    return nullptr;
}

} // namespace platform
