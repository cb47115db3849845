// Tabs, pages and groups of the ribbon as the window shows them: the first tab at start, the
// stored heights, the order of groups, collapsing in a narrow window, shrinking and minimising.
#include <gtkmm/stack.h>

#include "RibbonFixture.h"

namespace {

using namespace ribbon_test;

class RibbonLayout : public RibbonWindow {
protected:
    static int Width(Gtk::Widget& w) { return OnScreen(w).width; }
    static int Height(Gtk::Widget& w) { return OnScreen(w).height; }
    // Subtracts the page's screen x from the group's, so the result is the group's offset inside
    // its page and does not depend on where the window lies. For example, 4 means the group starts
    // four pixels in from the page's left edge.
    int LeftOnPage(platform::RibbonGroup& group, platform::RibbonPage& page)
    {
        return OnScreen(group.Widget()).x - OnScreen(page.Widget()).x;
    }
};

// The definition stores tab index 1, yet the ribbon opens on the first tab, "Domů". Being mapped
// is what tells which page is actually shown.
TEST_F(RibbonLayout, StartsOnDomuAlthoughTheStoredTabIndexIsOne)
{
    EXPECT_EQ(Ribbon().GetDef().tabIndex, 1);
    ASSERT_EQ(Ribbon().TabCount(), 2);
    EXPECT_EQ(ButtonText(Ribbon().Tab(0)), "Domů");
    EXPECT_EQ(ButtonText(Ribbon().Tab(1)), "Další");
    EXPECT_EQ(Ribbon().TabIndex(), 0);
    EXPECT_TRUE(Ribbon().Tab(0).has_css_class("selected"));
    EXPECT_TRUE(form->RibbonPage1->Widget().get_mapped());
    EXPECT_FALSE(form->RibbonPage3->Widget().get_mapped());
    // Page order follows the tabs: page 0 is RibbonPage1 and page 1 is RibbonPage3.
    EXPECT_EQ(&Ribbon().Page(0), form->RibbonPage1);
    EXPECT_EQ(&Ribbon().Page(1), form->RibbonPage3);

    Click(Ribbon().Tab(1));
    EXPECT_EQ(Ribbon().TabIndex(), 1);
    EXPECT_TRUE(form->RibbonPage3->Widget().get_mapped());
    EXPECT_FALSE(form->RibbonPage1->Widget().get_mapped());
}

// The strip replaces the window's title bar. The window keeps its own title "Tavrinex", while the
// strip's label shows the longer caption.
TEST_F(RibbonLayout, TitleStripIsTheWindowsTitleBarWithTheCaptionWhileTheWindowKeepsItsOwn)
{
    EXPECT_EQ(form->Window().get_title(), "Tavrinex");
    auto& strip = Ribbon().TitleStrip();
    EXPECT_EQ(form->Window().get_titlebar(), &strip.Bar());
    EXPECT_EQ(strip.Title().get_text(), "Tavrinex 2.1");
    EXPECT_EQ(strip.Title().get_ellipsize(), Pango::EllipsizeMode::END);

    // Application button, then the toolbar, at the left; the window's buttons at the right.
    const auto app = OnScreen(strip.ApplicationButton());
    const auto qat = OnScreen(form->RibbonQuickAccessToolbar1->Widget());
    const auto title = OnScreen(strip.Title());
    const auto min = OnScreen(strip.MinimizeButton());
    const auto max = OnScreen(strip.MaximizeButton());
    const auto close = OnScreen(strip.CloseButton());
    EXPECT_LT(app.x, qat.x);
    // The title's right edge must reach at most the minimise button, and its left edge must lie at
    // or past the toolbar's end.
    EXPECT_LE(qat.x + qat.width, title.x) << "the title stays clear of the toolbar";
    EXPECT_LE(title.x + title.width, min.x);
    EXPECT_LT(min.x, max.x);
    EXPECT_LT(max.x, close.x);
    const auto bar = OnScreen(strip.Bar());
    // Centres are compared with a tolerance of one pixel, because halving an odd width gives a
    // half pixel.
    EXPECT_NEAR(title.x + title.width / 2.0, bar.x + bar.width / 2.0, 1.0) << "centred over the ribbon's width";

    // The window buttons work on the window.
    Click(strip.MaximizeButton());
    // The first click is expected to un-maximise, so the window is maximised at this point. The
    // window manager applies the change later, hence the polling.
    EXPECT_TRUE(test::PumpUntil([&] { return !form->Window().is_maximized(); }));
    Click(strip.MaximizeButton());
    EXPECT_TRUE(test::PumpUntil([&] { return form->Window().is_maximized(); }));
}

TEST_F(RibbonLayout, NarrowTitleEndsInAnEllipsisBeforeTheWindowButtons)
{
    // At 330 pixels wide, the caption no longer fits between the toolbar and the window buttons,
    // so Pango has to ellipsize it.
    ResizeTo(330, 400);
    auto& strip = Ribbon().TitleStrip();
    const auto title = OnScreen(strip.Title());
    EXPECT_LE(title.x + title.width, OnScreen(strip.MinimizeButton()).x);
    EXPECT_GE(title.x, OnScreen(form->RibbonQuickAccessToolbar1->Widget()).x +
                           form->RibbonQuickAccessToolbar1->Widget().get_width());
    EXPECT_TRUE(strip.Title().get_layout()->is_ellipsized());
}

TEST_F(RibbonLayout, StoredHeightsHoldAt96Dpi)
{
    // The strip and the ribbon together take 147 pixels, and the browser's top edge sits at
    // exactly that height.
    EXPECT_EQ(Height(Ribbon().TitleStrip().Bar()) + Height(Ribbon().Widget()), 147);
    EXPECT_EQ(OnScreen(Ribbon().TitleStrip().Bar()).y, OnScreen(form->Window()).y) << "the strip is the top edge";
    EXPECT_EQ(BrowserTop(), 147) << "the browser's top edge";
    // Each page is 93 pixels high and each group 86, on both tabs.
    EXPECT_EQ(Height(form->RibbonPage1->Widget()), 93);
    for (auto* g : {form->RibbonGroup2, form->RibbonGroup4})
        EXPECT_EQ(Height(g->Widget()), 86) << g->Name();
    Click(Ribbon().Tab(1));
    EXPECT_EQ(Height(form->RibbonPage3->Widget()), 93);
    for (auto* g : {form->RibbonGroup3, form->RibbonGroup8})
        EXPECT_EQ(Height(g->Widget()), 86) << g->Name();
}

TEST_F(RibbonLayout, GroupsStandByGroupIndexFourPixelsInWithTwoBetweenAndButtonsInColumns)
{
    auto& home = *form->RibbonPage1;
    // Groups are placed by group index: the first starts at 4, and the next at 4 + first width +
    // 2. For example, a Group2 exactly 248 wide puts Group4 at 254.
    EXPECT_EQ(LeftOnPage(*form->RibbonGroup2, home), 4);
    EXPECT_EQ(LeftOnPage(*form->RibbonGroup4, home), 4 + Width(form->RibbonGroup2->Widget()) + 2);
    EXPECT_GE(Width(form->RibbonGroup2->Widget()), 248) << "at least the stored width";
    EXPECT_GE(Width(form->RibbonGroup4->Widget()), 243);

    // ButtonColumns gives each button's column index. Group2's six buttons fill two columns of
    // three; Group4's five buttons go two, two and one.
    EXPECT_EQ(form->RibbonGroup2->ButtonColumns(), (std::vector<int>{0, 0, 0, 1, 1, 1}));
    EXPECT_EQ(form->RibbonGroup4->ButtonColumns(), (std::vector<int>{0, 0, 1, 1, 2}));
    // On screen: a column's buttons share their left edge, and each column stays above the caption.
    const auto buttons = form->RibbonGroup4->Buttons();
    EXPECT_EQ(OnScreen(*buttons[0]).x, OnScreen(*buttons[1]).x);
    EXPECT_EQ(OnScreen(*buttons[2]).x, OnScreen(*buttons[3]).x);
    EXPECT_GT(OnScreen(*buttons[4]).x, OnScreen(*buttons[3]).x);
    const auto group = OnScreen(form->RibbonGroup4->Widget());
    for (auto* b : buttons)
        EXPECT_LE(OnScreen(*b).y + OnScreen(*b).height, group.y + group.height - 17) << b->get_name();

    Click(Ribbon().Tab(1));
    EXPECT_EQ(form->RibbonGroup8->ButtonColumns(), (std::vector<int>{0, 0}));
    EXPECT_EQ(form->RibbonGroup3->ButtonColumns(), (std::vector<int>{0}));
}

TEST_F(RibbonLayout, SystemStaysLeftOfProgramWhateverTheUserDoes)
{
    auto& more = *form->RibbonPage3;
    // SCOPED_TRACE tags any failure with the situation being checked. The assertion stops only
    // this lambda, not the whole test.
    auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        ASSERT_TRUE(more.Widget().get_mapped());
        EXPECT_EQ(LeftOnPage(*form->RibbonGroup3, more), 4);
        EXPECT_EQ(LeftOnPage(*form->RibbonGroup8, more), 4 + Width(form->RibbonGroup3->Widget()) + 2);
    };
    for (int round = 0; round < 3; ++round) {
        Click(Ribbon().Tab(1));
        check("selected");
        Click(Ribbon().Tab(0));
    }
    Click(Ribbon().Tab(1));
    Ribbon().Minimise(true);
    Ribbon().Minimise(false);
    // Minimising and restoring in a row gives no time for layout, so the pump lets the page be
    // mapped and placed before it is measured.
    test::Pump(100);
    check("minimised and restored");
    ResizeTo(900, 500);
    check("restored window");
    ResizeTo(1279, 691);
    check("stored size");
}

