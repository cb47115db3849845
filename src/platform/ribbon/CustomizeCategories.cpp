/*
 * Turns an action manager and its bar elements into plain data for the customize window: category
 * lists, hint text, drag payloads and which bars accept drops. Each function stands alone and
 * keeps no state. ActionDragValue and ActionNameFromDragValue undo each other over the shared
 * prefix.
 */
#include "CustomizeCategories.h"

#include <algorithm>

namespace platform {

namespace {
constexpr std::string_view kDragPrefix = "action:";
}

std::vector<ActionCategory> ActionCategories(const ActionManager& manager)
{
    std::vector<ActionCategory> categories;
    ActionCategory all{kAllActions, {}};
    for (const auto& a : manager.Actions()) {
        const std::string name = a->Category().empty() ? kNoCategory : a->Category();
        // A linear search keeps categories in order of first appearance. For example, actions in
        // categories B, A, B give categories B then A.
        auto it = std::find_if(categories.begin(), categories.end(), [&](const auto& c) { return c.name == name; });
        if (it == categories.end())
            it = categories.insert(categories.end(), ActionCategory{name, {}});
        it->actions.push_back(a.get());
        all.actions.push_back(a.get());
    }
    // The all-actions entry always comes last, after every named category.
    categories.push_back(std::move(all));
    return categories;
}

std::string ActionDescription(const Action* action) { return action ? action->Hint() : std::string(); }

std::string ActionDragValue(const Action& action) { return std::string(kDragPrefix) + action.Name(); }

std::optional<std::string> ActionNameFromDragValue(std::string_view value)
{
    // A bare prefix is also rejected: "action:" alone carries no name, so the value must be longer
    // than the prefix.
    if (value.size() <= kDragPrefix.size() || value.substr(0, kDragPrefix.size()) != kDragPrefix)
        return std::nullopt;
    return std::string(value.substr(kDragPrefix.size()));
}

void AllowChangesOnly(std::vector<ActionBarElement>& bars, std::string_view barName)
{
    // An empty bar name clears the flag on every element, so no element takes changes.
    for (auto& b : bars)
        b.changesAllowed = !barName.empty() && b.actionBar == barName;
}

bool TakesDrops(const std::vector<ActionBarElement>& bars, std::string_view barName)
{
    if (barName.empty())
        return false;
    return std::any_of(bars.begin(), bars.end(),
                       [&](const auto& b) { return b.actionBar == barName && b.changesAllowed; });
}

std::vector<std::string> ToolbarNames(const std::vector<ActionBarElement>& bars, std::string_view applicationMenu)
{
    std::vector<std::string> names;
    // Skips elements not bound to a bar, and the application menu. Duplicate names stay in the
    // list.
    for (const auto& b : bars)
        if (!b.actionBar.empty() && b.actionBar != applicationMenu)
            names.push_back(b.actionBar);
    return names;
}

} // namespace platform
