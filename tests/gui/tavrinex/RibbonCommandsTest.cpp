// Every button and menu entry of the ribbon, clicked as the user clicks it, reaches its command.
#include <gtkmm/separator.h>

#include "RibbonFixture.h"

namespace {

using namespace ribbon_test;

// One group button to check: the group and action it is found by, the caption it must show, and
// the call a click must record. A null call means the expected call is derived from the action
// name by BrowserCommandOf.
struct GroupCase {
    const char* group;
    const char* action;
    const char* caption;
    const std::string* call;
};

// The test walks these in order and switches tabs only when a group lies on another page. web1 and
// domu both expect kHome, so two buttons may reach the same call.
const GroupCase kGroupButtons[] = {
    {"RibbonGroup2", "web1", "Tavrinex", &kHome},
    {"RibbonGroup2", "web2", "Tavrinex on-line", &kWeb2},
    {"RibbonGroup2", "web3", "Velkor Software", &kWeb3},
    {"RibbonGroup2", "web6", "Tipy a triky", &kWeb6},
    {"RibbonGroup2", "web4", "Orvessa", &kWeb4},
    {"RibbonGroup2", "web5", "Zákaznická podpora", &kWeb5},
    {"RibbonGroup4", "Action6", "Zpět", nullptr},
    {"RibbonGroup4", "Vpred", "Vpřed", nullptr},
    {"RibbonGroup4", "akzualizovat", "Aktualizovat", nullptr},
    {"RibbonGroup4", "stop", "Stop", nullptr},
    {"RibbonGroup4", "domu", "Domů", &kHome},
    {"RibbonGroup3", "Action5", "Aktualizace", &kVersions},
    {"RibbonGroup8", "Action4", "O programu", &kAbout},
    {"RibbonGroup8", "Action3", "Nápověda", &kHelp},
};

// Maps the browser buttons, whose entries carry no call, to the browser command a click must
// record. Any name other than the first three falls through to StopLoading, so "stop" gives
// "StopLoading". A new null-call entry would also expect StopLoading.
std::string BrowserCommandOf(const char* action)
{
    const std::string a = action;
    if (a == "Action6")
        return "GoBack";
    if (a == "Vpred")
        return "GoForward";
    if (a == "akzualizovat")
        return "Reload";
    return "StopLoading";
}

using RibbonCommands = RibbonWindow;

TEST_F(RibbonCommands, EachGroupButtonShowsItsCaptionInStoredOrderAndRunsItsCommand)
{
    for (const auto& c : kGroupButtons) {
        SCOPED_TRACE(std::string(c.group) + " " + c.action);
        // The cast fails if the name belongs to something that is not a RibbonGroup. ASSERT then
        // ends the whole test, not just this case.
        auto* group = dynamic_cast<platform::RibbonGroup*>(form->FindComponent(c.group));
        ASSERT_NE(group, nullptr);
        // Show the page that holds the group.
        for (int tab = 0; tab < Ribbon().TabCount(); ++tab)
            if (Ribbon().Page(tab).FindGroup(c.group) && Ribbon().TabIndex() != tab)
                Click(Ribbon().Tab(tab));
        // Buttons are matched by their action's name, not by caption, so the caption check below
        // does not depend on the lookup.
        auto* button = ButtonOf(group->Buttons(), c.action);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(ButtonText(*button), c.caption);
        Click(*button);
        // For a null-call entry such as Vpred, the expected call is "GoForward".
        const std::string expected = c.call ? *c.call : BrowserCommandOf(c.action);
        // The click must have recorded exactly this one call since the last TakeCalls, so a click
        // that runs two commands fails here.
        EXPECT_EQ(TakeCalls(), std::vector<std::string>{expected});
    }
    // The buttons stand in the stored order of their bar.
    std::vector<std::string> order;
    // The order is read from each button's action name, as the bar holds the buttons, not from
    // screen positions.
    for (auto* b : form->RibbonGroup4->Buttons())
        order.push_back(platform::ButtonAction(*b)->Name());
    EXPECT_EQ(order, (std::vector<std::string>{"Action6", "Vpred", "akzualizovat", "stop", "domu"}));
}

TEST_F(RibbonCommands, QuickAccessToolbarHasThreePictureOnlyButtonsBackRefreshForward)
{
    auto& qat = *form->RibbonQuickAccessToolbar1;
    ASSERT_EQ(qat.Count(), 3);
    const char* actions[] = {"Action6", "akzualizovat", "Vpred"};
    // These are indices into ImageList1, matched position by position with the actions. Action6
    // shows picture 9, akzualizovat 7 and Vpred 6, the same pictures the group buttons show in the
    // last test.
    const int pictures[] = {9, 7, 6};
    const char* calls[] = {"GoBack", "Reload", "GoForward"};
    // -1 lies left of any on-screen x, so the first button always passes the left-to-right check.
    double lastX = -1;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(actions[i]);
        auto* button = qat.ItemButton(i);
        EXPECT_EQ(qat.ItemAction(i)->Name(), actions[i]);
        // A null ButtonLabel means the button has no label widget at all, not an empty caption.
        EXPECT_EQ(ButtonLabel(*button), nullptr) << "pictures only";
        auto* picture = ButtonPicture(*button);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->get_paintable(), form->ImageList1->Get(pictures[i]));
        EXPECT_EQ(picture->get_pixel_size(), 16);
        const auto box = OnScreen(*button);
        EXPECT_GT(box.x, lastX) << "left to right in stored order";
        lastX = box.x;
        // The button's bottom edge must be above the first tab's top, which places the toolbar
        // above the tab row.
        EXPECT_LT(box.y + box.height, OnScreen(Ribbon().Tab(0)).y) << "in the title strip";
        Click(*button);
        EXPECT_EQ(TakeCalls(), std::vector<std::string>{calls[i]});
    }
    // Key tips number the items from 1: item 0 shows "1" and item 2 shows "3".
    EXPECT_EQ(qat.KeyTip(0), "1");
    EXPECT_EQ(qat.KeyTip(2), "3");
}

