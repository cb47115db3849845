// The main window as a screen reader meets it over AT-SPI, in each state a user can bring it to:
// every control a person acts on has a name of its own, tabs and toggles tell their state.
#include "RibbonCustomizeMenus.h"

#include "CustomizeWindow.h"
#include "support/AtSpi.h"

#include <gtkmm/notebook.h>

namespace {

using namespace ribbon_test;

// One check on the accessible tree: a node found by role and name, with an optional state it must
// have and one it must lack.
struct Expected {
    std::string role, name;
    std::string state;         // a state the node must have, or empty
    std::string missingState;  // a state it must not have, or empty
};

// A window state reached by calling open, named for the test, together with the nodes that must
// then be present.
struct WindowState {
    const char* name;
    std::function<void(RibbonMenus&)> open;
    std::vector<Expected> expected;
};
// Lets Google Test print a parameter by its name instead of its bytes.
void PrintTo(const WindowState& state, std::ostream* out) { *out << state.name; }

// The using-declarations make protected RibbonMenus members public, so the free lambdas in kStates
// can call them after casting their argument.
class Accessibility : public RibbonMenus, public ::testing::WithParamInterface<WindowState> {
public:
    using RibbonMenus::Host;
    using RibbonMenus::OpenContextMenu;
    using RibbonMenus::OpenToolbarMenu;
    using RibbonMenus::Ribbon;
    using RibbonMenus::Toolbar;
    TForm1& Form() { return *form; }
    // Opens the customize window and waits until it is mapped. It then switches its notebook,
    // found by the widget name "Pages", to the given page.
    void ShowCustomize(int page)
    {
        Host().ShowCustomizeWindow();
        auto* window = Host().Customize().Window();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(test::PumpUntil([&] { return window->get_mapped(); }));
        auto* pages = dynamic_cast<Gtk::Notebook*>(test::FindByName(*window, "Pages"));
        ASSERT_NE(pages, nullptr);
        pages->set_current_page(page);
        test::Pump(150);
    }
};

// The lambdas take RibbonMenus& and cast it to Accessibility&; this holds because the test passes
// *this, which is an Accessibility.
const WindowState kStates[] = {
    {"MainWindow",
     [](RibbonMenus&) {},
     {
         {"page tab list", "Tavrinex 2.1", "", ""},
         {"page tab", "Domů", "selected", ""},
         {"page tab", "Další", "", "selected"},
         {"push button", "Application Menu", "", ""},
         {"push button", "Zpět", "", ""},
         {"push button", "Aktualizovat", "", ""},
         {"push button", "Vpřed", "", ""},
         {"push button", "Customize Quick Access Toolbar", "", ""},
         {"push button", "Minimize", "", ""},
         {"push button", "Restore", "", ""},
         {"push button", "Close", "", ""},
         {"push button", "Help", "focusable", ""},
         {"push button", "Zákaznická podpora", "focusable", ""},
         {"push button", "Nápověda", "focusable", ""},
         {"push button", "Navigace", "", ""},
     }},
    {"SecondPageWithOfflineAndCutOnTheToolbar",
     [](RibbonMenus& t) {
         auto& a = static_cast<Accessibility&>(t);
         // Tab index 1 is the second ribbon page, which the checks expect to be "Další" and
         // selected.
         Click(a.Ribbon().Tab(1));
         a.Host().AddToToolbar(*a.Form().EditCut1);
         // Cut goes onto the toolbar so its disabled button can be checked, and Offline so it can
         // be toggled from there.
         a.Host().AddToToolbar(*a.Form().Action2);
         test::Pump(100);
         // Clicks Offline's toolbar button at the position the host reports, which is why the node
         // is expected to be "checked".
         Click(*a.Toolbar().ItemButton(a.Host().ToolbarPositionOf(*a.Form().Action2)));
     },
     {
         {"page tab", "Domů", "", "selected"},
         {"page tab", "Další", "selected", ""},
         {"push button", "Offline", "checked", ""},
         // The edit commands find nothing to work on here.
         {"push button", "Výjmout", "", "sensitive"},
     }},
    {"ApplicationMenu",
     [](RibbonMenus& t) {
         auto& a = static_cast<Accessibility&>(t);
         Click(a.Ribbon().TitleStrip().ApplicationButton());
         ASSERT_TRUE(test::PumpUntil([&] { return a.Ribbon().ApplicationMenu().Popover().get_mapped(); }));
     },
     {
         {"push button", "Domů", "", ""},
         {"push button", "Poslat příteli", "", ""},
         {"push button", "Konec", "", ""},
     }},
    {"ToolbarMenu",
     [](RibbonMenus& t) { static_cast<Accessibility&>(t).OpenToolbarMenu(); },
     {
         {"menu item", "Zpět", "checked", ""},
         {"menu item", "More Commands...", "", ""},
     }},
    {"ContextMenu",
     [](RibbonMenus& t) {
         auto& a = static_cast<Accessibility&>(t);
         // Opens the context menu on the ribbon button bound to the action named "stop".
         a.OpenContextMenu(*ButtonOf(a.Form().RibbonGroup4->Buttons(), "stop"));
     },
     {
         {"menu item", "Add to Quick Access Toolbar", "", ""},
         {"menu item", "Customize Quick Access Toolbar...", "", ""},
     }},
    {"CustomizeWindowActions",
     [](RibbonMenus& t) { static_cast<Accessibility&>(t).ShowCustomize(platform::CustomizeWindow::kActionsPage); },
     {
         {"page tab", "Actions", "selected", ""},
         {"page tab", "Toolbars", "", "selected"},
         {"page tab list", "Customize", "", ""},
         {"list item", "(No Category)", "", ""},
         {"list item", "Zákaznická podpora", "", ""},
     }},
    {"CustomizeWindowToolbars",
     [](RibbonMenus& t) { static_cast<Accessibility&>(t).ShowCustomize(platform::CustomizeWindow::kToolbarsPage); },
     {
         {"page tab", "Toolbars", "selected", ""},
         {"check box", "Velkor Software", "", ""},
         {"list item", "Velkor Software", "", ""},
     }},
};

TEST_P(Accessibility, EveryControlHasANameAndTellsItsState)
{
    const WindowState& state = GetParam();
    // The open lambdas use ASSERT, which returns only from the lambda, so this wrapper stops the
    // test on their failures.
    ASSERT_NO_FATAL_FAILURE(state.open(*this));
    Shot(std::string("a11y-") + state.name);
    const auto tree = test::AccessibleTree();
    ASSERT_FALSE(tree.empty());
    // The list of controls without a name must be empty.
    EXPECT_EQ(test::UnnamedControls(tree), std::vector<std::string>{});
    for (const auto& e : state.expected) {
        SCOPED_TRACE(e.role + " '" + e.name + "'");
        const auto* node = test::FindNode(tree, e.role, e.name);
        // When a node is missing, the whole tree is printed to show what was found.
        ASSERT_NE(node, nullptr) << test::Describe(tree);
        // Empty strings skip the state checks.
        if (!e.state.empty())
            EXPECT_TRUE(node->Has(e.state)) << e.state;
        if (!e.missingState.empty())
            EXPECT_FALSE(node->Has(e.missingState)) << e.missingState;
    }
}

// Each instance is named after its state's name, which holds only letters, as test names require.
INSTANTIATE_TEST_SUITE_P(WindowStates, Accessibility, ::testing::ValuesIn(kStates),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
