// The customize window over the real ribbon: opened from both menus, the bars it hides and shows,
// and real pointer drags from its list onto the toolbar, of toolbar buttons, and onto bars that
// take no drops.
#include "RibbonCustomizeMenus.h"

#include <gtkmm/checkbutton.h>
#include <gtkmm/label.h>
#include <gtkmm/listbox.h>
#include <gtkmm/notebook.h>

namespace {

using namespace ribbon_test;

// Declared ahead so Joined, defined first, can call it.
std::vector<std::string> ActionNames(platform::RibbonQuickAccessToolbar& qat);
// Builds one failure message from the toolbar's items, each name followed by a space; the three
// default items give "Action6 akzualizovat Vpred ", and an empty toolbar gives an empty string.
std::string Joined(platform::RibbonQuickAccessToolbar& qat)
{
    std::string out;
    for (const auto& n : ActionNames(qat))
        out += n + " ";
    return out;
}

// Lists the toolbar's items left to right by action name; an item whose ItemAction is null is
// written as "group".
std::vector<std::string> ActionNames(platform::RibbonQuickAccessToolbar& qat)
{
    std::vector<std::string> out;
    for (int i = 0; i < qat.Count(); ++i)
        out.push_back(qat.ItemAction(i) ? qat.ItemAction(i)->Name() : "group");
    return out;
}

// Fixture on top of RibbonMenus that opens the customize window, finds its action rows and drags
// with the real pointer; each drag helper reads screen positions at call time, so it must run
// after the window and toolbar are mapped.
class RibbonCustomizeWindow : public RibbonMenus {
protected:
    // Hides the customize window before the base tear-down resets the form, and only when the form
    // exists and the window was ever created, so tests that never opened it tear down unchanged.
    void TearDown() override
    {
        if (Form1 && Host().Customize().Window())
            Host().Customize().Hide();
        RibbonMenus::TearDown();
    }

    // Opens the window from the toolbar's menu and puts it where it covers neither the toolbar nor
    // the first page.
    Gtk::Window& OpenWindow()
    {
        // Opens the same window a test could also open from the context menu or
        // Host().ShowCustomizeWindow().
        Choose(OpenToolbarMenu(), "More Commands...");
        auto* w = Host().Customize().Window();
        // EXPECT rather than ASSERT because this helper returns a reference and gtest's fatal
        // assertions need a void function.
        EXPECT_TRUE(w && test::PumpUntil([&] { return w->get_mapped(); }));
        const auto xid = gdk_x11_surface_get_xid(w->get_surface()->gobj());
        // Moves the window by its X window id to screen point 900,250, to the right of the toolbar
        // and the first page's groups, so drops aimed at those are not caught by the window.
        Xdotool({"windowmove", std::to_string(xid), "900", "250"});
        // Waits only for the left edge to reach 800, not for exactly 900, so a small shift in
        // where the move lands still passes.
        EXPECT_TRUE(test::PumpUntil([&] { return OnScreen(*w).x >= 800; }));
        test::Pump(100);
        return *w;
    }
    Gtk::ListBoxRow& Row(const char* action)
    {
        // Action rows are found by widget name, which the tests pass as the action's name, such as
        // "stop" or "Action2".
        auto* row = dynamic_cast<Gtk::ListBoxRow*>(test::FindByName(*Host().Customize().Window(), action));
        EXPECT_TRUE(row && row->get_mapped()) << action;
        return *row;
    }
    // Drags a widget's middle (or a point of it) to a point of another widget.
    void DragTo(Gtk::Widget& from, Gtk::Widget& to, int toDx, int toDy)
    {
        const auto a = OnScreen(from), b = OnScreen(to);
        // The drag starts 20 px in from the source's left edge, or at its middle when it is
        // narrower than 40 px: a 300 px row starts at x+20, a 30 px button at x+15; vertically it
        // starts at the middle, and the target offset counts from the target's top-left corner.
        Drag(a.x + std::min(20, a.width / 2), a.y + a.height / 2, b.x + toDx, b.y + toDy);
    }
    // Needs at least one button on the toolbar: a position below Count() drops 2 px inside the
    // left edge of that button, so the item lands before it; any larger position drops 2 px past
    // the right edge of the last button, so it lands at the end; with Count() 3 and position 3 the
    // target is ItemButton(2).
    void DragOntoToolbarBefore(Gtk::Widget& from, int position)
    {
        auto& qat = Toolbar();
        if (position < qat.Count()) {
            DragTo(from, *qat.ItemButton(position), 2, qat.ItemButton(position)->get_height() / 2);
        } else {
            auto& last = *qat.ItemButton(qat.Count() - 1);
            DragTo(from, last, last.get_width() + 2, last.get_height() / 2);
        }
    }
};

TEST_F(RibbonCustomizeWindow, BothMenusOpenTheOneWindowWhichDisablesTheBarsThatTakeNoDrops)
{
    auto& app = Ribbon().TitleStrip().ApplicationButton();
    // RibbonGroup2 is the group labelled "Velkor Software", as the toolbars page shows.
    auto& velkor = form->RibbonGroup2->Widget();
    auto& w = OpenWindow();
    EXPECT_EQ(w.get_title(), "Customize");
    EXPECT_EQ(w.get_transient_for(), &form->Window());
    EXPECT_FALSE(w.get_modal());
    auto* pages = dynamic_cast<Gtk::Notebook*>(test::FindByName(w, "Pages"));
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->get_current_page(), platform::CustomizeWindow::kActionsPage);

