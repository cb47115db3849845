// The ribbon without a mouse: Tab and Shift+Tab walk its controls, Enter and Space run them, and
// Shift+F10 or the Menu key open the context menu of the focused control.
#include "RibbonCustomizeMenus.h"

namespace {

using namespace ribbon_test;

// The focused widget's name: a tab's, the help button's, or a group button's command.
std::string FocusName(TForm1& form)
{
    Gtk::Widget* focus = form.Window().get_focus();
    if (!focus)
        return "(none)";
    for (Gtk::Widget* w = focus; w; w = w->get_parent())
        if (auto* action = platform::ButtonAction(*w))
            return action->Name();
    return focus->get_name();
}

class RibbonKeyboard : public RibbonMenus {
protected:
    // Presses the key until the named control has the focus; false if it never comes.
    bool KeyTo(const std::string& key, const std::string& name, int limit = 40)
    {
        for (int i = 0; i < limit; ++i) {
            if (FocusName(*form) == name)
                return true;
            Key(key);
        }
        return FocusName(*form) == name;
    }
    bool HasFocusIn(Gtk::Widget& widget)
    {
        Gtk::Widget* focus = form->Window().get_focus();
        return focus && (focus == &widget || focus->is_ancestor(widget));
    }
};

const std::vector<std::string> kHomePageOrder = {
    "RibbonPage1.Tab", "RibbonPage3.Tab", "Ribbon1.HelpButton", "web1", "web2", "web3", "web6", "web4", "web5",
    "Action6", "Vpred", "akzualizovat", "stop", "domu",
};

TEST_F(RibbonKeyboard, TabAndShiftTabVisitTheTabsTheHelpButtonAndThePageShownInVisualOrder)
{
    Activate();
    ASSERT_TRUE(KeyTo("Tab", kHomePageOrder.front()));
    std::vector<std::string> forward;
    for (std::size_t i = 0; i < kHomePageOrder.size(); ++i) {
        forward.push_back(FocusName(*form));
        Key("Tab");
    }
    EXPECT_EQ(forward, kHomePageOrder);
    // Past the page's last button the focus leaves the ribbon.
    Gtk::Widget* after = form->Window().get_focus();
    EXPECT_TRUE(!after || !after->is_ancestor(Ribbon().Widget())) << FocusName(*form);

    ASSERT_TRUE(KeyTo("shift+Tab", kHomePageOrder.back()));
    std::vector<std::string> backward;
    for (std::size_t i = 0; i < kHomePageOrder.size(); ++i) {
        backward.push_back(FocusName(*form));
        Key("shift+Tab");
    }
    EXPECT_EQ(backward, std::vector<std::string>(kHomePageOrder.rbegin(), kHomePageOrder.rend()));

    // The other page's buttons join the round once its tab is chosen, and the first page's leave it.
    ASSERT_TRUE(KeyTo("Tab", "RibbonPage3.Tab"));
    Key("Return");
    EXPECT_EQ(Ribbon().TabIndex(), 1);
    std::vector<std::string> seen;
    for (int i = 0; i < 8; ++i) {
        Key("Tab");
        seen.push_back(FocusName(*form));
    }
    EXPECT_NE(std::find(seen.begin(), seen.end(), "Action5"), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), "Action3"), seen.end());
    EXPECT_EQ(std::find(seen.begin(), seen.end(), "web1"), seen.end());
}

struct KeyCase {
    int tab;
    const char* control;  // a command's name, or the help button's
    const char* key;
    std::string call;
};

TEST_F(RibbonKeyboard, EveryRibbonCommandRunsWithTabAndEnterOrSpaceAlone)
{
    const KeyCase cases[] = {
        {0, "web1", "Return", kHome},
        {0, "web2", "space", kWeb2},
        {0, "web3", "Return", kWeb3},
        {0, "web6", "Return", kWeb6},
        {0, "web4", "space", kWeb4},
        {0, "web5", "Return", kWeb5},
        {0, "Action6", "Return", "GoBack"},
        {0, "Vpred", "space", "GoForward"},
        {0, "akzualizovat", "Return", "Reload"},
        {0, "stop", "Return", "StopLoading"},
        {0, "domu", "space", kHome},
        {1, "Action5", "Return", kVersions},
        {1, "Action4", "space", kAbout},
        {1, "Action3", "Return", kHelp},
        {1, "Ribbon1.HelpButton", "Return", kHelp},
    };
    Activate();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        const std::string tab = c.tab == 0 ? "RibbonPage1.Tab" : "RibbonPage3.Tab";
        if (Ribbon().TabIndex() != c.tab) {
            ASSERT_TRUE(KeyTo("Tab", tab));
            Key("Return");
            ASSERT_EQ(Ribbon().TabIndex(), c.tab);
        }
        ASSERT_TRUE(KeyTo("Tab", c.control));
        TakeCalls();
        Key(c.key);
        EXPECT_EQ(TakeCalls(), std::vector<std::string>{c.call});
    }

    // The application button is on the round as well, past the page; its menu takes Tab and Enter.
    auto& appButton = Ribbon().TitleStrip().ApplicationButton();
    for (int i = 0; i < 40 && !HasFocusIn(appButton); ++i)
        Key("Tab");
    ASSERT_TRUE(HasFocusIn(appButton)) << FocusName(*form);
    Key("Return");
    auto& menu = Ribbon().ApplicationMenu().Popover();
    ASSERT_TRUE(test::PumpUntil([&] { return menu.get_mapped(); }));
    // The pop-over keeps a focus of its own: its chain of focus children.
    auto focusedEntry = [&]() -> std::string {
        GtkWidget* leaf = nullptr;
        for (GtkWidget* w = gtk_widget_get_focus_child(GTK_WIDGET(menu.gobj())); w; w = gtk_widget_get_focus_child(w))
            leaf = w;
        auto* action = leaf ? platform::ButtonAction(*Glib::wrap(leaf)) : nullptr;
        return action ? action->Name() : "";
    };
    for (int i = 0; i < 10 && focusedEntry() != "Action1"; ++i)
        Key("Tab");
    ASSERT_EQ(focusedEntry(), "Action1");
    TakeCalls();
    Key("Return");
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{kRecommend});
}

