// Screen tips on the main window: nothing shows as stored; a tip that is asked for opens below
// Ribbon1 and goes away again.
#include "support/FakeBrowser.h"
#include "support/GuiTest.h"

#include "RibbonFixture.h"

#include "ScreenTipPopup.h"
#include "ScreenTipsManager.h"
#include "tavrinex/Unit1.h"

#include <gtkmm/box.h>
#include <gtkmm/image.h>
#include <gtkmm/label.h>
#include <gtkmm/separator.h>
#include <gtkmm/tooltip.h>

#include <set>

#include <gdk/x11/gdkx.h>

namespace {

using platform::ScreenTipPopup;

// Where widgets lie on the screen, as the ribbon tests measure them.
using Box = ribbon_test::ScreenBox;
using ribbon_test::OnScreen;
using ribbon_test::XDisplay;

// Where a pop-up's own surface lies on the screen, and how big it is.
Box SurfaceOnScreen(Gtk::Widget& native)
{
    auto surface = native.get_native()->get_surface();
    int rx = 0, ry = 0;
    Window child;
    XTranslateCoordinates(XDisplay(), gdk_x11_surface_get_xid(surface->gobj()), DefaultRootWindow(XDisplay()), 0, 0,
                          &rx, &ry, &child);
    return {rx, ry, surface->get_width(), surface->get_height()};
}

// Windows the X server shows: a tooltip or a pop-up of any kind is one more.
int ViewableWindows()
{
    XSync(XDisplay(), False);
    Window root, parent, *children = nullptr;
    unsigned count = 0;
    XQueryTree(XDisplay(), DefaultRootWindow(XDisplay()), &root, &parent, &children, &count);
    int viewable = 0;
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes a;
        if (XGetWindowAttributes(XDisplay(), children[i], &a) && a.map_state == IsViewable)
            ++viewable;
    }
    if (children)
        XFree(children);
    return viewable;
}

// Whether the X server shows the tip's surface, at the size its contents now ask for.
bool TipSettled(Gtk::Widget& tip)
{
    if (!tip.get_mapped())
        return false;
    auto surface = tip.get_native()->get_surface();
    XSync(XDisplay(), False);
    XWindowAttributes a;
    if (!XGetWindowAttributes(XDisplay(), gdk_x11_surface_get_xid(surface->gobj()), &a) || a.map_state != IsViewable)
        return false;
    int min = 0, natural = 0, minBase = 0, naturalBase = 0;
    tip.measure(Gtk::Orientation::VERTICAL, a.width, min, natural, minBase, naturalBase);
    return a.height == natural;
}

// Whether the X server has the pointer inside the box.
bool PointerIn(const Box& b)
{
    Window root, child;
    int x = 0, y = 0, wx = 0, wy = 0;
    unsigned mask = 0;
    XQueryPointer(XDisplay(), DefaultRootWindow(XDisplay()), &root, &child, &x, &y, &wx, &wy, &mask);
    return x >= b.x && y >= b.y && x < b.x + b.width && y < b.y + b.height;
}

void MovePointer(int x, int y)
{
    ASSERT_EQ(test::RunProcess({"xdotool", "mousemove", std::to_string(x), std::to_string(y)}), 0);
    test::Pump(50);
}

void RestOn(Gtk::Widget& widget)
{
    const Box b = OnScreen(widget);
    MovePointer(b.x + b.width / 2, b.y + b.height / 2);
}

std::vector<std::string> LabelTexts(Gtk::Widget& root)
{
    std::vector<std::string> texts;
    for (auto* w : test::FindAll(root, [](Gtk::Widget& x) { return dynamic_cast<Gtk::Label*>(&x) != nullptr; }))
        texts.push_back(static_cast<Gtk::Label*>(w)->get_text());
    return texts;
}

const std::vector<std::string> kFourteen = {"akzualizovat", "EditCopy1", "EditCut1", "EditPaste1", "PrintDlg1",
                                            "SearchFind1",  "stop",      "Vpred",    "web1",       "web2",
                                            "web3",         "web4",      "web5",     "web6"};

class ScreenTipsWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = platform::Application::BuildForm<TForm1>(Form1);
    }
    void TearDown() override
    {
        MovePointer(1590, 990);
        form.reset();
        Form1 = nullptr;
        test::Pump(20);
    }
    void ShowAndWait()
    {
        test::App().GtkApp()->add_window(form->Window());
        form->Show();
        ASSERT_TRUE(test::PumpUntil([&] { return form->Window().is_maximized() && form->Window().get_mapped(); }));
        test::Pump(200);
    }
    bool TipShown() const
    {
        auto* popup = form->ScreenTipsManager1->Popup();
        return popup && popup->Shown();
    }
    Gtk::Box& Root() { return dynamic_cast<Gtk::Box&>(*form->Window().get_child()); }

    test::UseFakeBrowser fake;
    std::unique_ptr<TForm1> form;
};

TEST_F(ScreenTipsWindow, TheStoredListIsBoundToTheWindowsCommandsAndTheBalloonToImageList1)
{
    auto& tips = *form->ScreenTipsManager1;
    EXPECT_EQ(tips.CommandNames(), kFourteen);
    EXPECT_EQ(tips.Items().size(), 81u);
    for (const auto& item : tips.Items()) {
        SCOPED_TRACE(item.def.header);
        EXPECT_EQ(item.action, item.def.action ? form->FindComponent(item.def.action) : nullptr);
    }
    EXPECT_EQ(tips.FindItem("ACTION6"), nullptr);
    EXPECT_FALSE(tips.TipFor(form->Action6));
    EXPECT_FALSE(tips.TipFor(form->Action7));
    EXPECT_EQ(tips.TipFor(form->EditCut1)->header, "Cut (Ctrl+X)");

    ASSERT_EQ(tips.LinkedActionLists().size(), 2u);
    EXPECT_EQ(tips.LinkedActionLists()[0].actionList, form->ActionManager1);
    EXPECT_EQ(tips.LinkedActionLists()[0].caption, "ActionManager1");
    EXPECT_EQ(tips.LinkedActionLists()[1].actionList, nullptr);
    EXPECT_EQ(tips.LinkedActionLists()[1].caption, "alBulletNumberGallery");

    auto& balloon = *form->BalloonHint1;
    EXPECT_EQ(balloon.Images(), form->ImageList1);
    EXPECT_EQ(balloon.GetDef().style, platform::BalloonHint::Style::Balloon);
    EXPECT_EQ(balloon.GetDef().delay, 500);
    EXPECT_EQ(balloon.GetDef().hideAfter, -1);
}

// However long the pointer rests on the browser or on any button of the window (tabs, group
// buttons of both pages, the quick-access toolbar, the application button and its menu's entries),
// nothing opens.
TEST_F(ScreenTipsWindow, RestingThePointerShowsNoTooltipAndNoTip)
{
    ShowAndWait();
    Gtk::Widget& appButton = form->Ribbon1->TitleStrip().ApplicationButton();
    EXPECT_EQ(test::FindAll(form->Window(), [](Gtk::Widget& w) { return w.get_has_tooltip(); }),
              std::vector<Gtk::Widget*>{&appButton})
        << "hint display is on for the application button alone";

    std::set<Gtk::Widget*> seen;
    // Rests on each shown button not rested on before.
    auto restOnNewButtons = [&] {
        int rested = 0;
        for (auto* target : test::FindAll(form->Window(), [](Gtk::Widget& w) {
                 return dynamic_cast<Gtk::Button*>(&w) && w.get_mapped() && w.get_width() > 0;
             })) {
            if (!seen.insert(target).second)
                continue;
            SCOPED_TRACE(std::string(G_OBJECT_TYPE_NAME(target->gobj())) + " " + std::string(target->get_name()));
            const int before = ViewableWindows();
            RestOn(*target);
            test::Pump(700);
            EXPECT_EQ(ViewableWindows(), before);
            EXPECT_FALSE(TipShown());
            ++rested;
        }
        return rested;
    };
    const auto toplevels = Gtk::Window::list_toplevels().size();
    const int plain = ViewableWindows();
    RestOn(form->WebBrowser1->Widget());
    test::Pump(700);
    EXPECT_EQ(ViewableWindows(), plain);
    EXPECT_GT(restOnNewButtons(), 10) << "the ribbon's buttons on the first page";

    form->Ribbon1->SelectTab(1);
    test::Pump(100);
    EXPECT_GT(restOnNewButtons(), 0) << "the group buttons of the second page";

    form->Ribbon1->OpenApplicationMenu();
    ASSERT_TRUE(test::PumpUntil([&] { return ViewableWindows() == plain + 1; }));
    test::Pump(200);
    EXPECT_GT(restOnNewButtons(), 0) << "the application menu's entries";
    EXPECT_FALSE(TipShown());
    EXPECT_EQ(Gtk::Window::list_toplevels().size(), toplevels);
}

