// Real key presses on the shown main window (xdotool on the test display), with a recording browser:
// which shortcut runs, and whether the key is consumed or goes on.
#include "support/FakeBrowser.h"
#include "support/GuiTest.h"

#include "tavrinex/Unit1.h"

#include <gtkmm/eventcontrollerkey.h>

#include <gdk/x11/gdkx.h>

namespace {

using test::FakeBrowser;

struct KeyCase {
    const char* key;      // as xdotool names it
    const char* keyName;  // as the probe sees the key itself
    bool prints;          // the print command ran and took the key
};
const KeyCase kShortCuts[] = {
    {"ctrl+v", "v", false}, {"ctrl+x", "x", false}, {"ctrl+p", "p", true},
    {"ctrl+f", "f", false}, {"F3", "F3", false},    {"ctrl+c", "c", false},
};

class ShortCutKeys : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Built as Application::BuildForm builds it, with one addition made before the layout installs the
        // window's shortcut check: a probe that sees what the check lets go on. GTK runs the controllers of
        // a widget newest first, so the probe, being older, comes after the check.
        form = std::make_unique<TForm1>();
        Form1 = form.get();
        auto probe = Gtk::EventControllerKey::create();
        probe->set_propagation_phase(Gtk::PropagationPhase::BUBBLE);
        probe->signal_key_pressed().connect(
            [this](guint keyval, guint, Gdk::ModifierType) {
                wentOn.push_back(gdk_keyval_name(gdk_keyval_to_lower(keyval)));
                return false;
            },
            false);
        form->Window().add_controller(probe);
        form->Load(TForm1::StoredLayout());
        form->DoCreate();

        test::App().GtkApp()->add_window(form->Window());
        form->Show();
        ASSERT_TRUE(test::PumpUntil([&] { return form->Window().get_mapped(); }));
        const auto xid = gdk_x11_surface_get_xid(form->Window().get_surface()->gobj());
        ASSERT_EQ(test::RunProcess({"xdotool", "windowactivate", "--sync", std::to_string(xid)}), 0);
        ASSERT_TRUE(test::PumpUntil([&] { return form->Window().is_active(); }));
        FakeBrowser::Calls().clear();
    }
    void TearDown() override
    {
        form.reset();
        Form1 = nullptr;
        test::Pump(20);
    }

    // One press of the key, as the user makes it; returns once the window has handled it.
    void Press(const std::string& key)
    {
        wentOn.clear();
        ASSERT_EQ(test::RunProcess({"xdotool", "key", key}), 0);
        test::Pump(150);
    }
    // Whether the last press went on past the shortcut check (modifier keys alone not counted).
    bool WentOn(const char* keyName) const
    {
        return std::find(wentOn.begin(), wentOn.end(), keyName) != wentOn.end();
    }

    // The six shortcuts, each pressed twice: however often they are pressed, only Ctrl+P does anything.
    void ExpectTheShortcutTable()
    {
        for (int round = 0; round < 2; ++round)
            for (const auto& c : kShortCuts) {
                SCOPED_TRACE(std::string(c.key) + " round " + std::to_string(round));
                FakeBrowser::Calls().clear();
                Press(c.key);
                EXPECT_EQ(FakeBrowser::Calls(),
                          c.prints ? std::vector<std::string>{"Print"} : std::vector<std::string>{});
                EXPECT_EQ(WentOn(c.keyName), !c.prints) << (c.prints ? "should be consumed" : "should go on");
            }
    }

    test::UseFakeBrowser fake;
    std::unique_ptr<TForm1> form;
    std::vector<std::string> wentOn;
};


TEST_F(ShortCutKeys, WithTheFocusOutsideThePageOnlyCtrlPRunsAndIsConsumed)
{
    form->Window().unset_focus();
    test::Pump(50);
    ExpectTheShortcutTable();
    EXPECT_TRUE(Form1->Window().get_visible());
}

TEST_F(ShortCutKeys, KeysThatThePageDeclinesReachTheShortcutsAsWell)
{
    // The recording browser's view takes no key of its own.
    auto& view = Form1->WebBrowser1->Widget();
    view.grab_focus();
    ASSERT_TRUE(test::PumpUntil([&] { return view.has_focus(); }));
    ExpectTheShortcutTable();
    EXPECT_TRUE(view.has_focus()) << "no shortcut moved the focus";
}

TEST_F(ShortCutKeys, NoKeyRunsAProgramCommand)
{
    form->Window().unset_focus();
    // Letters of the captions' access keys, alone and with Ctrl or Alt, and the function keys.
    for (const char* key : {"o", "ctrl+o", "alt+o", "ctrl+d", "alt+d", "ctrl+z", "ctrl+r", "F5", "alt+Left",
                            "alt+Right", "Escape", "ctrl+n", "ctrl+t", "ctrl+shift+p", "shift+F3"}) {
        SCOPED_TRACE(key);
        Press(key);
        EXPECT_TRUE(FakeBrowser::Calls().empty()) << FakeBrowser::Calls().front();
    }
    EXPECT_FALSE(Form1->Action2->Checked());
}

TEST_F(ShortCutKeys, AFailingPrintShowsTheErrorBoxAndCtrlPWorksAgainAtOnce)
{
    form->Window().unset_focus();
    test::RecordBoxes record;
    FakeBrowser::FailNext("Tiskárna není k dispozici");
    Press("ctrl+p");
    ASSERT_EQ(record.boxes.size(), 1u);
    EXPECT_EQ(record.boxes[0].title, "Tavrinex 2.1");
    EXPECT_EQ(record.boxes[0].text, "Tiskárna není k dispozici.");
    EXPECT_FALSE(WentOn("p")) << "the command ran, so its key is consumed";
    Press("ctrl+p");
    EXPECT_EQ(record.boxes.size(), 1u);
    EXPECT_EQ(FakeBrowser::Calls(), (std::vector<std::string>{"Print", "Print"}));
    EXPECT_TRUE(Form1->PrintDlg1->Enabled());
}

} // namespace