TEST_F(RibbonLayout, GroupsCollapseFromTheRightAndComeBackInReverseOrder)
{
    auto& home = *form->RibbonPage1;
    const int velkor = form->RibbonGroup2->FullWidth();
    const int navigace = form->RibbonGroup4->FullWidth();
    int ignore, navigaceCollapsed;
    // Measures the collapsed button's natural width with no height limit. Only that one value is
    // kept.
    home.CollapsedButton(1).measure(Gtk::Orientation::HORIZONTAL, -1, ignore, navigaceCollapsed, ignore, ignore);
    // both is the narrowest page that shows both groups in full. first is the page width when only
    // the right group is collapsed.
    const int both = 4 + velkor + 2 + navigace;
    const int first = 4 + velkor + 2 + navigaceCollapsed;
    ASSERT_LT(first - 8, both - 8);
    // If the width fell below the shrink limit, the whole ribbon would hide instead of collapsing
    // groups.
    ASSERT_GT(first - 8, platform::ribbon_metrics::kShrinkWidth) << "the test needs a width above the shrink limit";

    struct Step {
        int width;
        std::vector<bool> collapsed;
    };
    // Widths sit just either side of each threshold. With velkor 248, navigace 243 and a 60-pixel
    // collapsed button: both=497 and first=314, giving steps of 503, 491, 306, 322 and 503. The
    // right group collapses first, and the left one returns first.
    const Step steps[] = {
        {both + 6, {false, false}}, {both - 6, {false, true}}, {first - 8, {true, true}},
        {first + 8, {false, true}}, {both + 6, {false, false}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.width);
        ResizeTo(s.width, 500);
        // Resizing is applied asynchronously, so each state is polled with a longer timeout.
        EXPECT_TRUE(test::PumpUntil([&] { return Collapsed(home) == s.collapsed; }, 2000));
        for (std::size_t i = 0; i < 2; ++i)
            EXPECT_EQ(home.CollapsedButton(i).get_mapped(), bool(s.collapsed[i]));
    }

    // A collapsed group is one button with its caption that drops the whole group down below it.
    ResizeTo(both - 6, 500);
    ASSERT_TRUE(test::PumpUntil([&] { return Collapsed(home) == std::vector<bool>{false, true}; }, 2000));
    auto& button = home.CollapsedButton(1);
    EXPECT_EQ(button.get_label(), "Navigace");
    Click(button);
    ASSERT_TRUE(test::PumpUntil([&] { return form->RibbonGroup4->Widget().get_mapped(); }));
    const auto dropped = OnScreen(form->RibbonGroup4->Widget());
    // Allows up to two pixels of overlap between the button's bottom edge and the dropped group.
    EXPECT_GE(dropped.y, OnScreen(button).y + OnScreen(button).height - 2) << "below the button";
    Click(*ButtonOf(form->RibbonGroup4->Buttons(), "Action6"));
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"GoBack"});
    EXPECT_TRUE(test::PumpUntil([&] { return !form->RibbonGroup4->Widget().get_mapped(); }))
        << "the drop-down closes once the command ran";
}