TEST_F(RibbonKeyboard, ShiftF10AndTheMenuKeyOpenTheContextMenuOfTheFocusedControl)
{
    Activate();
    auto& menu = Host().ContextMenu();
    // On a group button: the command can go on the toolbar, and Enter on that entry puts it there.
    ASSERT_TRUE(KeyTo("Tab", "stop"));
    Key("shift+F10");
    ASSERT_TRUE(test::PumpUntil([&] { return menu.IsOpen() && !Entries(menu.Menu()).empty(); }));
    auto entries = Entries(menu.Menu());
    ASSERT_NE(EntryOf(entries, "Add to Quick Access Toolbar"), nullptr);
    EXPECT_TRUE(EntryOf(entries, "Add to Quick Access Toolbar")->enabled);
    Key("Return");
    EXPECT_TRUE(test::PumpUntil([&] { return !menu.IsOpen(); }));
    EXPECT_GE(Host().ToolbarPositionOf(*form->stop), 0);

    // On a tab: no command there, the menu offers the rest.
    ASSERT_TRUE(KeyTo("Tab", "RibbonPage3.Tab"));
    Key("Menu");
    ASSERT_TRUE(test::PumpUntil([&] { return menu.IsOpen() && !Entries(menu.Menu()).empty(); }));
    entries = Entries(menu.Menu());
    EXPECT_EQ(EntryOf(entries, "Add to Quick Access Toolbar"), nullptr);
    EXPECT_NE(EntryOf(entries, "Minimize the Ribbon"), nullptr);
    Key("Escape");
    EXPECT_TRUE(test::PumpUntil([&] { return !menu.IsOpen(); }));
    // The keyboard goes back where it was.
    EXPECT_EQ(FocusName(*form), "RibbonPage3.Tab");
}

TEST_F(RibbonKeyboard, ACollapsedGroupOpensWithEnterAndItsButtonsRunAndItsContextMenuOffersTheGroup)
{
    // A window too narrow for both groups of the first page: "Navigace" collapses.
    form->Window().unmaximize();
    ASSERT_TRUE(test::PumpUntil([&] { return !form->Window().is_maximized(); }));
    const auto xid = gdk_x11_surface_get_xid(form->Window().get_surface()->gobj());
    Xdotool({"windowsize", std::to_string(xid), "420", "500"});
    auto& page = Ribbon().Page(0);
    ASSERT_TRUE(test::PumpUntil([&] { return page.IsCollapsed(1) && page.CollapsedButton(1).get_mapped(); }));
    test::Pump(150);
    Activate();

    auto& collapsed = page.CollapsedButton(1);
    for (int i = 0; i < 40 && !HasFocusIn(collapsed); ++i)
        Key("Tab");
    ASSERT_TRUE(HasFocusIn(collapsed)) << FocusName(*form);
    auto& menu = Host().ContextMenu();
    Key("shift+F10");
    ASSERT_TRUE(test::PumpUntil([&] { return menu.IsOpen() && !Entries(menu.Menu()).empty(); }));
    ASSERT_NE(EntryOf(Entries(menu.Menu()), "Add to Quick Access Toolbar"), nullptr);
    Key("Escape");
    ASSERT_TRUE(test::PumpUntil([&] { return !menu.IsOpen(); }));

    // Enter drops the group down; Tab walks its buttons there, Enter runs one.
    ASSERT_TRUE(HasFocusIn(collapsed)) << FocusName(*form);
    Key("Return");
    auto* stop = ButtonOf(form->RibbonGroup4->Buttons(), "stop");
    ASSERT_TRUE(test::PumpUntil([&] { return stop->get_mapped(); }));
    for (int i = 0; i < 10 && !stop->has_focus(); ++i)
        Key("Tab");
    ASSERT_TRUE(stop->has_focus());
    TakeCalls();
    Key("Return");
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"StopLoading"});
}

} // namespace
