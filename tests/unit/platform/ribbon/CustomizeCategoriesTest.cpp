// What the customize window lists and which bars take dragged commands, over small managers.
#include "CustomizeCategories.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using platform::ActionManager;

// Keeps the order of the actions, so comparisons check order as well as membership.
std::vector<std::string> Names(const std::vector<platform::Action*>& actions)
{
    std::vector<std::string> out;
    for (auto* a : actions)
        out.push_back(a->Name());
    return out;
}

// One row of the customize window as the tests compare it; the defaulted == lets EXPECT_EQ compare
// whole lists of rows.
struct Listed {
    std::string category;
    std::vector<std::string> actions;
    bool operator==(const Listed&) const = default;
};

// Flattens ActionCategories(m) into rows, keeping the order the function returns.
std::vector<Listed> List(const ActionManager& m)
{
    std::vector<Listed> out;
    for (const auto& c : platform::ActionCategories(m))
        out.push_back({c.name, Names(c.actions)});
    return out;
}

// gtest finds this overload by argument-dependent lookup and prints a failing row as "Edit: b e"
// instead of raw bytes.
void PrintTo(const Listed& l, std::ostream* os)
{
    *os << l.category << ":";
    for (const auto& a : l.actions)
        *os << " " << a;
}

// A category is placed where its first action appears, including "(No Category)" for uncategorised
// ones, and "(All Actions)" always closes the list with every action in definition order. In the
// first case "a" comes first, so "(No Category)" precedes "Edit". With no actions only an empty
// "(All Actions)" remains.
TEST(CustomizeCategories, CategoriesFollowFirstAppearanceAndEndWithAllActions)
{
    struct Case {
        const char* what;
        std::vector<platform::ActionDef> actions;
        std::vector<Listed> expected;
    };
    const Case cases[] = {
        {"uncategorised first",
         {{.name = "a"}, {.name = "b", .category = "Edit"}, {.name = "c"}, {.name = "d", .category = "Dialog"},
          {.name = "e", .category = "Edit"}},
         {{"(No Category)", {"a", "c"}}, {"Edit", {"b", "e"}}, {"Dialog", {"d"}}, {"(All Actions)", {"a", "b", "c", "d", "e"}}}},
        {"a named category first",
         {{.name = "a", .category = "Search"}, {.name = "b"}},
         {{"Search", {"a"}}, {"(No Category)", {"b"}}, {"(All Actions)", {"a", "b"}}}},
        {"every action named", {{.name = "a", .category = "Edit"}}, {{"Edit", {"a"}}, {"(All Actions)", {"a"}}}},
        {"no actions", {}, {{"(All Actions)", {}}}},
    };
    for (const auto& c : cases) {
        // No Resolve here: the categories come from the definitions alone.
        ActionManager m({.name = "M", .styleName = "", .images = nullptr, .actions = c.actions});
        EXPECT_EQ(List(m), c.expected) << c.what;
    }
}

// m's Menu bar shows "foreign", which the other manager defines. After resolving across both
// managers, m still lists only "own", and the other manager's "Edit" category never appears.
TEST(CustomizeCategories, ListsOnlyTheManagersOwnActionsWhateverItsBarsShow)
{
    ActionManager other({.name = "Other", .styleName = "", .images = nullptr,
                         .actions = {{.name = "foreign", .category = "Edit"}}});
    ActionManager m({.name = "M", .styleName = "", .images = nullptr,
                     .actions = {{.name = "own"}},
                     .actionBars = {{.actionBar = "Menu", .items = {{.action = "foreign"}, {.action = "own"}}}}});
    std::array<ActionManager*, 2> managers{&m, &other};
    // Both managers are passed so the foreign item can be bound; the second argument is null here.
    m.Resolve(managers, nullptr);

    EXPECT_EQ(List(m), (std::vector<Listed>{{"(No Category)", {"own"}}, {"(All Actions)", {"own"}}}));
}

