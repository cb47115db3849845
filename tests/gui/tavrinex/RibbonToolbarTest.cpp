// The quick-access toolbar changed while the program runs: commands dropped on it from the
// customize window, buttons added, moved, hidden and removed.
#include <gtkmm/droptarget.h>

#include "RibbonFixture.h"

namespace {

using namespace ribbon_test;

using RibbonToolbar = RibbonWindow;

// The drop target a bar carries, if any.
Glib::RefPtr<Gtk::DropTarget> DropTargetOf(Gtk::Widget& widget)
{
    auto controllers = widget.observe_controllers();
    for (guint i = 0; i < controllers->get_n_items(); ++i)
        if (auto target = std::dynamic_pointer_cast<Gtk::DropTarget>(controllers->get_object(i)))
            return target;
    return {};
}

// What a drop of this string at x does, as GTK delivers it to the target.
bool Drop(Gtk::DropTarget& target, const char* text, double x)
{
    GValue value = G_VALUE_INIT;
    g_value_init(&value, G_TYPE_STRING);
    g_value_set_string(&value, text);
    gboolean accepted = FALSE;
    g_signal_emit_by_name(target.gobj(), "drop", &value, x, 5.0, &accepted);
    g_value_unset(&value);
    test::Pump(50);
    return accepted;
}

std::vector<std::string> Names(platform::RibbonQuickAccessToolbar& qat)
{
    std::vector<std::string> names;
    for (int i = 0; i < qat.Count(); ++i)
        names.push_back(qat.ItemAction(i)->Name());
    return names;
}

// The buttons' order as the toolbar shows them, left to right.
std::vector<std::string> ShownOrder(platform::RibbonQuickAccessToolbar& qat)
{
    std::vector<std::pair<int, std::string>> shown;
    for (int i = 0; i < qat.Count(); ++i)
        if (qat.ItemButton(i)->get_mapped())
            shown.emplace_back(OnScreen(*qat.ItemButton(i)).x, qat.ItemAction(i)->Name());
    std::sort(shown.begin(), shown.end());
    std::vector<std::string> names;
    for (auto& [x, name] : shown)
        names.push_back(name);
    return names;
}

TEST_F(RibbonToolbar, ACommandDroppedOnTheToolbarGetsAPictureOnlyButtonWhereItWasDropped)
{
    auto& qat = *form->RibbonQuickAccessToolbar1;
    auto target = DropTargetOf(qat.Widget());
    ASSERT_TRUE(target);
    EXPECT_TRUE(target->get_gtypes().size() == 1 && target->get_gtypes()[0] == G_TYPE_STRING);

    // Between the first and the second button.
    double bx = 0, by = 0;
    qat.ItemButton(1)->translate_coordinates(qat.Widget(), 2, 0, bx, by);
    EXPECT_TRUE(Drop(*target, "action:stop", bx));
    EXPECT_EQ(Names(qat), (std::vector<std::string>{"Action6", "stop", "akzualizovat", "Vpred"}));
    test::Pump(100);
    EXPECT_EQ(ShownOrder(qat), Names(qat));
    auto* added = qat.ItemButton(1);
    EXPECT_EQ(ButtonLabel(*added), nullptr);
    EXPECT_EQ(ButtonPicture(*added)->get_paintable(), form->ImageList1->Get(8)) << "the command's own picture";
    Click(*added);
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"StopLoading"});

    // Past the last button it goes to the end; a command of another manager, an unknown name
    // or another kind of text is refused.
    EXPECT_TRUE(Drop(*target, "action:web3", qat.Widget().get_width() - 1));
    EXPECT_EQ(Names(qat).back(), "web3");
    for (const char* refused : {"action:Action3", "action:nic", "web3", ""})
        EXPECT_FALSE(Drop(*target, refused, 0)) << refused;
    EXPECT_EQ(qat.Count(), 5);

    // No other bar of the ribbon takes drops.
    const std::vector<Gtk::Widget*> otherBars = {&form->RibbonApplicationMenuBar1->Popover(), &form->RibbonGroup2->Widget(),
                                                 &form->RibbonGroup4->Widget(), &form->RibbonGroup3->Widget(),
                                                 &form->RibbonGroup8->Widget()};
    for (Gtk::Widget* bar : otherBars)
        EXPECT_EQ(test::FindWidget(*bar, [](Gtk::Widget& w) { return bool(DropTargetOf(w)); }), nullptr)
            << bar->get_name();
    for (const auto& element : form->ActionManager1->ActionBars())
        EXPECT_EQ(element.changesAllowed, element.actionBar == "RibbonQuickAccessToolbar1") << element.actionBar;
}