TEST_F(RibbonCommands, ApplicationMenuEntriesShowTheirPicturesOfImageList1AndRunTheirCommands)
{
    auto& menu = *form->RibbonApplicationMenuBar1;
    auto& appButton = Ribbon().TitleStrip().ApplicationButton();
    auto* icon = dynamic_cast<Gtk::Image*>(appButton.get_child());
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->get_icon_name(), "example.velkor.Tavrinex");
    // The icon name and size are those that the prerendered-picture test looks up in the icon
    // theme.
    EXPECT_EQ(icon->get_pixel_size(), 24);

    struct Entry {
        const char* caption;
        const char* markup;
        int picture;
        const std::string* call;
    };
    // markup is the label's raw text with the access key underlined; caption is the text
    // ButtonText reads.
    const Entry entries[] = {
        {"Domů", "<u>D</u>omů", 11, &kHome},
        {"Aktualizace", "<u>A</u>ktualizace", 0, &kVersions},
        {"O programu", "<u>O</u> programu", 10, &kAbout},
        // Picture 16 of the menu's own list, not the action's picture 12.
        {"Poslat příteli", "<u>P</u>oslat příteli", 16, &kRecommend},
    };
    ASSERT_EQ(menu.Entries().size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(entries[i].caption);
        // Choosing an entry closes the menu, so each pass reopens it and waits until it is shown.
        Click(appButton);
        ASSERT_TRUE(test::PumpUntil([&] { return menu.IsOpen(); }));
        auto* entry = menu.Entries()[i];
        EXPECT_EQ(ButtonText(*entry), entries[i].caption);
        EXPECT_EQ(ButtonLabel(*entry)->get_label(), entries[i].markup);
        // Pictures are compared as the very paintable ImageList1 hands out, so an entry holding an
        // equal-looking copy would fail.
        EXPECT_EQ(ButtonPicture(*entry)->get_paintable(), form->ImageList1->Get(entries[i].picture));
        Click(*entry);
        EXPECT_FALSE(menu.IsOpen()) << "choosing an entry closes the menu";
        EXPECT_EQ(TakeCalls(), std::vector<std::string>{*entries[i].call});
    }

    // A separator between the second and the third entry.
    std::vector<std::string> kinds;
    // Walks the entries' container in widget order, taken as the first entry's parent. Separators
    // are recorded by kind, everything else by its text.
    for (auto* w = menu.Entries()[0]->get_parent()->get_first_child(); w; w = w->get_next_sibling())
        kinds.push_back(dynamic_cast<Gtk::Separator*>(w) ? "separator" : ButtonText(*w));
    EXPECT_EQ(kinds, (std::vector<std::string>{"Domů", "Aktualizace", "separator", "O programu", "Poslat příteli"}));

    // The right-hand panel holds its bold heading and nothing else.
    auto* heading = dynamic_cast<Gtk::Label*>(test::FindWidget(menu.Popover(), [](Gtk::Widget& w) {
        auto* l = dynamic_cast<Gtk::Label*>(&w);
        return l && l->get_text() == "Tavrinex - menu";
    }));
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->get_label(), "<b>Tavrinex - menu</b>");
    // With no sibling on either side, the heading is the only child of its parent.
    EXPECT_EQ(heading->get_next_sibling(), nullptr);
    EXPECT_EQ(heading->get_prev_sibling(), nullptr);
}

