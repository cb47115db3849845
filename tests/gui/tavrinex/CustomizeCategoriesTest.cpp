// The customize window's lists as data, over the main window's stored command set.
#include "support/FakeBrowser.h"
#include "support/GuiTest.h"

#include "CustomizeCategories.h"
#include "tavrinex/Unit1.h"

namespace {

// Collects each action's caption in list order, so that a whole category can be checked against a
// list of expected captions with a single comparison.
std::vector<std::string> Captions(const std::vector<platform::Action*>& actions)
{
    std::vector<std::string> out;
    for (auto* a : actions)
        out.push_back(a->Caption());
    return out;
}

class StoredCommandSet : public ::testing::Test {
protected:
    StoredCommandSet() { form = platform::Application::BuildForm<TForm1>(Form1); }
    // The form is destroyed before the global Form1 is cleared, so the next test cannot see a
    // pointer to a destroyed form. Pumping afterwards runs any main-loop work the destruction
    // queued before the next fixture builds a new form.
    ~StoredCommandSet() override
    {
        form.reset();
        Form1 = nullptr;
        test::Pump(10);
    }

    // Members are built in declaration order and destroyed in reverse. The fake browser therefore
    // exists before the form is built and outlives the form's destruction.
    test::UseFakeBrowser fake;
    std::unique_ptr<TForm1> form;
};

TEST_F(StoredCommandSet, CategoriesOfTheRibbonManagerListItsFourteenActionsInStoredOrder)
{
    // The uncategorised list holds twelve captions and the full list fourteen. The two Edit
    // captions sit between "Tipy a triky" and "Offline" in stored order, so "(All Actions)" is not
    // the uncategorised list with Edit appended.
    const std::vector<std::string> uncategorised = {
        "Zpět", "Aktualizovat", "Vpřed", "Stop", "Tavrinex", "Tavrinex on-line", "Velkor Software",
        "Orvessa", "Zákaznická podpora", "Tipy a triky", "Offline", "Aktualizace"};
    const std::vector<std::string> all = {
        "Zpět", "Aktualizovat", "Vpřed", "Stop", "Tavrinex", "Tavrinex on-line", "Velkor Software", "Orvessa",
        "Zákaznická podpora", "Tipy a triky", "Vložit", "Výjmout", "Offline", "Aktualizace"};

    const auto categories = platform::ActionCategories(*form->ActionManager1);

    // The order is the uncategorised group first, then the named category, then "(All Actions)"
    // last.
    ASSERT_EQ(categories.size(), 3u);
    EXPECT_EQ(categories[0].name, "(No Category)");
    EXPECT_EQ(Captions(categories[0].actions), uncategorised);
    EXPECT_EQ(categories[1].name, "Edit");
    EXPECT_EQ(Captions(categories[1].actions), (std::vector<std::string>{"Vložit", "Výjmout"}));
    EXPECT_EQ(categories[2].name, "(All Actions)");
    EXPECT_EQ(Captions(categories[2].actions), all);
    // "Aktualizace" is the ribbon manager's own, not the look-alike of the third manager.
    EXPECT_EQ(categories[0].actions.back(), form->Aktualizace);
}

TEST_F(StoredCommandSet, DescriptionsAreTheActionsHints)
{
    // Pairs each action with the hint expected from ActionDescription. An empty string is expected
    // where the action has no hint.
    const struct {
        platform::Action* action;
        const char* description;
    } cases[] = {
        {form->Action6, "O krok zpět"},
        {form->web6, "Tipy a triky s programem nebo jak programovat stránky"},
        {form->EditCut1, "Výjmout"},
        {form->Aktualizace, "Aktualizovat program"},
        {form->Action2, ""},  // "Offline" has no hint
        {form->Action7, ""},  // neither has "Konec"
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::ActionDescription(c.action), c.description) << c.action->Name();
}

TEST_F(StoredCommandSet, OnlyTheQuickAccessToolbarTakesDropsAndTheToolbarsPageShowsItAndTheGroup)
{
    auto& bars = form->ActionManager1->ActionBars();
    // After this call, the test expects only the named bar to take drops. The application menu bar
    // and the group do not.
    platform::AllowChangesOnly(bars, "RibbonQuickAccessToolbar1");

    EXPECT_TRUE(platform::TakesDrops(bars, "RibbonQuickAccessToolbar1"));
    EXPECT_FALSE(platform::TakesDrops(bars, "RibbonApplicationMenuBar1"));
    EXPECT_FALSE(platform::TakesDrops(bars, "RibbonGroup2"));
    // Passing the application menu bar's name leaves it out of the result. The other two bars come
    // back in the order shown.
    EXPECT_EQ(platform::ToolbarNames(bars, "RibbonApplicationMenuBar1"),
              (std::vector<std::string>{"RibbonQuickAccessToolbar1", "RibbonGroup2"}));
}

} // namespace
