// The ribbon's keyboard with real key events on the focused main window: key tips after Alt alone,
// choosing by tip, leaving the mode, Alt with A, and keys that must still reach the window.
#include "RibbonCustomizeMenus.h"

#include "RibbonKeyTips.h"

#include <gtkmm/popover.h>

namespace {

using namespace ribbon_test;

class RibbonKeyTips : public RibbonMenus {
protected:
    platform::RibbonKeyTips& Tips() { return Ribbon().KeyTips(); }

    // Tip texts with the controls they stand on, as shown.
    std::vector<std::pair<std::string, Gtk::Widget*>> Shown()
    {
        std::vector<std::pair<std::string, Gtk::Widget*>> out;
        for (const auto& tip : Tips().Tips())
            if (tip.label->get_mapped())
                out.emplace_back(tip.text, tip.control);
        return out;
    }
    // Tip labels anywhere in the window, shown or not.
    std::size_t TipLabels()
    {
        return test::FindAll(form->Window(), [](Gtk::Widget& w) { return w.has_css_class("ribbon-key-tip"); }).size();
    }
    void EnterMode()
    {
        Key("alt");
        ASSERT_TRUE(test::PumpUntil([&] { return Tips().IsActive() && !Shown().empty(); }));
    }
    Gtk::Widget* AppButton() { return &Ribbon().TitleStrip().ApplicationButton(); }
};

TEST_F(RibbonKeyTips, AltAloneShowsTheTipsUnderTheirControlsAndEscLeaves)
{
    Activate();
    EXPECT_EQ(TipLabels(), 0u);
    EnterMode();
    auto& qat = Toolbar();
    using Tip = std::pair<std::string, Gtk::Widget*>;
    EXPECT_EQ(Shown(), (std::vector<Tip>{{"F", AppButton()}, {"1", qat.ItemButton(0)}, {"2", qat.ItemButton(1)},
                                         {"3", qat.ItemButton(2)}}));
    for (const auto& tip : Tips().Tips()) {
        SCOPED_TRACE(tip.text);
        const auto label = OnScreen(*tip.label), control = OnScreen(*tip.control);
        EXPECT_GE(label.x + label.width / 2, control.x);
        EXPECT_LE(label.x + label.width / 2, control.x + control.width);
        EXPECT_GE(label.y, control.y + control.height / 2) << "below the control";
        EXPECT_LT(label.height, 30);
    }
    Shot("key-tips");
    Key("Escape");
    EXPECT_FALSE(Tips().IsActive());
    EXPECT_EQ(TipLabels(), 0u);

    // Alt again leaves the mode as well; tips go by the buttons shown.
    qat.SetItemVisible(0, false);
    EnterMode();
    EXPECT_EQ(Shown(), (std::vector<Tip>{{"F", AppButton()}, {"1", qat.ItemButton(1)}, {"2", qat.ItemButton(2)}}));
    Key("alt");
    EXPECT_FALSE(Tips().IsActive());
    EXPECT_EQ(TipLabels(), 0u);
    EXPECT_TRUE(TakeCalls().empty());
    EXPECT_FALSE(form->RibbonApplicationMenuBar1->IsOpen());
}

TEST_F(RibbonKeyTips, TypingATipChoosesItsControl)
{
    struct Case {
        const char* key;
        std::vector<std::string> calls;
        bool menuOpens;
    };
    const Case cases[] = {
        {"f", {}, true},        {"shift+f", {}, true},       {"1", {"GoBack"}, false},
        {"2", {"Reload"}, false}, {"3", {"GoForward"}, false}, {"KP_2", {"Reload"}, false},
    };
    Activate();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EnterMode();
        Key(c.key);
        EXPECT_FALSE(Tips().IsActive());
        EXPECT_EQ(TipLabels(), 0u);
        auto& menu = *form->RibbonApplicationMenuBar1;
        EXPECT_EQ(test::PumpUntil([&] { return menu.IsOpen(); }, c.menuOpens ? 3000 : 300), c.menuOpens);
        test::Pump(300);  // a button chosen by key runs its command once it has shown itself pressed
        EXPECT_EQ(TakeCalls(), c.calls);
        if (menu.IsOpen()) {
            // The menu opened by its tip takes its access keys.
            Key("o");
            EXPECT_TRUE(test::PumpUntil([&] { return !menu.IsOpen(); }));
            EXPECT_EQ(TakeCalls(), std::vector<std::string>{kAbout});
            test::Pump(300);  // the keyboard comes back to the window
        }
    }
}

