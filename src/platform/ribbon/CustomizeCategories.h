#pragma once
// What the customize window shows, as data: the categories of an action manager with their
// actions, the bars it lists, and which bars take commands dragged out of it.
#include "ActionManager.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The names under which the window lists actions without a category, and every action.
inline constexpr const char* kNoCategory = "(No Category)";
inline constexpr const char* kAllActions = "(All Actions)";

struct ActionCategory {
    std::string name;
    std::vector<Action*> actions;  // in the manager's stored order
};

// The manager's categories in order of first appearance among its actions ("(No Category)" for
// those without one), then "(All Actions)" with every action. Only this manager's own actions.
std::vector<ActionCategory> ActionCategories(const ActionManager& manager);

// The text under "Description" for an action: its hint, empty when it has none or nothing is selected.
std::string ActionDescription(const Action* action);

// What a dragged action carries: a string "action:<ActionName>".
std::string ActionDragValue(const Action& action);
// The action name inside such a string, or nothing when it is not one.
std::optional<std::string> ActionNameFromDragValue(std::string_view value);

// When the ribbon is loaded, only the quick-access toolbar keeps its permission to take commands
// from the customize window; every other element of the manager's bars loses it.
void AllowChangesOnly(std::vector<ActionBarElement>& bars, std::string_view barName);
// Whether the bar of that name is bound to an element of these bars that takes dropped commands.
bool TakesDrops(const std::vector<ActionBarElement>& bars, std::string_view barName);

// The bars that the "Toolbars" page lists: the elements bound to a bar, in stored order, but the
// application menu.
std::vector<std::string> ToolbarNames(const std::vector<ActionBarElement>& bars, std::string_view applicationMenu);

} // namespace platform