TEST_F(RibbonToolbar, TheOfflineCommandDroppedOnTheToolbarIsAToggleThatFollowsItsCheckedState)
{
    auto& qat = *form->RibbonQuickAccessToolbar1;
    ASSERT_TRUE(Drop(*DropTargetOf(qat.Widget()), "action:Action2", qat.Widget().get_width() - 1));
    auto* toggle = dynamic_cast<Gtk::ToggleButton*>(qat.ItemButton(qat.Count() - 1));
    ASSERT_NE(toggle, nullptr);
    EXPECT_FALSE(toggle->get_active());

    Click(*toggle);
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"SetOffline 1"});
    EXPECT_TRUE(form->Action2->Checked());
    EXPECT_TRUE(toggle->get_active());
    Click(*toggle);
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"SetOffline 0"});
    EXPECT_FALSE(toggle->get_active());

    // A change of the command's state from elsewhere shows at once.
    form->Action2->SetChecked(true);
    EXPECT_TRUE(toggle->get_active());
    EXPECT_TRUE(TakeCalls().empty()) << "showing the state runs nothing";
    form->Action2->SetChecked(false);
    EXPECT_FALSE(toggle->get_active());
}

TEST_F(RibbonToolbar, ButtonsAreAddedMovedHiddenAndRemovedAtRunTime)
{
    auto& qat = *form->RibbonQuickAccessToolbar1;
    int changes = 0;
    qat.SignalChanged().connect([&] { ++changes; });

    EXPECT_EQ(qat.AddItem(form->web1, 0), 0);
    EXPECT_EQ(qat.AddItem(form->Aktualizace), 4);
    EXPECT_EQ(qat.AddItem(form->EditCut1, 99), 5);
    test::Pump(50);
    EXPECT_EQ(ShownOrder(qat), (std::vector<std::string>{"web1", "Action6", "akzualizovat", "Vpred", "Aktualizace", "EditCut1"}));
    // A standard action on a bar is brought up to date: with no text box in the window, cut is disabled.
    EXPECT_FALSE(qat.ItemButton(5)->get_sensitive());

    qat.MoveItem(0, 3);
    qat.MoveItem(5, 0);
    test::Pump(50);
    EXPECT_EQ(Names(qat), (std::vector<std::string>{"EditCut1", "Action6", "akzualizovat", "Vpred", "web1", "Aktualizace"}));
    EXPECT_EQ(ShownOrder(qat), Names(qat));

    qat.SetItemVisible(1, false);
    test::Pump(50);
    EXPECT_FALSE(qat.ItemVisible(1));
    EXPECT_EQ(ShownOrder(qat), (std::vector<std::string>{"EditCut1", "akzualizovat", "Vpred", "web1", "Aktualizace"}));
    // Key tips go by the buttons shown.
    EXPECT_EQ(qat.KeyTip(0), "1");
    EXPECT_EQ(qat.KeyTip(1), "");
    EXPECT_EQ(qat.KeyTip(2), "2");
    EXPECT_EQ(qat.KeyTip(3), "3");
    qat.SetItemVisible(1, true);

    qat.RemoveItem(0);
    qat.RemoveItem(3);
    test::Pump(50);
    EXPECT_EQ(ShownOrder(qat), (std::vector<std::string>{"Action6", "akzualizovat", "Vpred", "Aktualizace"}));
    EXPECT_EQ(changes, 9);
    Click(*qat.ItemButton(3));
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{LoadOfAddress("http://" MakerHomeHost "/index.php?option=com_versions&catid=3")});
}

TEST_F(RibbonToolbar, TheToolbarMovesBelowTheRibbonAndBackAndTheRibbonMinimisesOnRequest)
{
    auto& qat = *form->RibbonQuickAccessToolbar1;
    const int top = OnScreen(qat.Widget()).y;
    Ribbon().SetToolbarPosition(platform::QuickAccessPosition::Bottom);
    test::Pump(100);
    EXPECT_GT(OnScreen(qat.Widget()).y, OnScreen(form->RibbonPage1->Widget()).y);
    Click(*qat.ItemButton(0));
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"GoBack"});
    Ribbon().SetToolbarPosition(platform::QuickAccessPosition::Top);
    test::Pump(100);
    EXPECT_EQ(OnScreen(qat.Widget()).y, top);

    std::vector<bool> reported;
    Ribbon().SignalMinimizedChanged().connect([&](bool m) { reported.push_back(m); });
    Ribbon().Minimise(true);
    EXPECT_TRUE(Ribbon().IsMinimized());
    Ribbon().Minimise(true);
    Ribbon().Minimise(false);
    EXPECT_FALSE(Ribbon().IsMinimized());
    EXPECT_EQ(reported, (std::vector<bool>{true, false}));

    // The drop-down waits for the menu that will be given to it.
    EXPECT_EQ(qat.DropDownButton().get_popover(), nullptr);
    EXPECT_EQ(qat.DropDownButton().get_menu_model(), nullptr);
}

} // namespace