// In key-tip mode the arrow keys go from tab to tab; the mode stays.
TEST_F(RibbonKeyTips, ArrowsSelectTheTabsInKeyTipMode)
{
    Activate();
    EnterMode();
    const std::pair<const char*, int> steps[] = {{"Right", 1}, {"Right", 0}, {"Left", 1}, {"Left", 0}};
    for (const auto& [key, tab] : steps) {
        Key(key);
        EXPECT_EQ(Ribbon().TabIndex(), tab) << key;
        EXPECT_TRUE(Tips().IsActive());
    }
    Key("Right");
    EXPECT_TRUE(test::PumpUntil([&] { return form->RibbonGroup8->Widget().get_mapped(); }));
    // Alt with A still opens the menu, and ends the mode.
    Key("alt+a");
    EXPECT_TRUE(test::PumpUntil([&] { return form->RibbonApplicationMenuBar1->IsOpen(); }));
    EXPECT_FALSE(Tips().IsActive());
    Key("Escape");
    EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(RibbonKeyTips, TheTipsWorkWhileThePageHasTheFocus)
{
    Activate();
    auto& view = form->WebBrowser1->Widget();
    view.grab_focus();
    ASSERT_TRUE(test::PumpUntil([&] { return view.has_focus(); }));
    EnterMode();
    Key("2");
    test::Pump(300);
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"Reload"});
    Key("alt+a");
    EXPECT_TRUE(test::PumpUntil([&] { return form->RibbonApplicationMenuBar1->IsOpen(); }));
    Key("Escape");
}

TEST_F(RibbonKeyTips, AnythingButATipLeavesTheModeAndRunsNothing)
{
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"Esc", [&] { Key("Escape"); }},
        {"a letter that is no tip", [&] { Key("z"); }},
        {"a digit past the tips", [&] { Key("4"); }},
        {"Alt again", [&] { Key("alt"); }},
        {"a click", [&] { Click(form->RibbonGroup4->Widget()); }},
        {"the window losing the keyboard", [&] { Click(Toolbar().DropDownButton()); }},
    };
    Activate();
    for (const auto& [what, leave] : ways) {
        SCOPED_TRACE(what);
        EnterMode();
        leave();
        EXPECT_TRUE(test::PumpUntil([&] { return !Tips().IsActive(); }));
        EXPECT_EQ(TipLabels(), 0u);
        test::Pump(300);
        EXPECT_TRUE(TakeCalls().empty());
        EXPECT_FALSE(form->RibbonApplicationMenuBar1->IsOpen());
        if (Host().QuickAccessMenu().IsOpen())
            Key("Escape");
    }
}

// Key tips take no key that carries Ctrl or the like: shortcuts still reach the window.
TEST_F(RibbonKeyTips, ShortcutsStillWorkInAndOutOfTheMode)
{
    Activate();
    EnterMode();
    Key("ctrl+p");
    EXPECT_FALSE(Tips().IsActive());
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"Print"});
    Key("ctrl+p");
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"Print"});
    // Alt held with Ctrl is no key-tip Alt.
    Xdotool({"keydown", "ctrl"});
    Key("alt");
    Xdotool({"keyup", "ctrl"});
    test::Pump(100);
    EXPECT_FALSE(Tips().IsActive());
}