TEST_F(RibbonLayout, AWindowTooSmallForTheRibbonKeepsItsTitleStripOnly)
{
    auto& strip = Ribbon().TitleStrip().Bar();
    // Measures the browser's top edge from the strip's top edge rather than from the window, so
    // the value is the height of everything above the browser.
    auto browserUnderStrip = [&] { return OnScreen(form->WebBrowser1->Widget()).y - OnScreen(strip).y; };
    ResizeTo(800, 500);
    EXPECT_FALSE(Ribbon().IsShrunk());
    EXPECT_EQ(browserUnderStrip(), 147);
    // At 220 pixels high, the ribbon is hidden and only the strip stays. The browser then starts
    // right under the strip.
    ResizeTo(800, 220);
    EXPECT_TRUE(test::PumpUntil([&] { return Ribbon().IsShrunk() && !Ribbon().Widget().get_mapped(); }));
    EXPECT_TRUE(strip.get_mapped());
    EXPECT_EQ(browserUnderStrip(), Height(strip)) << "the browser takes the room at once";
    ResizeTo(800, 500);
    EXPECT_TRUE(test::PumpUntil([&] { return !Ribbon().IsShrunk() && Ribbon().Widget().get_mapped(); }));
    EXPECT_EQ(browserUnderStrip(), 147);

    // Narrower than 300 pixels shrinks it too, as far as the window lets itself be narrowed.
    const auto xid = gdk_x11_surface_get_xid(form->Window().get_surface()->gobj());
    Xdotool({"windowsize", std::to_string(xid), "150", "500"});
    ASSERT_TRUE(test::PumpUntil([&] { return form->Window().get_width() < 300; }))
        << "the window stays " << form->Window().get_width() << " wide";
    EXPECT_TRUE(test::PumpUntil([&] { return Ribbon().IsShrunk(); }));
}

