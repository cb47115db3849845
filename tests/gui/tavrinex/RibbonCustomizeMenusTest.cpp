// The toolbar's menu and the ribbon's context menu, used with the real pointer: what they offer,
// their ticks, and what choosing an entry changes for the run.
#include "RibbonCustomizeMenus.h"

#include "RibbonGroupDropDown.h"

namespace {

using namespace ribbon_test;
using platform::QuickAccessPosition;

using RibbonCustomizeMenus = RibbonMenus;

const std::vector<std::string> kToolbarMenu = {"Zpět", "Aktualizovat", "Vpřed", "More Commands...",
                                               "Show Below the Ribbon", "Minimize the Ribbon"};

std::vector<std::string> ActionNames(platform::RibbonQuickAccessToolbar& qat)
{
    std::vector<std::string> out;
    for (int i = 0; i < qat.Count(); ++i)
        out.push_back(qat.ItemAction(i) ? qat.ItemAction(i)->Name() : "group");
    return out;
}

TEST_F(RibbonCustomizeMenus, TheToolbarMenuTicksTheButtonsShownAndHidesOrShowsThem)
{
    auto entries = OpenToolbarMenu();
    EXPECT_EQ(Texts(entries), kToolbarMenu);
    for (const char* text : {"Zpět", "Aktualizovat", "Vpřed"})
        EXPECT_TRUE(EntryOf(entries, text)->ticked) << text;
    EXPECT_FALSE(EntryOf(entries, "Minimize the Ribbon")->ticked);

    // Unticking hides the button; the others keep their places and run their commands.
    Choose(entries, "Aktualizovat");
    EXPECT_FALSE(AnyMenuOpen()) << "choosing closes the menu";
    EXPECT_FALSE(Toolbar().ItemButton(1)->get_mapped());
    EXPECT_TRUE(Toolbar().ItemButton(0)->get_mapped() && Toolbar().ItemButton(2)->get_mapped());
    Click(*Toolbar().ItemButton(2));
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"GoForward"});

    entries = OpenToolbarMenu();
    EXPECT_EQ(Texts(entries), kToolbarMenu) << "a hidden button stays in the menu";
    EXPECT_TRUE(EntryOf(entries, "Zpět")->ticked);
    EXPECT_FALSE(EntryOf(entries, "Aktualizovat")->ticked);
    Choose(entries, "Zpět");
    EXPECT_FALSE(Toolbar().ItemButton(0)->get_mapped());

    // Ticking shows them again where they were.
    Choose(OpenToolbarMenu(), "Aktualizovat");
    Choose(OpenToolbarMenu(), "Zpět");
    ASSERT_TRUE(test::PumpUntil([&] { return Toolbar().ItemButton(0)->get_mapped() && Toolbar().ItemButton(1)->get_mapped(); }));
    EXPECT_LT(OnScreen(*Toolbar().ItemButton(0)).x, OnScreen(*Toolbar().ItemButton(1)).x);
    EXPECT_LT(OnScreen(*Toolbar().ItemButton(1)).x, OnScreen(*Toolbar().ItemButton(2)).x);
    entries = OpenToolbarMenu();
    for (const char* text : {"Zpět", "Aktualizovat", "Vpřed"})
        EXPECT_TRUE(EntryOf(entries, text)->ticked) << text;
    Key("Escape");
    EXPECT_TRUE(TakeCalls().empty()) << "the menu runs no command";
}