TEST_F(RibbonKeyTips, AltWithAOpensTheApplicationMenuAndWithAnyOtherKeyNothing)
{
    Activate();
    auto& menu = *form->RibbonApplicationMenuBar1;
    Key("alt+a");
    ASSERT_TRUE(test::PumpUntil([&] { return menu.IsOpen(); }));
    EXPECT_FALSE(Tips().IsActive());
    Key("Escape");
    ASSERT_TRUE(test::PumpUntil([&] { return !menu.IsOpen(); }));

    // The access keys of the group and toolbar buttons, the tips themselves, other letters.
    for (const char* key : {"alt+z", "alt+v", "alt+s", "alt+d", "alt+t", "alt+o", "alt+i", "alt+n", "alt+f", "alt+1",
                            "alt+x", "z", "d", "f", "1"}) {
        SCOPED_TRACE(key);
        Key(key);
        EXPECT_FALSE(Tips().IsActive());
        EXPECT_FALSE(menu.IsOpen());
    }
    test::Pump(300);
    EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(RibbonKeyTips, WhileAMenuIsOpenTheMenuHasTheKeys)
{
    Activate();
    auto& menu = *form->RibbonApplicationMenuBar1;
    Click(*AppButton());
    ASSERT_TRUE(test::PumpUntil([&] { return menu.IsOpen(); }));
    Key("alt");
    EXPECT_FALSE(Tips().IsActive());
    EXPECT_EQ(TipLabels(), 0u);
    Key("p");
    EXPECT_TRUE(test::PumpUntil([&] { return !menu.IsOpen(); }));
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{kRecommend});

    OpenToolbarMenu();
    Key("alt");
    Key("1");
    EXPECT_FALSE(Tips().IsActive());
    Key("Escape");
    EXPECT_TRUE(test::PumpUntil([&] { return !Host().QuickAccessMenu().IsOpen(); }));
    test::Pump(300);
    EXPECT_TRUE(TakeCalls().empty());
}

// While the customize window is open the application menu is disabled, and so is its tip.
TEST_F(RibbonKeyTips, TheDisabledApplicationButtonHasNoTip)
{
    Host().ShowCustomizeWindow();
    ASSERT_TRUE(test::PumpUntil([&] { return Host().Customize().IsOpen(); }));
    // The user turns to the main window: a click on its tab row.
    Click(Ribbon().Tab(0));
    ASSERT_TRUE(test::PumpUntil([&] { return form->Window().is_active(); }));
    EnterMode();
    using Tip = std::pair<std::string, Gtk::Widget*>;
    EXPECT_EQ(Shown(), (std::vector<Tip>{{"1", Toolbar().ItemButton(0)}, {"2", Toolbar().ItemButton(1)},
                                         {"3", Toolbar().ItemButton(2)}}));
    Key("f");
    Key("alt+a");
    test::Pump(200);
    EXPECT_FALSE(form->RibbonApplicationMenuBar1->IsOpen());
    Host().Customize().Hide();
}

TEST_F(RibbonKeyTips, ButtonsAddedToTheToolbarAreNumberedOnAndChosenByTheirTips)
{
    auto& qat = Toolbar();
    for (auto* action : {form->stop, form->web1, form->web2, form->web3, form->web4, form->web5, form->web6})
        Host().AddToToolbar(*action);
    ASSERT_EQ(qat.Count(), 10);
    Activate();
    EnterMode();
    using Tip = std::pair<std::string, Gtk::Widget*>;
    std::vector<Tip> expected{{"F", AppButton()}};
    const char* tips[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0A"};
    for (int i = 0; i < qat.Count(); ++i)
        expected.emplace_back(tips[i], qat.ItemButton(i));
    EXPECT_EQ(Shown(), expected);
    Shot("key-tips-added");

    // A tip of one key and one of two keys each run their button's command.
    const struct {
        std::vector<const char*> keys;
        std::string call;
    } cases[] = {{{"4"}, "StopLoading"}, {{"5"}, kHome}, {{"0", "a"}, kWeb6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        if (!Tips().IsActive())
            EnterMode();
        for (const char* key : c.keys)
            Key(key);
        EXPECT_TRUE(test::PumpUntil([&] { return !Tips().IsActive() && !FakeBrowser::Calls().empty(); }));
        EXPECT_EQ(TakeCalls(), std::vector<std::string>{c.call});
    }

    // A first key that starts no tip leaves the mode and runs nothing.
    EnterMode();
    Key("0");
    EXPECT_TRUE(Tips().IsActive()) << "waiting for the second key";
    Key("z");
    EXPECT_FALSE(Tips().IsActive());
    EXPECT_TRUE(TakeCalls().empty());
}

} // namespace
