// Real key presses on the shown main window (xdotool on the test display), with a recording browser:
// which shortcut runs, and whether the key is consumed or goes on.
#include "support/FakeBrowser.h"
#include "support/GuiTest.h"

#include "tavrinex/Unit1.h"

#include <gtkmm/eventcontrollerkey.h>
#include <gtkmm/window.h>

#include <algorithm>

#include <gdk/x11/gdkx.h>

namespace {

using test::FakeBrowser;

struct KeyCase {
    const char* key;      // as xdotool names it
    unsigned keyval;      // the key on a Latin layout
    bool ctrl;
    bool prints;          // the print command ran and took the key

    static std::string Named(const KeyCase& c) { return c.key; }
};
const KeyCase kShortCuts[] = {
    {"ctrl+v", GDK_KEY_v, true, false}, {"ctrl+x", GDK_KEY_x, true, false}, {"ctrl+p", GDK_KEY_p, true, true},
    {"ctrl+f", GDK_KEY_f, true, false}, {"F3", GDK_KEY_F3, false, false},    {"ctrl+c", GDK_KEY_c, true, false},
};

// The physical key that gives this key value on some layout of the keyboard, as xdotool takes it.
std::string KeyCodeOf(unsigned keyval)
{
    GdkKeymapKey* keys = nullptr;
    int count = 0;
    std::string code;
    if (gdk_display_map_keyval(gdk_display_get_default(), keyval, &keys, &count) && count > 0)
        code = std::to_string(keys[0].keycode);
    g_free(keys);
    return code;
}

// Whether the P key gives this key value on the active layout, as GDK knows the keyboard.
bool PGives(unsigned keyval)
{
    guint given = 0;
    const auto code = KeyCodeOf(GDK_KEY_p);
    return !code.empty() &&
           gdk_display_translate_key(gdk_display_get_default(), std::stoi(code), GdkModifierType{}, 0, &given,
                                     nullptr, nullptr, nullptr) &&
           given == keyval;
}

// The keyboard set to a Russian layout, with US English as the second one, for as long as it lives.
class RussianLayout {
public:
    RussianLayout() { ok = test::RunProcess({"setxkbmap", "-layout", "ru,us"}) == 0; }
    ~RussianLayout()
    {
        test::RunProcess({"setxkbmap", "-layout", "us"});
        // The next test starts with a keyboard that GDK knows as Latin again.
        test::PumpUntil([] { return PGives(GDK_KEY_p); });
    }
    bool ok = false;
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

    // Whether anything but a modifier went on.
    bool AKeyWentOn() const
    {
        return std::any_of(wentOn.begin(), wentOn.end(), [](const std::string& k) {
            return k.find("Control") == std::string::npos && k.find("Shift") == std::string::npos;
        });
    }

    // The six shortcuts, each pressed twice: however often they are pressed, only Ctrl+P does anything.
    // `typed` gives what xdotool is told for a case.
    void ExpectTheShortcutTable(const std::function<std::string(const KeyCase&)>& typed = &KeyCase::Named)
    {
        for (int round = 0; round < 2; ++round)
            for (const auto& c : kShortCuts) {
                SCOPED_TRACE(std::string(c.key) + " round " + std::to_string(round));
                FakeBrowser::Calls().clear();
                Press(typed(c));
                EXPECT_EQ(FakeBrowser::Calls(),
                          c.prints ? std::vector<std::string>{"Print"} : std::vector<std::string>{});
                EXPECT_EQ(AKeyWentOn(), !c.prints) << (c.prints ? "should be consumed" : "should go on");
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

TEST_F(ShortCutKeys, OnARussianLayoutTheShortcutsAnswerToTheSameKeys)
{
    RussianLayout russian;
    ASSERT_TRUE(russian.ok);
    // The keyboard's layouts reach GDK as an event: wait until the P key gives its Cyrillic letter.
    ASSERT_TRUE(test::PumpUntil([] { return PGives(GDK_KEY_Cyrillic_ze); }));
    form->Window().unset_focus();
    test::Pump(50);
    ExpectTheShortcutTable([](const KeyCase& c) { return (c.ctrl ? "ctrl+" : "") + KeyCodeOf(c.keyval); });
    // A Cyrillic letter with Ctrl is still its key: Ctrl with the key of "з" prints.
    FakeBrowser::Calls().clear();
    Press("ctrl+Cyrillic_ze");
    EXPECT_EQ(FakeBrowser::Calls(), std::vector<std::string>{"Print"});
}

TEST_F(ShortCutKeys, TheToolkitsInspectorKeysDoNothing)
{
    auto& view = Form1->WebBrowser1->Widget();
    for (bool inThePage : {false, true}) {
        if (inThePage) {
            view.grab_focus();
            ASSERT_TRUE(test::PumpUntil([&] { return view.has_focus(); }));
        } else {
            form->Window().unset_focus();
        }
        for (const char* key : {"ctrl+shift+i", "ctrl+shift+d", "ctrl+shift+I", "ctrl+shift+D"}) {
            SCOPED_TRACE(std::string(key) + (inThePage ? " in the page" : ""));
            const auto before = Gtk::Window::list_toplevels().size();
            Press(key);
            EXPECT_TRUE(AKeyWentOn()) << "the key was taken by something";
            EXPECT_EQ(Gtk::Window::list_toplevels().size(), before) << "a window opened";
            EXPECT_TRUE(FakeBrowser::Calls().empty());
        }
    }
    EXPECT_TRUE(form->Window().is_active());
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