// Both menus move the toolbar and minimise the ribbon, and each shows the state the other left.
TEST_F(RibbonCustomizeMenus, TheToolbarMovesBelowTheRibbonAndBackAndTheRibbonMinimisesFromEitherMenu)
{
    auto& qat = Toolbar();
    const int top = OnScreen(qat.Widget()).y;
    const int pageTop = OnScreen(form->RibbonPage1->Widget()).y;

    Choose(OpenToolbarMenu(), "Show Below the Ribbon");
    ASSERT_TRUE(test::PumpUntil([&] { return OnScreen(qat.Widget()).y > pageTop; }));
    EXPECT_EQ(Ribbon().ToolbarPosition(), QuickAccessPosition::Bottom);
    EXPECT_GT(OnScreen(qat.Widget()).y, OnScreen(form->RibbonGroup4->Widget()).y + 80) << "along the ribbon's bottom edge";
    EXPECT_LT(OnScreen(qat.Widget()).y, OnScreen(form->WebBrowser1->Widget()).y) << "above the browser";
    Click(*qat.ItemButton(1));
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"Reload"});

    auto entries = OpenToolbarMenu();
    EXPECT_EQ(EntryOf(entries, "Show Below the Ribbon"), nullptr);
    ASSERT_NE(EntryOf(entries, "Show Above the Ribbon"), nullptr);
    Key("Escape");
    entries = OpenContextMenu(Ribbon().Tab(1));
    EXPECT_EQ(Texts(entries), (std::vector<std::string>{"Customize Quick Access Toolbar...", "Show Above the Ribbon",
                                                       "Minimize the Ribbon"}));
    Choose(entries, "Show Above the Ribbon");
    ASSERT_TRUE(test::PumpUntil([&] { return OnScreen(qat.Widget()).y == top; }));
    EXPECT_EQ(Ribbon().ToolbarPosition(), QuickAccessPosition::Top);

    // Minimise from the toolbar's menu, restore from the context menu, and the other way round.
    Choose(OpenToolbarMenu(), "Minimize the Ribbon");
    EXPECT_TRUE(Ribbon().IsMinimized());
    ASSERT_TRUE(test::PumpUntil([&] { return !form->RibbonPage1->Widget().get_mapped(); }));
    entries = OpenContextMenu(Ribbon().Tab(0));
    EXPECT_TRUE(EntryOf(entries, "Minimize the Ribbon")->ticked);
    Choose(entries, "Minimize the Ribbon");
    EXPECT_FALSE(Ribbon().IsMinimized());
    ASSERT_TRUE(test::PumpUntil([&] { return form->RibbonPage1->Widget().get_mapped(); }));
    Choose(OpenContextMenu(form->RibbonGroup4->Widget(), 5, 5), "Minimize the Ribbon");
    EXPECT_TRUE(Ribbon().IsMinimized());
    entries = OpenToolbarMenu();
    EXPECT_TRUE(EntryOf(entries, "Minimize the Ribbon")->ticked);
    Choose(entries, "Minimize the Ribbon");
    EXPECT_FALSE(Ribbon().IsMinimized());
    EXPECT_TRUE(TakeCalls().empty());
}