TEST_F(RibbonCommands, KonecIsTheOneOptionButtonAtTheBottomRightAndClosesTheWindowWithoutAQuestion)
{
    // Boxes shown while this lives are recorded; none may appear, because Konec closes without
    // asking.
    test::RecordBoxes boxes;
    auto& menu = *form->RibbonApplicationMenuBar1;
    Click(Ribbon().TitleStrip().ApplicationButton());
    ASSERT_TRUE(test::PumpUntil([&] { return menu.IsOpen(); }));
    ASSERT_EQ(menu.OptionButtons().size(), 1u);
    auto* konec = menu.OptionButtons()[0];
    EXPECT_EQ(ButtonText(*konec), "Konec");
    EXPECT_EQ(ButtonPicture(*konec), nullptr);
    const auto popup = OnScreen(menu.Popover());
    const auto b = OnScreen(*konec);
    // The button's left edge must lie past the popover's middle: for a 400-wide popover at x 100,
    // it must be beyond 300.
    EXPECT_GT(b.x, popup.x + popup.width / 2) << "at the right";
    EXPECT_GT(b.y, OnScreen(*menu.Entries().back()).y) << "below the entries";

    bool closeRequested = false;
    // The handler is connected before the default handler (after is false) and returns false, so
    // the close goes ahead while the flag records that it was asked for.
    form->Window().signal_close_request().connect([&] { closeRequested = true; return false; }, false);
    Click(*konec);
    // Closed, the window is gone.
    EXPECT_TRUE(test::PumpUntil([&] { return closeRequested && !form->Window().gobj(); }));
    EXPECT_TRUE(boxes.boxes.empty());
    // Konec runs no recorded command.
    EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(RibbonCommands, HelpButtonAtTheRightEndGivesTheSameAddressAsNapoveda)
{
    auto& help = Ribbon().HelpButton();
    const auto h = OnScreen(help);
    const auto row = OnScreen(Ribbon().Tab(0));
    EXPECT_GT(h.x, OnScreen(form->Window()).width - 60);
    // The button's vertical centre must be within 6 pixels of the first tab's centre, which puts
    // it in the tab row.
    EXPECT_LT(std::abs((h.y + h.height / 2) - (row.y + row.height / 2)), 6) << "in the tab row";
    Click(help);
    const auto fromHelp = TakeCalls();
    // Action3 sits on the second page, so that tab is shown before its button is clicked.
    Click(Ribbon().Tab(1));
    Click(*ButtonOf(form->RibbonGroup8->Buttons(), "Action3"));
    EXPECT_EQ(fromHelp, TakeCalls());
    // Both routes give exactly one call, kHelp.
    EXPECT_EQ(fromHelp, std::vector<std::string>{kHelp});
}

TEST_F(RibbonCommands, TypingAnEntrysAccessKeyWhileTheMenuIsOpenChoosesIt)
{
    // Typed keys go to the active window, so the window is activated before typing.
    Activate();
    auto& menu = *form->RibbonApplicationMenuBar1;
    // Plain, shifted and Alt-held letters all choose an entry: p chooses Poslat příteli, shift+o
    // chooses O programu and alt+d chooses Domů.
    const std::pair<const char*, std::string> keys[] = {{"p", kRecommend}, {"shift+o", kAbout}, {"alt+d", kHome}};
    for (const auto& [key, call] : keys) {
        SCOPED_TRACE(key);
        Click(Ribbon().TitleStrip().ApplicationButton());
        ASSERT_TRUE(test::PumpUntil([&] { return menu.IsOpen(); }));
        Key(key);
        EXPECT_TRUE(test::PumpUntil([&] { return !menu.IsOpen(); }));
        EXPECT_EQ(TakeCalls(), std::vector<std::string>{call});
    }
    // A letter that no entry has leaves the menu open and runs nothing.
    Click(Ribbon().TitleStrip().ApplicationButton());
    ASSERT_TRUE(test::PumpUntil([&] { return menu.IsOpen(); }));
    // x is the access key of no entry.
    Key("x");
    EXPECT_TRUE(menu.IsOpen());
    EXPECT_TRUE(TakeCalls().empty());
    // Escape shuts the menu that the x left open.
    Key("Escape");
}

// The access keys shown on group buttons are marks only: typed alone or with Alt they do nothing.
TEST_F(RibbonCommands, AccessKeysOfGroupButtonsAreUnderlinedButTypingThemDoesNothing)
{
    // The underline comes from markup in the label text; the loop below checks that no label sets
    // a mnemonic.
    EXPECT_EQ(ButtonLabel(*ButtonOf(form->RibbonGroup4->Buttons(), "Action6"))->get_label(), "<u>Z</u>pět");
    EXPECT_EQ(ButtonLabel(*ButtonOf(form->RibbonGroup8->Buttons(), "Action3"))->get_label(), "<u>N</u>ápověda");
    // The silver group shows its captions without a mark.
    EXPECT_EQ(ButtonLabel(*ButtonOf(form->RibbonGroup2->Buttons(), "web2"))->get_label(), "Tavrinex on-line");

    // Every label in the main window is checked, so GTK binds no key to any of them.
    for (auto* w : test::FindAll(form->Window(), [](Gtk::Widget& w) { return dynamic_cast<Gtk::Label*>(&w); })) {
        auto* label = static_cast<Gtk::Label*>(w);
        EXPECT_FALSE(label->get_use_underline()) << label->get_label();
        EXPECT_EQ(label->get_mnemonic_keyval(), GDK_KEY_VoidSymbol) << label->get_label();
    }

    // Alt with A belongs to the application button (see the key-tip tests).
    Activate();
    // These are the first letters of the first page's captions, plain and with Alt. a is typed
    // only plain, because Alt with A belongs to the application button.
    for (const char* key : {"z", "alt+z", "v", "alt+v", "a", "s", "alt+s", "d", "alt+d", "t", "alt+t",
                            "o", "alt+o", "i", "alt+i", "n", "alt+n"})
        Key(key);
    // The second page brings RibbonGroup8's captions, O programu and Nápověda, into view for the
    // same keys.
    Click(Ribbon().Tab(1));
    Activate();
    for (const char* key : {"a", "o", "alt+o", "n", "alt+n"})
        Key(key);
    // The wait lets a delayed command be recorded before the check.
    test::Pump(100);
    EXPECT_TRUE(TakeCalls().empty());
    EXPECT_FALSE(form->RibbonApplicationMenuBar1->IsOpen());
}

// Hint display is on for the application button alone, whose requests go to the screen-tips
// manager through the ribbon's hook; no control carries a tooltip text of its own.
TEST_F(RibbonCommands, OnlyTheApplicationButtonAsksForHintsAndNoControlCarriesATooltip)
{
    auto& menu = *form->RibbonApplicationMenuBar1;
    auto& appButton = Ribbon().TitleStrip().ApplicationButton();
    Click(appButton);
    ASSERT_TRUE(test::PumpUntil([&] { return menu.IsOpen(); }));
    // Both the window and the open menu's popover are searched, since the popover's widgets are
    // checked as a tree of their own.
    for (Gtk::Widget* root : {static_cast<Gtk::Widget*>(&form->Window()), static_cast<Gtk::Widget*>(&menu.Popover())})
        for (auto* w : test::FindAll(*root, [](Gtk::Widget& w) { return w.get_has_tooltip() || !w.get_tooltip_text().empty(); }))
            if (w != &appButton)
                ADD_FAILURE() << G_OBJECT_TYPE_NAME(w->gobj()) << " " << w->get_name() << " " << w->get_tooltip_text();
    // Hint display is on with no text, so any hint shown comes from the hook rather than a tooltip
    // string.
    EXPECT_TRUE(appButton.get_has_tooltip());
    EXPECT_TRUE(appButton.get_tooltip_text().empty());
    Key("Escape");
    // popdown after Escape makes sure the menu is shut before the pointer moves over the button.
    menu.Popover().popdown();

    int asked = 0;
    // asked counts the hook's calls, and the checks inside run on every call. For this button the
    // action is null and the hint arrives empty.
    Ribbon().SetAppButtonShowHint([&](Gtk::Widget& control, const platform::Action* action, std::string& hint) {
        ++asked;
        EXPECT_EQ(&control, &appButton);
        EXPECT_EQ(action, nullptr) << "the button shows no command";
        EXPECT_TRUE(hint.empty());
        return false;
    });
    const auto b = OnScreen(appButton);
    // Two moves a pixel apart make a real motion over the button's centre, which starts the hover
    // that asks for a hint. Up to 4000 ms are allowed for it.
    Xdotool({"mousemove", std::to_string(b.x + b.width / 2), std::to_string(b.y + b.height / 2)});
    Xdotool({"mousemove", std::to_string(b.x + b.width / 2 + 1), std::to_string(b.y + b.height / 2)});
    EXPECT_TRUE(test::PumpUntil([&] { return asked > 0; }, 4000));

    // Without a hook nothing asks, and hint display goes off.
    Ribbon().SetAppButtonShowHint(nullptr);
    // Clearing the hook turns hint display off for the button.
    EXPECT_FALSE(appButton.get_has_tooltip());
}

TEST_F(RibbonCommands, PicturesComeFromTheListOfTheManagerThatHoldsTheEntrysAction)
{
    struct PictureCase {
        platform::RibbonGroup* group;
        const char* action;
        platform::ImageList* list;
        int index;
    };
    // Each case names the list expected to hold the picture. domu and Action5 use ImageList3,
    // RibbonGroup8's buttons use ImageList2, and the rest use ImageList1.
    const PictureCase cases[] = {
        {form->RibbonGroup2, "web1", form->ImageList1, 10}, {form->RibbonGroup2, "web5", form->ImageList1, 10},
        {form->RibbonGroup4, "Action6", form->ImageList1, 9}, {form->RibbonGroup4, "Vpred", form->ImageList1, 6},
        {form->RibbonGroup4, "akzualizovat", form->ImageList1, 7}, {form->RibbonGroup4, "stop", form->ImageList1, 8},
        {form->RibbonGroup4, "domu", form->ImageList3, 11},    {form->RibbonGroup3, "Action5", form->ImageList3, 0},
        {form->RibbonGroup8, "Action4", form->ImageList2, 10}, {form->RibbonGroup8, "Action3", form->ImageList2, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        auto* picture = ButtonPicture(*ButtonOf(c.group->Buttons(), c.action));
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->get_paintable(), c.list->Get(c.index));
        EXPECT_EQ(picture->get_pixel_size(), c.list->Size());
        // The paintable's own width must equal the list's size, so the picture is not one made at
        // another size and scaled to fit.
        EXPECT_EQ(picture->get_paintable()->get_intrinsic_width(), c.list->Size());
    }
}

} // namespace