// The hint is returned as the description; an action without one, or a null action, gives an empty
// string.
TEST(CustomizeCategories, DescriptionIsTheHintOrNothing)
{
    ActionManager m({.name = "M", .styleName = "", .images = nullptr,
                     .actions = {{.name = "a", .hint = "Zastavit akci"}, {.name = "b"}}});
    EXPECT_EQ(platform::ActionDescription(m.FindAction("a")), "Zastavit akci");
    EXPECT_EQ(platform::ActionDescription(m.FindAction("b")), "");
    EXPECT_EQ(platform::ActionDescription(nullptr), "");
}

// The value is "action:" followed by the name. Reading it accepts only that exact, case-sensitive
// prefix at the very start with a name after it, and returns nullopt otherwise.
TEST(CustomizeCategories, DragValueNamesTheActionAndOnlyThatFormIsRead)
{
    ActionManager m({.name = "M", .styleName = "", .images = nullptr, .actions = {{.name = "web3"}}});
    const auto value = platform::ActionDragValue(*m.FindAction("web3"));
    EXPECT_EQ(value, "action:web3");
    EXPECT_EQ(platform::ActionNameFromDragValue(value), "web3");
    for (const char* foreign : {"web3", "action:", "Action:web3", " action:web3", "file:///tmp/x", ""})
        EXPECT_EQ(platform::ActionNameFromDragValue(foreign), std::nullopt) << '"' << foreign << '"';
}

// The bars of a ribbon manager: application menu, toolbar, an unbound element, a group.
class CustomizeBars : public ::testing::Test {
protected:
    // Resolves m against itself only, so its bar items are bound before each test reads them.
    CustomizeBars()
    {
        std::array<ActionManager*, 1> managers{&m};
        m.Resolve(managers, nullptr);
    }
    // The third bar has no actionBar name; the tests rely on index 1 being Toolbar and index 3
    // being Group.
    ActionManager m{{.name = "M", .styleName = "", .images = nullptr,
                     .actions = {{.name = "a"}, {.name = "b"}},
                     .actionBars = {{.actionBar = "Menu", .items = {{.action = "a"}}},
                                    {.actionBar = "Toolbar", .items = {{.action = "b"}}},
                                    {.items = {{.action = "a"}}},
                                    {.actionBar = "Group", .items = {{.action = "a"}, {.action = "b"}}}}}};
};

// AllowChangesOnly sets changesAllowed on the named bar and clears it on every other one without
// touching their items. An empty name and an unknown name both take no drops.
TEST_F(CustomizeBars, OnlyTheToolbarTakesDropsOnceChangesAreRestrictedToIt)
{
    auto& bars = m.ActionBars();
    ASSERT_TRUE(platform::TakesDrops(bars, "Group")) << "every element starts open to changes";

    platform::AllowChangesOnly(bars, "Toolbar");

    EXPECT_TRUE(platform::TakesDrops(bars, "Toolbar"));
    for (const char* refused : {"Menu", "Group", "", "Nowhere"})
        EXPECT_FALSE(platform::TakesDrops(bars, refused)) << refused;
    for (std::size_t i = 0; i < bars.size(); ++i)
        EXPECT_EQ(bars[i].changesAllowed, i == 1) << "element " << i;
    EXPECT_EQ(bars[3].items.size(), 2u) << "entries stay as they are";
}

// ToolbarNames skips unnamed bars and the bar named by the second argument; with an empty second
// argument, all three named bars come back in order.
TEST_F(CustomizeBars, ToolbarsPageNamesTheBoundBarsButTheApplicationMenu)
{
    EXPECT_EQ(platform::ToolbarNames(m.ActionBars(), "Menu"), (std::vector<std::string>{"Toolbar", "Group"}));
    EXPECT_EQ(platform::ToolbarNames(m.ActionBars(), ""), (std::vector<std::string>{"Menu", "Toolbar", "Group"}));
}

} // namespace