    // The application menu and "Velkor Software" are disabled; the rest of the ribbon works.
    EXPECT_FALSE(app.is_sensitive());
    EXPECT_FALSE(velkor.is_sensitive());
    EXPECT_TRUE(form->RibbonGroup4->Widget().is_sensitive());
    // Clicks on the disabled application button and on a button of the disabled group must open no
    // menu and make no browser call.
    Click(app);
    Click(*ButtonOf(form->RibbonGroup2->Buttons(), "web3"));
    EXPECT_FALSE(form->RibbonApplicationMenuBar1->IsOpen());
    EXPECT_TRUE(TakeCalls().empty());
    // A group outside the disabled bars still runs its command while the window is open.
    Click(*ButtonOf(form->RibbonGroup4->Buttons(), "stop"));
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"StopLoading"});

    // Closing the window enables the two bars again and their commands run once more.
    w.close();
    ASSERT_TRUE(test::PumpUntil([&] { return !w.get_visible(); }));
    EXPECT_TRUE(app.is_sensitive());
    EXPECT_TRUE(velkor.is_sensitive());
    Click(*ButtonOf(form->RibbonGroup2->Buttons(), "web3"));
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{kWeb3});

    // The context menu brings back the same window as it was left.
    pages->set_current_page(platform::CustomizeWindow::kToolbarsPage);
    Choose(OpenContextMenu(Ribbon().Tab(0)), "Customize Quick Access Toolbar...");
    ASSERT_TRUE(test::PumpUntil([&] { return w.get_mapped(); }));
    EXPECT_EQ(Host().Customize().Window(), &w);
    EXPECT_EQ(pages->get_current_page(), platform::CustomizeWindow::kToolbarsPage);
    EXPECT_FALSE(app.is_sensitive());

    // The application menu, open when the window comes, closes.
    w.close();
    ASSERT_TRUE(test::PumpUntil([&] { return !w.get_visible(); }));
    Click(app);
    ASSERT_TRUE(test::PumpUntil([&] { return form->RibbonApplicationMenuBar1->IsOpen(); }));
    // Opening the window straight from the host also closes an application menu that is already
    // open.
    Host().ShowCustomizeWindow();
    EXPECT_TRUE(test::PumpUntil([&] { return !form->RibbonApplicationMenuBar1->IsOpen(); }));
}