// The application button raises the hint request after the pointer rests on it; the manager finds
// no tip for a button without a command, and with no hint text nothing shows.
TEST_F(ScreenTipsWindow, TheApplicationButtonAsksTheManagerAndShowsNothing)
{
    EXPECT_TRUE(form->Ribbon1->AppButtonShowsHints());
    Gtk::Widget& appButton = form->Ribbon1->TitleStrip().ApplicationButton();
    int asked = 0;
    appButton.signal_query_tooltip().connect([&](int, int, bool, const Glib::RefPtr<Gtk::Tooltip>&) {
        ++asked;
        return false;
    }, false);
    ShowAndWait();

    const int before = ViewableWindows();
    RestOn(appButton);
    ASSERT_TRUE(test::PumpUntil([&] { return asked > 0; }, 3000)) << "the rest raises the hint request";
    test::Pump(700);
    EXPECT_EQ(ViewableWindows(), before);
    EXPECT_FALSE(TipShown());
}

// Were the application button to show a command, the same request would decide for it: a command
// with a tip gets the tip in place of a tooltip; one without keeps its hint as the plain tooltip.
TEST_F(ScreenTipsWindow, AHintRequestForACommandShowsItsTipOrElseItsHint)
{
    const platform::Action* shown = form->EditCut1;
    form->Ribbon1->SetAppButtonShowHint([&](Gtk::Widget& control, const platform::Action*, std::string& hint) {
        hint = shown->Hint();
        return form->ScreenTipsManager1->ShowHint(control, shown, hint);
    });
    Gtk::Widget& appButton = form->Ribbon1->TitleStrip().ApplicationButton();
    ShowAndWait();

    const int base = ViewableWindows();
    RestOn(appButton);
    ASSERT_TRUE(test::PumpUntil([&] { return TipShown(); }, 3000));
    EXPECT_EQ(LabelTexts(form->ScreenTipsManager1->Popup()->Widget()).front(), "Cut (Ctrl+X)");
    test::Pump(300);
    EXPECT_EQ(ViewableWindows(), base + 1) << "the tip alone, no tooltip beside it";

    const Box browser = OnScreen(form->WebBrowser1->Widget());
    MovePointer(browser.x + browser.width - 20, browser.y + browser.height - 20);
    ASSERT_TRUE(test::PumpUntil([&] { return !TipShown(); }, 3000)) << "leaving the control takes the tip away";
    ASSERT_TRUE(test::PumpUntil([&] { return ViewableWindows() == base; }, 3000));

    shown = form->Action6;
    RestOn(appButton);
    // The plain tooltip, "O krok zpět", opens as a window of its own.
    EXPECT_TRUE(test::PumpUntil([&] { return ViewableWindows() == base + 1; }, 3000));
    EXPECT_FALSE(TipShown());
}