TEST_F(RibbonLayout, DoubleClickOnATabMinimisesAndATabThenShowsItsPageOverTheBrowser)
{
    const int normal = BrowserTop();
    // The second argument makes this a double click.
    Click(Ribbon().Tab(0), 2);
    ASSERT_TRUE(Ribbon().IsMinimized());
    EXPECT_FALSE(Ribbon().IsPanelOpen());
    EXPECT_TRUE(test::PumpUntil([&] { return BrowserTop() < normal; }));
    EXPECT_TRUE(Ribbon().Tab(0).get_mapped()) << "the tab row stays";
    EXPECT_FALSE(form->RibbonPage1->Widget().get_mapped());

    // A click on a tab shows its page as a panel over the browser, which does not move.
    const int minimised = BrowserTop();
    Click(Ribbon().Tab(1));
    // In minimised mode, a tab click opens its page as a panel. The browser's top stays where
    // minimising put it.
    ASSERT_TRUE(test::PumpUntil([&] { return Ribbon().IsPanelOpen() && form->RibbonPage3->Widget().get_mapped(); }));
    EXPECT_EQ(BrowserTop(), minimised);
    const auto panelPage = OnScreen(form->RibbonPage3->Widget());
    // The panel's page starts no more than two pixels above the tab's bottom edge.
    EXPECT_GE(panelPage.y, OnScreen(Ribbon().Tab(1)).y + OnScreen(Ribbon().Tab(1)).height - 2);
    // Its commands work and close it.
    Click(*ButtonOf(form->RibbonGroup3->Buttons(), "Action5"));
    // Running a command from the panel also closes the panel.
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{kVersions});
    EXPECT_TRUE(test::PumpUntil([&] { return !Ribbon().IsPanelOpen(); }));

    // Elsewhere in the window the panel goes away.
    Click(Ribbon().Tab(0));
    ASSERT_TRUE(test::PumpUntil([&] { return Ribbon().IsPanelOpen(); }));
    // A click outside the panel, here in the browser, closes it.
    Click(form->WebBrowser1->Widget());
    EXPECT_TRUE(test::PumpUntil([&] { return !Ribbon().IsPanelOpen(); }));

    // A second double click restores the ribbon. The browser returns to its first top edge and the
    // first tab stays selected.
    Click(Ribbon().Tab(0), 2);
    EXPECT_TRUE(test::PumpUntil([&] { return !Ribbon().IsMinimized() && form->RibbonPage1->Widget().get_mapped(); }));
    EXPECT_FALSE(Ribbon().IsPanelOpen());
    EXPECT_EQ(BrowserTop(), normal);
    EXPECT_EQ(Ribbon().TabIndex(), 0);
}

} // namespace