TEST_F(RibbonCustomizeWindow, ToolbarsListsTheToolbarAndTheGroupWhoseCheckBoxesHideAndShowThem)
{
    auto& w = OpenWindow();
    auto* pages = dynamic_cast<Gtk::Notebook*>(test::FindByName(w, "Pages"));
    pages->set_current_page(platform::CustomizeWindow::kToolbarsPage);
    test::Pump(100);
    // The check boxes are named after the bars they control, not after their captions.
    auto* toolbar = dynamic_cast<Gtk::CheckButton*>(test::FindByName(w, "RibbonQuickAccessToolbar1"));
    auto* group = dynamic_cast<Gtk::CheckButton*>(test::FindByName(w, "RibbonGroup2"));
    ASSERT_TRUE(toolbar && group);
    EXPECT_EQ(toolbar->get_label(), "Quick Access Toolbar");
    EXPECT_EQ(group->get_label(), "Velkor Software");
    EXPECT_TRUE(toolbar->get_active() && group->get_active());
    // Counts every check button in the window, so a third bar listed anywhere would fail this.
    EXPECT_EQ(test::FindAll(w, [](Gtk::Widget& x) { return dynamic_cast<Gtk::CheckButton*>(&x) != nullptr; }).size(), 2u)
        << "the application menu is not listed";

    // Hiding the group closes up the row: "Navigace" takes its place.
    const int pageLeft = OnScreen(form->RibbonPage1->Widget()).x;
    Click(*group);
    ASSERT_TRUE(test::PumpUntil([&] { return !form->RibbonGroup2->Widget().get_mapped(); }));
    // With the group hidden, "Navigace" moves to the 4 px offset from the page's left edge that
    // the group had before.
    EXPECT_TRUE(test::PumpUntil([&] { return OnScreen(form->RibbonGroup4->Widget()).x - pageLeft == 4; }));
    Click(*group);
    ASSERT_TRUE(test::PumpUntil([&] { return form->RibbonGroup2->Widget().get_mapped(); }));
    EXPECT_TRUE(test::PumpUntil([&] { return OnScreen(form->RibbonGroup2->Widget()).x - pageLeft == 4; }));
    EXPECT_GT(OnScreen(form->RibbonGroup4->Widget()).x, OnScreen(form->RibbonGroup2->Widget()).x);

    // The toolbar goes with its drop-down, above the ribbon and below it.
    Click(*toolbar);
    ASSERT_TRUE(test::PumpUntil([&] { return !Toolbar().Widget().get_mapped(); }));
    EXPECT_FALSE(Toolbar().DropDownButton().get_mapped());
    // Taken while the toolbar is hidden; moving the hidden toolbar below the ribbon must leave the
    // browser where it was.
    const int browserTop = OnScreen(form->WebBrowser1->Widget()).y;
    Host().SetToolbarBelow(true);
    test::Pump(150);
    EXPECT_FALSE(Toolbar().Widget().get_mapped());
    EXPECT_EQ(OnScreen(form->WebBrowser1->Widget()).y, browserTop) << "no empty bar below the ribbon";
    // Shown again, the toolbar appears below the page, because the below-the-ribbon setting made
    // while it was hidden still holds.
    Click(*toolbar);
    ASSERT_TRUE(test::PumpUntil([&] { return Toolbar().Widget().get_mapped(); }));
    EXPECT_GT(OnScreen(Toolbar().Widget()).y, OnScreen(form->RibbonPage1->Widget()).y);
    EXPECT_EQ(Toolbar().Count(), 3);

    // The toolbar's state set elsewhere shows the next time the window opens.
    Host().SetBarVisible("RibbonQuickAccessToolbar1", false);
    w.close();
    ASSERT_TRUE(test::PumpUntil([&] { return !w.get_visible(); }));
    Host().ShowCustomizeWindow();
    ASSERT_TRUE(test::PumpUntil([&] { return w.get_mapped(); }));
    EXPECT_FALSE(toolbar->get_active());
    EXPECT_TRUE(Toolbar().ItemVisible(0)) << "the check box shows state, it changes nothing";
}