TEST_F(ScreenTipsWindow, AMappedCommandGetsATipBelowRibbon1UntilThePointerLeaves)
{
    Gtk::Widget& ribbon = form->Ribbon1->Widget();
    ASSERT_EQ(test::FindByName(form->Window(), "Ribbon1"), &ribbon);
    auto* control = Gtk::make_managed<Gtk::Button>("Výjmout");
    control->set_halign(Gtk::Align::START);
    control->set_margin_start(300);
    Root().append(*control);
    ShowAndWait();

    RestOn(*control);
    std::string hint = form->EditCut1->Hint();
    EXPECT_TRUE(form->ScreenTipsManager1->ShowHint(*control, form->EditCut1, hint));
    EXPECT_EQ(hint, "") << "no plain tooltip beside the tip";
    ASSERT_TRUE(test::PumpUntil([&] { return TipShown() && form->ScreenTipsManager1->Popup()->Widget().get_mapped(); }));
    test::Pump(100);

    auto& tip = form->ScreenTipsManager1->Popup()->Widget();
    const Box at = SurfaceOnScreen(tip);
    const Box left = OnScreen(*control);
    const Box below = OnScreen(ribbon);
    EXPECT_EQ(at.width, 210);
    EXPECT_EQ(at.x, left.x) << "at the pointed control's left edge";
    EXPECT_EQ(at.y, below.y + below.height + 5) << "5 pixels below the ribbon";

    EXPECT_EQ(LabelTexts(tip), (std::vector<std::string>{"Cut (Ctrl+X)", "Cuts the selection and puts it on the Clipboard",
                                                          "Press F1 for more help."}));
    EXPECT_NE(test::FindWidget(tip, [](Gtk::Widget& w) { return dynamic_cast<Gtk::Separator*>(&w); }), nullptr);
    auto* picture = dynamic_cast<Gtk::Image*>(test::FindWidget(tip, [](Gtk::Widget& w) { return dynamic_cast<Gtk::Image*>(&w); }));
    ASSERT_NE(picture, nullptr);
    ASSERT_TRUE(picture->get_paintable());
    EXPECT_EQ(picture->get_paintable()->get_intrinsic_width(), 14);

    // Asking again for the same command keeps the tip; another command's tip replaces it.
    hint = "x";
    EXPECT_TRUE(form->ScreenTipsManager1->ShowHint(*control, form->EditCut1, hint));
    EXPECT_TRUE(TipShown());
    hint = form->web5->Hint();
    EXPECT_TRUE(form->ScreenTipsManager1->ShowHint(*control, form->web5, hint));
    ASSERT_TRUE(test::PumpUntil([&] { return TipShown(); }));
    EXPECT_EQ(LabelTexts(tip), (std::vector<std::string>{"Zákaznická podpora", "Press F1 for more help."}));

    // A command without a tip leaves the hint text and the tip alone.
    hint = form->Action6->Hint();
    EXPECT_FALSE(form->ScreenTipsManager1->ShowHint(*control, form->Action6, hint));
    EXPECT_EQ(hint, "O krok zpět");
    EXPECT_TRUE(TipShown());

    // Onto the tip keeps it; away from both the control and the tip takes it off. The replaced tip
    // is shorter than the first: aim at the one on screen once the X server shows it at its new size.
    ASSERT_TRUE(test::PumpUntil([&] { return TipSettled(tip); }, 5000));
    const Box now = SurfaceOnScreen(tip);
    MovePointer(now.x + now.width / 2, now.y + now.height / 2);
    ASSERT_TRUE(test::PumpUntil([&] { return PointerIn(now); }, 5000));
    // The tip watches the pointer on a short period; give it a few looks with the pointer on it.
    test::Pump(3 * ScreenTipPopup::kPointerCheckMilliseconds);
    EXPECT_TRUE(TipShown()) << "the pointer is on the tip";
    const Box browser = OnScreen(form->WebBrowser1->Widget());
    MovePointer(browser.x + browser.width - 20, browser.y + browser.height / 2);
    EXPECT_TRUE(test::PumpUntil([&] { return !TipShown(); }, 3000));
}

TEST_F(ScreenTipsWindow, ATipGoesAwayWhenTheApplicationIsDeactivated)
{
    auto* control = Gtk::make_managed<Gtk::Button>("Vložit");
    control->set_halign(Gtk::Align::START);
    Root().prepend(*control);
    ShowAndWait();
    ASSERT_TRUE(test::PumpUntil([&] { return form->Window().is_active(); }));

    RestOn(*control);
    std::string hint;
    form->ScreenTipsManager1->ShowHint(*control, form->EditPaste1, hint);
    ASSERT_TRUE(test::PumpUntil([&] { return TipShown(); }));

    Gtk::Window other;
    other.set_default_size(200, 100);
    other.present();
    EXPECT_TRUE(test::PumpUntil([&] { return !form->Window().is_active(); }));
    EXPECT_TRUE(test::PumpUntil([&] { return !TipShown(); }, 3000));
    other.hide();
    test::Pump(50);
}

} // namespace