// What a right click offers depends on what lies under the pointer.
TEST_F(RibbonCustomizeMenus, TheContextMenuOffersWhatFitsThePlaceClicked)
{
    const std::vector<std::string> common = {"Customize Quick Access Toolbar...", "Show Below the Ribbon",
                                             "Minimize the Ribbon"};
    auto withFirst = [&](const char* first) {
        auto all = common;
        all.insert(all.begin(), first);
        return all;
    };
    struct Place {
        const char* what;
        Gtk::Widget* widget;
        int dx, dy;
        std::vector<std::string> entries;
        bool addEnabled;
    };
    auto& groupCaptionOf = *form->RibbonGroup4;
    const Place places[] = {
        {"a group button", ButtonOf(form->RibbonGroup4->Buttons(), "stop"), -1, -1, withFirst("Add to Quick Access Toolbar"), true},
        {"a group button of another manager", ButtonOf(form->RibbonGroup4->Buttons(), "domu"), -1, -1,
         withFirst("Add to Quick Access Toolbar"), true},
        {"a group button already on the toolbar", ButtonOf(form->RibbonGroup4->Buttons(), "Action6"), -1, -1,
         withFirst("Add to Quick Access Toolbar"), false},
        // Right where the menu before was shown.
        {"a group's caption strip", &groupCaptionOf.Widget(), 10, groupCaptionOf.Widget().get_height() - 5,
         withFirst("Add to Quick Access Toolbar"), true},
        {"a tab", &Ribbon().Tab(0), -1, -1, common, false},
        {"the page outside its groups", &form->RibbonPage1->Widget(), form->RibbonPage1->Widget().get_width() - 20, -1, common, false},
    };
    for (const auto& p : places) {
        SCOPED_TRACE(p.what);
        ASSERT_NE(p.widget, nullptr);
        auto entries = OpenContextMenu(*p.widget, p.dx, p.dy);
        EXPECT_EQ(Texts(entries), p.entries);
        if (auto* add = EntryOf(entries, "Add to Quick Access Toolbar")) {
            EXPECT_EQ(add->enabled, p.addEnabled);
        }
        for (const auto& e : entries)
            EXPECT_FALSE(e.ticked) << e.text;
        Key("Escape");
        EXPECT_FALSE(AnyMenuOpen());
    }

    // The title strip has none: the toolbar and the application button there are not the ribbon's body.
    RightClick(*Toolbar().ItemButton(0));
    RightClick(Ribbon().TitleStrip().Title());
    EXPECT_FALSE(Host().ContextMenu().IsOpen());
    EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(RibbonCustomizeMenus, AddAndRemoveThroughTheContextMenu)
{
    auto& qat = Toolbar();
    // A group button adds a picture-only button for its command, at the end.
    Choose(OpenContextMenu(*ButtonOf(form->RibbonGroup4->Buttons(), "stop")), "Add to Quick Access Toolbar");
    EXPECT_EQ(ActionNames(qat), (std::vector<std::string>{"Action6", "akzualizovat", "Vpred", "stop"}));
    auto* stop = qat.ItemButton(3);
    ASSERT_TRUE(test::PumpUntil([&] { return stop->get_mapped(); }));
    EXPECT_EQ(ButtonLabel(*stop), nullptr);
    EXPECT_EQ(ButtonPicture(*stop)->get_paintable(), form->ImageList1->Get(8));
    Click(*stop);
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"StopLoading"});
    // The same command is not offered twice.
    auto entries = OpenContextMenu(*ButtonOf(form->RibbonGroup4->Buttons(), "stop"));
    EXPECT_FALSE(EntryOf(entries, "Add to Quick Access Toolbar")->enabled);
    Key("Escape");

    // A command of the second page, of another manager: its own list's picture, at the toolbar's size.
    Click(Ribbon().Tab(1));
    Choose(OpenContextMenu(*ButtonOf(form->RibbonGroup8->Buttons(), "Action3")), "Add to Quick Access Toolbar");
    EXPECT_EQ(qat.ItemAction(4), form->Action3);
    EXPECT_EQ(ButtonPicture(*qat.ItemButton(4))->get_paintable(), form->ImageList2->Get(4, 16));
    Click(Ribbon().Tab(0));

    // A group, clicked outside its buttons, adds one button that drops the whole group down.
    Choose(OpenContextMenu(form->RibbonGroup2->Widget(), 10, form->RibbonGroup2->Widget().get_height() - 5),
           "Add to Quick Access Toolbar");
    ASSERT_EQ(qat.Count(), 6);
    auto* group = dynamic_cast<platform::RibbonGroupDropDown*>(qat.ItemButton(5));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(&group->Source(), form->RibbonGroup2);
    EXPECT_EQ(qat.ItemAction(5), nullptr);
    ASSERT_TRUE(test::PumpUntil([&] { return group->get_mapped(); }));
    Click(*group);
    ASSERT_TRUE(test::PumpUntil([&] { return group->Popover().get_visible(); }));
    std::vector<std::string> captions;
    for (auto* b : group->Group().Buttons())
        captions.push_back(ButtonText(*b));
    EXPECT_EQ(captions, (std::vector<std::string>{"Tavrinex", "Tavrinex on-line", "Velkor Software", "Tipy a triky",
                                                  "Orvessa", "Zákaznická podpora"}));
    Click(*ButtonOf(group->Group().Buttons(), "web4"));
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{kWeb4});
    EXPECT_TRUE(test::PumpUntil([&] { return !group->Popover().get_visible(); })) << "the drop-down closes after the command";
    EXPECT_TRUE(form->RibbonGroup2->Widget().get_mapped()) << "the group stays on its page";
    entries = OpenContextMenu(form->RibbonGroup2->Widget(), 10, form->RibbonGroup2->Widget().get_height() - 5);
    EXPECT_FALSE(EntryOf(entries, "Add to Quick Access Toolbar")->enabled) << "the group is there already";
    Key("Escape");

    // Toolbar buttons are outside the title strip once the toolbar is below the ribbon: a right click
    // on one offers to remove it.
    Host().SetToolbarBelow(true);
    test::Pump(100);
    entries = OpenContextMenu(*qat.ItemButton(3));
    EXPECT_EQ(Texts(entries), (std::vector<std::string>{"Remove from Quick Access Toolbar", "Customize Quick Access Toolbar...",
                                                       "Show Above the Ribbon", "Minimize the Ribbon"}));
    Choose(entries, "Remove from Quick Access Toolbar");
    EXPECT_EQ(ActionNames(qat), (std::vector<std::string>{"Action6", "akzualizovat", "Vpred", "Action3", "group"}));
    Choose(OpenContextMenu(*qat.ItemButton(4)), "Remove from Quick Access Toolbar");
    Choose(OpenContextMenu(*qat.ItemButton(0)), "Remove from Quick Access Toolbar");
    EXPECT_EQ(ActionNames(qat), (std::vector<std::string>{"akzualizovat", "Vpred", "Action3"}));
    // What was removed can be added again.
    Choose(OpenContextMenu(*ButtonOf(form->RibbonGroup4->Buttons(), "Action6")), "Add to Quick Access Toolbar");
    EXPECT_EQ(ActionNames(qat), (std::vector<std::string>{"akzualizovat", "Vpred", "Action3", "Action6"}));
    EXPECT_TRUE(TakeCalls().empty());
}