TEST_F(RibbonCustomizeWindow, AnActionDraggedOntoTheToolbarGetsAButtonWhereItIsDropped)
{
    OpenWindow();
    auto& qat = Toolbar();
    // Dropping before position 1 puts "stop" between "Action6" and "akzualizovat"; the drop can
    // take a while, hence the 3000 ms wait.
    DragOntoToolbarBefore(Row("stop"), 1);
    ASSERT_TRUE(test::PumpUntil([&] { return qat.Count() == 4; }, 3000));
    EXPECT_EQ(ActionNames(qat), (std::vector<std::string>{"Action6", "stop", "akzualizovat", "Vpred"}));
    ASSERT_TRUE(test::PumpUntil([&] { return qat.ItemButton(1)->get_mapped(); }));
    EXPECT_LT(OnScreen(*qat.ItemButton(0)).x, OnScreen(*qat.ItemButton(1)).x);
    EXPECT_LT(OnScreen(*qat.ItemButton(1)).x, OnScreen(*qat.ItemButton(2)).x);
    // While the window is open the toolbar's buttons are for arranging: a click runs nothing.
    Click(*qat.ItemButton(1));
    EXPECT_TRUE(TakeCalls().empty());

    // "Offline" comes as a toggle that shows the command's checked state; its handler switches it.
    DragOntoToolbarBefore(Row("Action2"), qat.Count());
    ASSERT_TRUE(test::PumpUntil([&] { return qat.Count() == 5; }, 3000));
    auto* offline = dynamic_cast<Gtk::ToggleButton*>(qat.ItemButton(4));
    ASSERT_NE(offline, nullptr);
    EXPECT_EQ(qat.ItemAction(4), form->Action2);
    EXPECT_EQ(ButtonText(*offline), "Offline") << "it has no picture, so its caption shows";
    EXPECT_FALSE(offline->get_active());
    Shot("customize-window");
    Host().Customize().Window()->close();
    // Once the window is closed the toolbar's buttons run their commands again, including the one
    // added by the drag.
    ASSERT_TRUE(test::PumpUntil([&] { return !Host().Customize().IsOpen(); }));
    Click(*qat.ItemButton(1));
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"StopLoading"});
    Click(*offline);
    // The handler records "SetOffline 1" and flips the action's checked state, which the toggle
    // then shows.
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"SetOffline 1"});
    EXPECT_TRUE(form->Action2->Checked());
    EXPECT_TRUE(offline->get_active());
    Shot("customize-offline-on");
    Click(*offline);
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"SetOffline 0"});
    EXPECT_FALSE(form->Action2->Checked());
    EXPECT_FALSE(offline->get_active());

    // The added buttons are in the toolbar's menu too.
    auto entries = OpenToolbarMenu();
    // The menu lists the toolbar's captions in toolbar order, then its three fixed entries.
    EXPECT_EQ(Texts(entries), (std::vector<std::string>{"Zpět", "Stop", "Aktualizovat", "Vpřed", "Offline", "More Commands...",
                                                       "Show Below the Ribbon", "Minimize the Ribbon"}));
    // Closes the menu so it does not outlive the test.
    Key("Escape");
}

TEST_F(RibbonCustomizeWindow, ToolbarButtonsDraggedWhileTheWindowIsOpenMoveOrGo)
{
    auto& qat = Toolbar();
    // With the window closed a drag moves nothing.
    DragTo(*qat.ItemButton(0), form->RibbonPage1->Widget(), form->RibbonPage1->Widget().get_width() - 40, 40);
    test::Pump(200);
    EXPECT_EQ(ActionNames(qat), (std::vector<std::string>{"Action6", "akzualizovat", "Vpred"}));

    OpenWindow();
    // "Zpět" to the end, then "Vpřed" back to the front.
    DragOntoToolbarBefore(*qat.ItemButton(0), 3);
    ASSERT_TRUE(test::PumpUntil([&] { return ActionNames(qat) == std::vector<std::string>{"akzualizovat", "Vpred", "Action6"}; }, 3000))
        << Joined(qat);
    // After the first move, index 1 holds "Vpred"; position 0 drops it before the first button.
    DragOntoToolbarBefore(*qat.ItemButton(1), 0);
    ASSERT_TRUE(test::PumpUntil([&] { return ActionNames(qat) == std::vector<std::string>{"Vpred", "akzualizovat", "Action6"}; }, 3000))
        << Joined(qat);
    test::Pump(100);
    EXPECT_LT(OnScreen(*qat.ItemButton(0)).x, OnScreen(*qat.ItemButton(1)).x);
    EXPECT_LT(OnScreen(*qat.ItemButton(1)).x, OnScreen(*qat.ItemButton(2)).x);

    // Dropped off the toolbar, on the page or on the customize window, a button goes.
    DragTo(*qat.ItemButton(1), form->RibbonPage1->Widget(), form->RibbonPage1->Widget().get_width() - 40, 40);
    ASSERT_TRUE(test::PumpUntil([&] { return qat.Count() == 2; }, 3000));
    EXPECT_EQ(ActionNames(qat), (std::vector<std::string>{"Vpred", "Action6"}));
    // Dropping onto the customize window itself also removes the dragged button.
    DragTo(*qat.ItemButton(0), *Host().Customize().Window(), 100, 100);
    ASSERT_TRUE(test::PumpUntil([&] { return qat.Count() == 1; }, 3000));
    EXPECT_EQ(ActionNames(qat), (std::vector<std::string>{"Action6"}));
    EXPECT_TRUE(TakeCalls().empty()) << "a drag runs no command";

    // The toolbar's menu lists what is left.
    auto entries = OpenToolbarMenu();
    EXPECT_EQ(Texts(entries), (std::vector<std::string>{"Zpět", "More Commands...", "Show Below the Ribbon", "Minimize the Ribbon"}));
    Key("Escape");
}

