// The ribbon in a window the user sizes and fills: menus that open from their anchors inside the
// window, the minimised ribbon's panel in a narrow window, and a quick-access toolbar that holds
// more than it was stored with.
#include "RibbonCustomizeMenus.h"

#include "RibbonApplicationMenu.h"

#include <gtkmm/popover.h>

namespace {

using namespace ribbon_test;

class RibbonInTheWindow : public RibbonMenus {
protected:
    void MoveWindowTo(int x, int y)
    {
        const auto xid = gdk_x11_surface_get_xid(form->Window().get_surface()->gobj());
        Xdotool({"windowmove", std::to_string(xid), std::to_string(x), std::to_string(y)});
        ASSERT_TRUE(test::PumpUntil([&] { return std::abs(OnScreen(form->Window()).x - x) < 40; }));
        test::Pump(150);
    }
    // The client area, inside the restored window's frame.
    ScreenBox WindowBox() { return OnScreen(*form->Window().get_child()); }
    int StripHeight() { return OnScreen(Ribbon().TitleStrip().Bar()).height; }
    // The last button of the toolbar, once shown.
    Gtk::Button& LastToolbarButton()
    {
        auto& b = *Toolbar().ItemButton(Toolbar().Count() - 1);
        EXPECT_TRUE(test::PumpUntil([&] { return b.get_mapped(); }));
        test::Pump(100);
        return b;
    }
};

constexpr int kSlack = 3;  // the menus' frames

TEST_F(RibbonInTheWindow, MenusOpenBelowTheirAnchorFromItsLeftEdgeInsideTheWindow)
{
    ResizeTo(1279, 691);
    MoveWindowTo(150, 60);
    const auto window = WindowBox();
    auto inside = [&](const ScreenBox& m) {
        EXPECT_GE(m.x, window.x);
        EXPECT_LE(m.x + m.width, window.x + window.width);
    };

    // The application menu.
    auto& app = Ribbon().TitleStrip().ApplicationButton();
    Click(app);
    ASSERT_TRUE(test::PumpUntil([&] { return form->RibbonApplicationMenuBar1->IsOpen(); }));
    test::Pump(100);
    auto menu = OnScreen(form->RibbonApplicationMenuBar1->Popover());
    auto anchor = OnScreen(app);
    EXPECT_NEAR(menu.x, anchor.x, kSlack);
    EXPECT_GE(menu.y, anchor.y + anchor.height - 1);
    inside(menu);
    Shot("menu-application");
    Key("Escape");
    ASSERT_TRUE(test::PumpUntil([&] { return !form->RibbonApplicationMenuBar1->IsOpen(); }));

    // The toolbar's menu.
    OpenToolbarMenu();
    menu = OnScreen(*Host().QuickAccessMenu().Menu());
    anchor = OnScreen(Toolbar().DropDownButton());
    EXPECT_NEAR(menu.x, anchor.x, kSlack);
    EXPECT_GE(menu.y, anchor.y + anchor.height - 1);
    inside(menu);
    Shot("menu-toolbar");
    Key("Escape");
    ASSERT_TRUE(test::PumpUntil([&] { return !AnyMenuOpen(); }));

    // The context menu hangs on the pointer.
    auto& tab = Ribbon().Tab(1);
    OpenContextMenu(tab, 10, 8);
    menu = OnScreen(Host().ContextMenu().Menu());
    anchor = OnScreen(tab);
    EXPECT_NEAR(menu.x, anchor.x + 10, kSlack);
    EXPECT_GE(menu.y, anchor.y + 8);
    inside(menu);
    Shot("menu-context");
    Key("Escape");
    ASSERT_TRUE(test::PumpUntil([&] { return !AnyMenuOpen(); }));
}

TEST_F(RibbonInTheWindow, ADropDownNearTheWindowsRightEdgeMovesLeftIntoTheWindowOrIntoTheScreen)
{
    ResizeTo(420, 600);
    MoveWindowTo(150, 60);
    auto& home = *form->RibbonPage1;
    ASSERT_TRUE(test::PumpUntil([&] { return Collapsed(home) == std::vector<bool>{false, true}; }));
    const auto window = WindowBox();

    // "Navigace" drops down from its button at the right end: too wide to start there, it ends at
    // the window's right edge.
    auto& button = home.CollapsedButton(1);
    Click(button);
    auto& group = form->RibbonGroup4->Widget();
    ASSERT_TRUE(test::PumpUntil([&] { return group.get_mapped(); }));
    test::Pump(150);
    const auto dropped = OnScreen(*button.get_popover()), anchor = OnScreen(button);
    ASSERT_GT(anchor.x + dropped.width, window.x + window.width) << "the case needs a drop-down too wide to start at its anchor";
    EXPECT_NEAR(dropped.x + dropped.width, window.x + window.width, kSlack);
    EXPECT_GE(dropped.x, window.x);
    EXPECT_GE(dropped.y, anchor.y + anchor.height - 1);
    Shot("menu-collapsed-group");
    Key("Escape");
    ASSERT_TRUE(test::PumpUntil([&] { return !group.get_mapped(); }));

    // The application menu is wider than this window: at the screen's right edge it stays on the screen.
    const int screenWidth = WidthOfScreen(DefaultScreenOfDisplay(XDisplay()));
    MoveWindowTo(screenWidth - 430, 60);
    auto& app = Ribbon().TitleStrip().ApplicationButton();
    Click(app);
    ASSERT_TRUE(test::PumpUntil([&] { return form->RibbonApplicationMenuBar1->IsOpen(); }));
    test::Pump(150);
    const auto menu = OnScreen(form->RibbonApplicationMenuBar1->Popover());
    ASSERT_GT(menu.width, window.width);
    EXPECT_LE(menu.x + menu.width, screenWidth);
    EXPECT_GE(menu.y, OnScreen(app).y + OnScreen(app).height - 1);
    Shot("menu-application-screen-edge");
    Key("Escape");
}

TEST_F(RibbonInTheWindow, TheMinimisedRibbonsPanelIsNoWiderThanTheWindowAndCollapsesAsThePage)
{
    ResizeTo(510, 600);
    auto& home = *form->RibbonPage1;
    test::Pump(200);
    const auto inPlace = Collapsed(home);
    ASSERT_EQ(inPlace, (std::vector<bool>{false, true}));

    Click(Ribbon().Tab(0), 2);
    ASSERT_TRUE(test::PumpUntil([&] { return Ribbon().IsMinimized(); }));
    Click(Ribbon().Tab(0));
    ASSERT_TRUE(test::PumpUntil([&] { return Ribbon().IsPanelOpen() && home.Widget().get_mapped(); }));
    EXPECT_TRUE(test::PumpUntil([&] { return Collapsed(home) == inPlace; }));
    test::Pump(150);
    const auto window = WindowBox(), page = OnScreen(home.Widget());
    EXPECT_GE(page.x, window.x);
    EXPECT_LE(page.x + page.width, window.x + window.width);
    EXPECT_TRUE(home.CollapsedButton(1).get_mapped());
    const auto navigace = OnScreen(home.CollapsedButton(1));
    EXPECT_LE(navigace.x + navigace.width, window.x + window.width);
    Shot("minimised-panel-510");

    // Restored, the page is as wide as the window again and shows what fits.
    Key("Escape");
    Click(Ribbon().Tab(0), 2);
    ASSERT_TRUE(test::PumpUntil([&] { return !Ribbon().IsMinimized() && home.Widget().get_mapped(); }));
    ResizeTo(1279, 691);
    EXPECT_TRUE(test::PumpUntil([&] { return Collapsed(home) == std::vector<bool>{false, false}; }));
}

TEST_F(RibbonInTheWindow, TheTitleStripKeepsItsHeightAndToolbarPicturesTheirSixteenPixels)
{
    ASSERT_EQ(StripHeight(), 30);
    ASSERT_EQ(BrowserTop(), 147);
    auto check = [&](const char* what) {
        SCOPED_TRACE(what);
        auto& button = LastToolbarButton();
        auto* picture = ButtonPicture(button);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(OnScreen(*picture).width, 16);
        EXPECT_EQ(OnScreen(*picture).height, 16);
        EXPECT_EQ(StripHeight(), 30);
        EXPECT_EQ(BrowserTop(), 147);
    };
    // "Domů" with its 50-pixel picture, "O programu" and "Nápověda" with 24-pixel ones, and the group
    // "Systém" whose button shows its 50-pixel picture.
    Choose(OpenContextMenu(*ButtonOf(form->RibbonGroup4->Buttons(), "domu")), "Add to Quick Access Toolbar");
    check("Domů");
    Click(Ribbon().Tab(1));
    Choose(OpenContextMenu(*ButtonOf(form->RibbonGroup8->Buttons(), "Action4")), "Add to Quick Access Toolbar");
    check("O programu");
    Choose(OpenContextMenu(*ButtonOf(form->RibbonGroup8->Buttons(), "Action3")), "Add to Quick Access Toolbar");
    check("Nápověda");
    auto& system = form->RibbonGroup3->Widget();
    Choose(OpenContextMenu(system, system.get_width() - 6, 10), "Add to Quick Access Toolbar");
    check("Systém");
    EXPECT_EQ(Toolbar().Count(), 7);
    Shot("toolbar-pictures");

    // Below the ribbon the bar keeps them at 16 pixels as well.
    Host().SetToolbarBelow(true);
    test::Pump(150);
    EXPECT_EQ(OnScreen(*ButtonPicture(LastToolbarButton())).height, 16);
}

TEST_F(RibbonInTheWindow, AFullToolbarGivesWayInsteadOfWideningTheWindow)
{
    int ignore = 0, minimum = 0;
    form->Window().measure(Gtk::Orientation::HORIZONTAL, -1, minimum, ignore, ignore, ignore);
    for (auto* action : {form->stop, form->web1, form->web2, form->web3, form->web4, form->web5, form->web6, form->Action2})
        Host().AddToToolbar(*action);
    ASSERT_EQ(Toolbar().Count(), 11);
    test::Pump(150);
    int minimumNow = 0;
    form->Window().measure(Gtk::Orientation::HORIZONTAL, -1, minimumNow, ignore, ignore, ignore);
    EXPECT_EQ(minimumNow, minimum);

    // In a narrow window the buttons that do not fit are not shown; the rest and the drop-down are.
    ResizeTo(420, 600);
    auto& dropDown = Toolbar().DropDownButton();
    ASSERT_TRUE(dropDown.get_mapped());
    const auto strip = OnScreen(Ribbon().TitleStrip().Bar());
    const auto arrow = OnScreen(dropDown);
    EXPECT_LE(arrow.x + arrow.width, strip.x + strip.width);
    int shown = 0;
    for (int i = 0; i < Toolbar().Count(); ++i) {
        auto& b = *Toolbar().ItemButton(i);
        if (!b.get_mapped())
            continue;
        ++shown;
        EXPECT_LE(OnScreen(b).x + OnScreen(b).width, arrow.x) << "button " << i << " whole, left of the drop-down";
    }
    EXPECT_GE(shown, 3);
    EXPECT_LT(shown, 11);
    EXPECT_EQ(StripHeight(), 30);
    Shot("toolbar-full-420");

    // Narrower still, "Velkor Software" collapses, and below 300 pixels the ribbon keeps its strip only.
    ResizeTo(320, 600);
    EXPECT_TRUE(test::PumpUntil([&] { return form->RibbonPage1->IsCollapsed(0); }));
    const auto xid = gdk_x11_surface_get_xid(form->Window().get_surface()->gobj());
    Xdotool({"windowsize", std::to_string(xid), "200", "600"});
    EXPECT_TRUE(test::PumpUntil([&] { return form->Window().get_width() < 300 && Ribbon().IsShrunk(); }))
        << form->Window().get_width();
    // Wide again, every button is back.
    ResizeTo(1279, 691);
    EXPECT_TRUE(test::PumpUntil([&] {
        for (int i = 0; i < Toolbar().Count(); ++i)
            if (!Toolbar().ItemButton(i)->get_mapped())
                return false;
        return true;
    }));
}

} // namespace