// A button hidden through the toolbar's menu comes back through "Add", not as a second button.
TEST_F(RibbonCustomizeMenus, AddingAHiddenToolbarCommandShowsItsButtonAgain)
{
    Choose(OpenToolbarMenu(), "Vpřed");
    ASSERT_FALSE(Toolbar().ItemVisible(2));
    auto entries = OpenContextMenu(*ButtonOf(form->RibbonGroup4->Buttons(), "Vpred"));
    ASSERT_TRUE(EntryOf(entries, "Add to Quick Access Toolbar")->enabled);
    Choose(entries, "Add to Quick Access Toolbar");
    EXPECT_EQ(ActionNames(Toolbar()), (std::vector<std::string>{"Action6", "akzualizovat", "Vpred"}));
    EXPECT_TRUE(Toolbar().ItemVisible(2));
}

// In a minimised ribbon the page drops down as a panel; a right click there works all the same.
TEST_F(RibbonCustomizeMenus, TheContextMenuWorksInThePanelOfAMinimisedRibbon)
{
    Ribbon().Minimise(true);
    test::Pump(100);
    Click(Ribbon().Tab(0));
    ASSERT_TRUE(test::PumpUntil([&] { return Ribbon().IsPanelOpen() && form->RibbonGroup4->Widget().get_mapped(); }));
    test::Pump(100);
    auto entries = OpenContextMenu(*ButtonOf(form->RibbonGroup4->Buttons(), "stop"));
    EXPECT_EQ(Texts(entries), (std::vector<std::string>{"Add to Quick Access Toolbar", "Customize Quick Access Toolbar...",
                                                       "Show Below the Ribbon", "Minimize the Ribbon"}));
    EXPECT_TRUE(EntryOf(entries, "Minimize the Ribbon")->ticked);
    // The whole menu is on the screen, its last entry included.
    const auto menu = OnScreen(Host().ContextMenu().Menu());
    const auto last = OnScreen(*entries.back().widget);
    EXPECT_LE(last.y + last.height, menu.y + menu.height);
    Choose(entries, "Add to Quick Access Toolbar");
    EXPECT_EQ(Toolbar().ItemAction(3), form->stop);
}

} // namespace