TEST_F(RibbonCustomizeWindow, SwitchingPagesKeepsTheSelectedCategoryActionAndDescription)
{
    auto& w = OpenWindow();
    auto* pages = dynamic_cast<Gtk::Notebook*>(test::FindByName(w, "Pages"));
    auto* categories = dynamic_cast<Gtk::ListBox*>(test::FindByName(w, "Categories"));
    auto* actions = dynamic_cast<Gtk::ListBox*>(test::FindByName(w, "Actions"));
    auto* description = dynamic_cast<Gtk::Label*>(test::FindByName(w, "DescriptionText"));
    ASSERT_TRUE(pages && categories && actions && description);
    auto& toolbarsTab = *pages->get_tab_label(*pages->get_nth_page(platform::CustomizeWindow::kToolbarsPage));
    auto& actionsTab = *pages->get_tab_label(*pages->get_nth_page(platform::CustomizeWindow::kActionsPage));
    // The selected action row's widget name, or an empty string when no row is selected.
    auto selectedAction = [&] {
        auto* row = actions->get_selected_row();
        return row ? std::string(row->get_name()) : std::string();
    };
    // Each category in turn, the first row and one further down, there and back twice.
    for (int category : {0, 1, 2}) {
        Click(*categories->get_row_at_index(category));
        Click(*actions->get_row_at_index(1));
        // Waits for the click to select a row, then records the row and its description to compare
        // after each round trip.
        ASSERT_TRUE(test::PumpUntil([&] { return !selectedAction().empty(); }));
        const std::string action = selectedAction();
        const std::string text = description->get_text().raw();
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE("category " + std::to_string(category) + " round " + std::to_string(round));
            Click(toolbarsTab);
            ASSERT_TRUE(test::PumpUntil([&] { return pages->get_current_page() == platform::CustomizeWindow::kToolbarsPage; }));
            Click(actionsTab);
            ASSERT_TRUE(test::PumpUntil([&] { return pages->get_current_page() == platform::CustomizeWindow::kActionsPage; }));
            // Lets the actions page refill before its selection is read.
            test::Pump(100);
            ASSERT_NE(categories->get_selected_row(), nullptr);
            EXPECT_EQ(categories->get_selected_row()->get_index(), category);
            EXPECT_EQ(selectedAction(), action);
            EXPECT_EQ(description->get_text().raw(), text);
        }
    }
    // Shows that the description compared in the loop was real text, not empty on both sides.
    EXPECT_FALSE(description->get_text().empty());
}

TEST_F(RibbonCustomizeWindow, TheApplicationMenuAndVelkorSoftwareRefuseDrops)
{
    OpenWindow();
    auto& qat = Toolbar();
    auto& app = Ribbon().TitleStrip().ApplicationButton();
    // Drops on the application button's centre and then inside the "Velkor Software" group;
    // neither may add a button, open a menu, run a command or change the group's six buttons.
    DragTo(Row("web3"), app, app.get_width() / 2, app.get_height() / 2);
    test::Pump(300);
    DragTo(Row("web3"), form->RibbonGroup2->Widget(), 40, 20);
    test::Pump(300);
    EXPECT_EQ(ActionNames(qat), (std::vector<std::string>{"Action6", "akzualizovat", "Vpred"}));
    EXPECT_FALSE(form->RibbonApplicationMenuBar1->IsOpen());
    EXPECT_EQ(form->RibbonGroup2->Buttons().size(), 6u);
    EXPECT_TRUE(TakeCalls().empty());
    // The toolbar still takes the same row.
    DragOntoToolbarBefore(Row("web3"), 0);
    EXPECT_TRUE(test::PumpUntil([&] { return qat.Count() == 4 && qat.ItemAction(0) == form->web3; }, 3000));
}

} // namespace
