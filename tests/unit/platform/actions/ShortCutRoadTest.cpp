// The window's shortcut check over small action managers: which action a key runs and whether the
// key is consumed. Managers are built standalone, so the standard actions find no window and no
// edit control, as in the program's window.
#include "ActionManager.h"

#include <gdk/gdk.h>
#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using platform::ActionClass;
using platform::ActionManager;
using platform::ShortCut;

// A shortcut with only the control modifier; Plain carries no modifier at all.
constexpr ShortCut Ctrl(unsigned key) { return {key, platform::kCtrl}; }
constexpr ShortCut Plain(unsigned key) { return {key, 0}; }

// Managers in creation order; every action with a handler name records its runs by action name.
class Managers {
public:
    // Every manager is created before any is resolved, because Resolve receives the whole list and
    // bar entries may name actions of a later manager.
    explicit Managers(const std::vector<ActionManager::Def>& defs)
    {
        for (const auto& d : defs)
            owned_.push_back(std::make_unique<ActionManager>(d));
        for (auto& m : owned_)
            list_.push_back(m.get());
        for (auto* m : list_) {
            m->Resolve(list_, nullptr);
            // Each action whose definition names a handler gets a recorder in its place. Actions
            // without one keep no handler, so the standard actions run their own behaviour or stay
            // disabled.
            for (const auto& a : m->Actions())
                if (a->Def().onExecute)
                    a->SetOnExecute([this, name = a->Name()](platform::Object*) { ran.push_back(name); });
        }
    }

    // One key press as the window's check sees it: whether it was consumed.
    bool Press(const ShortCut& key) { return platform::RunShortCut(list_, key); }
    // Searches the managers in creation order and returns the first action of that name. It throws
    // with the name rather than returning null, so a mistyped name fails the test clearly.
    platform::Action& Get(const char* name)
    {
        for (auto* m : list_)
            if (auto* a = m->FindAction(name))
                return *a;
        throw std::runtime_error(std::string("no action ") + name);
    }

    // Names of the handler actions that ran, in order, shared by all managers.
    std::vector<std::string> ran;

private:
    // owned_ keeps the managers alive; list_ is the plain-pointer view handed to Resolve and
    // RunShortCut in creation order.
    std::vector<std::unique_ptr<ActionManager>> owned_;
    std::vector<ActionManager*> list_;
};

// The window's six shortcuts, spread over three managers as stored, with program actions beside them.
std::vector<ActionManager::Def> WindowLike()
{
    // The program actions Back, Offline, Send and Home carry a handler but no shortcut. The six
    // standard actions carry a class and a shortcut but no handler name, so no recorder is
    // attached to them.
    return {
        {.name = "M1", .styleName = "Ribbon - Silver", .images = nullptr,
         .actions = {{.name = "Back", .caption = "Zpět", .onExecute = "x"},
                     {.name = "EditPaste1", .cls = ActionClass::EditPaste, .shortCut = Ctrl(GDK_KEY_v)},
                     {.name = "EditCut1", .cls = ActionClass::EditCut, .shortCut = Ctrl(GDK_KEY_x)},
                     {.name = "Offline", .caption = "Offline", .onExecute = "x"}}},
        {.name = "M2", .styleName = "Platform Default", .images = nullptr,
         .actions = {{.name = "PrintDlg1", .cls = ActionClass::PrintDlg, .shortCut = Ctrl(GDK_KEY_p)},
                     {.name = "Send", .onExecute = "x"},
                     {.name = "SearchFind1", .cls = ActionClass::SearchFind, .shortCut = Ctrl(GDK_KEY_f)},
                     {.name = "SearchFindNext1", .cls = ActionClass::SearchFindNext, .shortCut = Plain(GDK_KEY_F3)}}},
        {.name = "M3", .styleName = "Platform Default", .images = nullptr,
         .actions = {{.name = "Home", .onExecute = "x"},
                     {.name = "EditCopy1", .cls = ActionClass::EditCopy, .shortCut = Ctrl(GDK_KEY_c)}}},
    };
}

TEST(ShortCutRoad, OnlyThePrintShortcutRunsAndIsConsumedTheOthersGoOn)
{
    struct Case {
        const char* key;
        ShortCut shortCut;
        bool consumed;
    };
    const Case cases[] = {
        {"Ctrl+V", Ctrl(GDK_KEY_v), false}, {"Ctrl+X", Ctrl(GDK_KEY_x), false},
        {"Ctrl+P", Ctrl(GDK_KEY_p), true},  {"Ctrl+F", Ctrl(GDK_KEY_f), false},
        {"F3", Plain(GDK_KEY_F3), false},   {"Ctrl+C", Ctrl(GDK_KEY_c), false},
        // Keys of no action: never consumed, and no program action answers to a key.
        {"Ctrl+Z", Ctrl(GDK_KEY_z), false}, {"p", Plain(GDK_KEY_p), false},
        {"Ctrl+Shift+P", {GDK_KEY_p, platform::kCtrl | platform::kShift}, false},
        {"Ctrl+Alt+C", {GDK_KEY_c, platform::kCtrl | platform::kAlt}, false},
        {"F3 with Shift", {GDK_KEY_F3, platform::kShift}, false},
    };
    Managers window(WindowLike());
    // Three rounds show that pressing a key changes nothing for later presses, for example through
    // the first update that disables the edit actions.
    for (int round = 0; round < 3; ++round)  // however often they are pressed
        for (const auto& c : cases) {
            SCOPED_TRACE(c.key);
            EXPECT_EQ(window.Press(c.shortCut), c.consumed);
        }
    // The message is streamed only when the check fails, so front() is reached only when ran is
    // not empty.
    EXPECT_TRUE(window.ran.empty()) << "a key ran the program action " << window.ran.front();
}

// Within one manager only the first action bound to a key is looked at; whether it can run decides
// whether the key stops there or goes to the next manager.
TEST(ShortCutRoad, WithinOneListOnlyTheFirstActionOfAShortcutIsConsidered)
{
    // The first Ctrl+K of M1 is an edit action that cannot run; the second, which could, is never tried,
    // so the key falls through to M2. The first Ctrl+J of M1 runs, so the second never does.
    Managers window({
        {.name = "M1", .styleName = "", .images = nullptr,
         .actions = {{.name = "Blocked", .cls = ActionClass::EditCut, .shortCut = Ctrl(GDK_KEY_k)},
                     {.name = "ShadowedK", .shortCut = Ctrl(GDK_KEY_k), .onExecute = "x"},
                     {.name = "FirstJ", .shortCut = Ctrl(GDK_KEY_j), .onExecute = "x"},
                     {.name = "SecondJ", .shortCut = Ctrl(GDK_KEY_j), .onExecute = "x"},
                     {.name = "OnlyL", .cls = ActionClass::SearchFind, .shortCut = Ctrl(GDK_KEY_l)},
                     {.name = "ShadowedL", .shortCut = Ctrl(GDK_KEY_l), .onExecute = "x"}}},
        {.name = "M2", .styleName = "", .images = nullptr,
         .actions = {{.name = "NextListK", .shortCut = Ctrl(GDK_KEY_k), .onExecute = "x"}}},
    });
    // Blocked is an edit action that cannot run, ShadowedK is skipped, and M2's NextListK runs, so
    // the key is consumed.
    EXPECT_TRUE(window.Press(Ctrl(GDK_KEY_k)));
    // FirstJ runs on both presses and SecondJ never does, which the expected run list confirms.
    EXPECT_TRUE(window.Press(Ctrl(GDK_KEY_j)));
    EXPECT_TRUE(window.Press(Ctrl(GDK_KEY_j)));
    // OnlyL is a find action that is disabled, ShadowedL is never tried, and M2 has no Ctrl+L
    // binding.
    EXPECT_FALSE(window.Press(Ctrl(GDK_KEY_l))) << "no later list holds Ctrl+L, so the key goes on";
    EXPECT_EQ(window.ran, (std::vector<std::string>{"NextListK", "FirstJ", "FirstJ"}));
}

TEST(ShortCutRoad, ListsAreSearchedInCreationOrderAndALaterListAnswersOnlyWhenAnEarlierOneDidNotRun)
{
    struct Case {
        const char* what;
        std::vector<ActionManager::Def> defs;
        bool consumed;
        std::vector<std::string> ran;
    };
    // Every case binds Ctrl+K in each manager and varies only which of them can run.
    const Case cases[] = {
        {"the first list wins",
         {{.name = "A", .styleName = "", .images = nullptr, .actions = {{.name = "InA", .shortCut = Ctrl(GDK_KEY_k), .onExecute = "x"}}},
          {.name = "B", .styleName = "", .images = nullptr, .actions = {{.name = "InB", .shortCut = Ctrl(GDK_KEY_k), .onExecute = "x"}}},
          {.name = "C", .styleName = "", .images = nullptr, .actions = {{.name = "InC", .shortCut = Ctrl(GDK_KEY_k), .onExecute = "x"}}}},
         true, {"InA"}},
        {"a disabled match passes the key to the next list",
         {{.name = "A", .styleName = "", .images = nullptr, .actions = {{.name = "CopyA", .cls = ActionClass::EditCopy, .shortCut = Ctrl(GDK_KEY_k)}}},
          {.name = "B", .styleName = "", .images = nullptr, .actions = {{.name = "FindNextB", .cls = ActionClass::SearchFindNext, .shortCut = Ctrl(GDK_KEY_k)}}},
          {.name = "C", .styleName = "", .images = nullptr, .actions = {{.name = "InC", .shortCut = Ctrl(GDK_KEY_k), .onExecute = "x"}}}},
         true, {"InC"}},
        {"a plain action without a handler is disabled and passes the key on",
         {{.name = "A", .styleName = "", .images = nullptr, .actions = {{.name = "NoHandler", .shortCut = Ctrl(GDK_KEY_k)}}},
          {.name = "B", .styleName = "", .images = nullptr, .actions = {{.name = "InB", .shortCut = Ctrl(GDK_KEY_k), .onExecute = "x"}}}},
         true, {"InB"}},
        {"no list runs anything: the key goes on",
         {{.name = "A", .styleName = "", .images = nullptr, .actions = {{.name = "CutA", .cls = ActionClass::EditCut, .shortCut = Ctrl(GDK_KEY_k)}}},
          {.name = "B", .styleName = "", .images = nullptr, .actions = {{.name = "PasteB", .cls = ActionClass::EditPaste, .shortCut = Ctrl(GDK_KEY_k)}}}},
         false, {}},
        {"the print action of a later list takes the key after a disabled one",
         {{.name = "A", .styleName = "", .images = nullptr, .actions = {{.name = "FindA", .cls = ActionClass::SearchFind, .shortCut = Ctrl(GDK_KEY_k)}}},
          {.name = "B", .styleName = "", .images = nullptr, .actions = {{.name = "PrintB", .cls = ActionClass::PrintDlg, .shortCut = Ctrl(GDK_KEY_k)}}},
          {.name = "C", .styleName = "", .images = nullptr, .actions = {{.name = "InC", .shortCut = Ctrl(GDK_KEY_k), .onExecute = "x"}}}},
         true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh set of managers per case, so ran starts empty and no earlier update carries
        // over.
        Managers window(c.defs);
        EXPECT_EQ(window.Press(Ctrl(GDK_KEY_k)), c.consumed);
        EXPECT_EQ(window.ran, c.ran);
    }
}

TEST(ShortCutRoad, KeyEventsMatchWhateverTheCaseOfTheLetterAndOnlyWithExactlyTheirModifiers)
{
    struct Case {
        unsigned keyval;
        unsigned state;
        bool printRuns;
    };
    // The lock mask is dropped and an upper-case letter is folded to lower case, so Caps Lock
    // still matches Ctrl+p. Shift or Alt added, or Ctrl missing, makes a different shortcut that
    // nothing binds.
    const Case cases[] = {
        {GDK_KEY_p, GDK_CONTROL_MASK, true},
        {GDK_KEY_P, GDK_CONTROL_MASK | GDK_LOCK_MASK, true},  // Caps Lock on
        {GDK_KEY_P, GDK_CONTROL_MASK | GDK_SHIFT_MASK, false},
        {GDK_KEY_p, GDK_CONTROL_MASK | GDK_ALT_MASK, false},
        {GDK_KEY_p, 0, false},
        {GDK_KEY_p, GDK_ALT_MASK, false},
    };
    Managers window(WindowLike());
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(gdk_keyval_name(c.keyval)) + " state " + std::to_string(c.state));
        EXPECT_EQ(window.Press(platform::ShortCutFromEvent(c.keyval, c.state)), c.printRuns);
    }
    // A key pressed with no modifier converts to the same value as Plain.
    EXPECT_EQ(platform::ShortCutFromEvent(GDK_KEY_F3, 0), Plain(GDK_KEY_F3));
}

// Run updates the action first, refuses when the update left it disabled, and otherwise executes
// and returns true.
TEST(ActionRun, UpdatesThenRefusesWhenDisabledElseExecutesAndReportsThatItRan)
{
    Managers window(WindowLike());
    struct Case {
        const char* action;
        bool ran;
    };
    // PrintDlg1 runs and reports true although nothing is recorded, since it has no handler name.
    const Case cases[] = {
        {"Back", true},        {"Offline", true},      {"Send", true},         {"Home", true},
        {"EditCut1", false},   {"EditCopy1", false},   {"EditPaste1", false},  {"SearchFind1", false},
        {"SearchFindNext1", false}, {"PrintDlg1", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        EXPECT_EQ(window.Get(c.action).Run(), c.ran);
        // Enabled after Run shows the state that Run's own update set.
        EXPECT_EQ(window.Get(c.action).Enabled(), c.ran) << "the state after the run's update";
    }
    EXPECT_EQ(window.ran, (std::vector<std::string>{"Back", "Offline", "Send", "Home"}));
}

// The edit actions begin enabled and the first update disables them. Later runs update again but
// change nothing, so the change signal fires only once.
TEST(ActionRun, EditActionsStartEnabledAndStayDisabledFromTheirFirstUpdate)
{
    Managers window(WindowLike());
    for (const char* name : {"EditCut1", "EditCopy1", "EditPaste1"}) {
        SCOPED_TRACE(name);
        auto& a = window.Get(name);
        int changes = 0;
        a.SignalChanged().connect([&] { ++changes; });
        EXPECT_TRUE(a.Enabled()) << "enabled until the first update";
        a.Update();
        EXPECT_FALSE(a.Enabled());
        EXPECT_EQ(changes, 1) << "whatever shows the action learns of the change";
        // Each Run updates again, finds the action disabled and refuses, without a second change
        // notification.
        for (int i = 0; i < 3; ++i)
            EXPECT_FALSE(a.Run());
        EXPECT_FALSE(a.Enabled());
        EXPECT_EQ(changes, 1);
    }
    // The find actions are disabled after every update, not only after the first.
    for (const char* name : {"SearchFind1", "SearchFindNext1"}) {
        SCOPED_TRACE(name);
        for (int i = 0; i < 3; ++i) {
            window.Get(name).Update();
            EXPECT_FALSE(window.Get(name).Enabled()) << "disabled at every update";
        }
    }
    // The print action stays enabled across repeated updates.
    for (int i = 0; i < 3; ++i) {
        window.Get("PrintDlg1").Update();
        EXPECT_TRUE(window.Get("PrintDlg1").Enabled());
    }
}

TEST(ActionRun, AFailingHandlerStillCountsAsRunSoItsKeyIsConsumed)
{
    Managers window({{.name = "A", .styleName = "", .images = nullptr,
                      .actions = {{.name = "Fails", .shortCut = Ctrl(GDK_KEY_k), .onExecute = "x"}}},
                     {.name = "B", .styleName = "", .images = nullptr,
                      .actions = {{.name = "Later", .shortCut = Ctrl(GDK_KEY_k), .onExecute = "x"}}}});
    int calls = 0;
    // Replaces the recorder with a handler that counts its calls and throws.
    window.Get("Fails").SetOnExecute([&](platform::Object*) {
        ++calls;
        throw std::runtime_error("refused");  // goes to the application's error handler, not to the caller
    });
    // The exception does not reach Press, and the key counts as consumed because the handler was
    // called.
    EXPECT_TRUE(window.Press(Ctrl(GDK_KEY_k)));
    EXPECT_EQ(calls, 1);
    // Later is never called: a run that failed still ends the search through the managers.
    EXPECT_TRUE(window.ran.empty()) << "the next list is not tried after a run that failed";
    // A thrown handler leaves the action enabled.
    EXPECT_TRUE(window.Get("Fails").Enabled());
}

// Bar entries are resolved against every manager in the list, and an entry without a caption takes
// the caption of its action.
TEST(ActionBars, EntriesResolveAcrossManagersAndTakeTheActionsCaptionOnlyWhenTheyHaveNone)
{
    Managers window({
        {.name = "M1", .styleName = "", .images = nullptr,
         .actions = {{.name = "Cut", .cls = ActionClass::EditCut, .caption = "Výjmout", .shortCut = Ctrl(GDK_KEY_x)}},
         .actionBars = {{.actionBar = nullptr,
                         .items = {{.action = "Cut", .caption = "Výjmout", .accessKey = "j", .imageIndex = 2,
                                    .shortCut = Ctrl(GDK_KEY_x)},
                                   {.action = "Copy", .imageIndex = 1, .shortCut = Ctrl(GDK_KEY_c)},
                                   {},
                                   {.action = "Print", .imageIndex = 13}}},
                        {.actionBar = "Bar1", .items = {}}}},
        {.name = "M2", .styleName = "", .images = nullptr,
         .actions = {{.name = "Copy", .cls = ActionClass::EditCopy, .caption = "Kopírovat", .accessKey = "K"},
                     {.name = "Print", .cls = ActionClass::PrintDlg, .caption = "Tisk", .accessKey = "T"}}},
    });
    // The first bar was defined with a null name and reads back as an empty string.
    auto& bars = window.Get("Cut").Manager().ActionBars();
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_EQ(bars[0].actionBar, "");
    EXPECT_EQ(bars[1].actionBar, "Bar1");
    // BarElement finds a bar by name and returns the same stored element, not a copy.
    EXPECT_EQ(window.Get("Cut").Manager().BarElement("Bar1"), &bars[1]);
    const auto& items = bars[0].items;
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].action, &window.Get("Cut"));
    EXPECT_EQ(items[0].caption, "Výjmout");
    EXPECT_EQ(items[0].accessKey, "j");
    // Copy is defined only in M2, yet the M1 entry resolves to it.
    EXPECT_EQ(items[1].action, &window.Get("Copy")) << "an entry may name an action of another manager";
    EXPECT_EQ(items[1].caption, "Kopírovat");
    EXPECT_EQ(items[1].accessKey, "") << "the entry stores no access key of its own";
    // The shortcut comes from the entry itself, not from the action, which has none.
    EXPECT_EQ(items[1].shortCut, Ctrl(GDK_KEY_c));
    // An empty entry becomes a separator with no action.
    EXPECT_EQ(items[2].action, nullptr) << "a separator";
    // Print is defined in M2; the entry has no caption, so it takes "Tisk" from the action.
    EXPECT_EQ(items[3].caption, "Tisk");
    EXPECT_EQ(items[3].imageIndex, 13);
}

TEST(ActionBars, AnEntryNamingNoActionIsAnError)
{
    // A lone manager whose only bar entry names an action that none of the managers define.
    ActionManager lone({.name = "M", .styleName = "", .images = nullptr, .actions = {},
                        .actionBars = {{.items = {{.action = "Missing"}}}}});
    ActionManager* list[] = {&lone};
    try {
        // Resolve must throw; reaching FAIL means it returned, and the caught message must mention
        // the missing name.
        lone.Resolve(list, nullptr);
        FAIL() << "resolved an entry of a missing action";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("Missing"), std::string::npos) << e.what();
    }
}

TEST(MnemonicCaption, MarksTheFirstLetterMatchingTheAccessKeyWhateverItsCase)
{
    struct Case {
        const char* caption;
        const char* key;
        const char* marked;
    };
    // Matching ignores case: "I" marks the first 'i' and "A" marks the first 'a'. An underscore
    // already in the caption is doubled, so "a_b" with key "b" becomes "a___b". An empty or
    // unmatched key leaves a caption without underscores unchanged.
    const Case cases[] = {
        {"Výjmout", "j", "Vý_jmout"},        {"Najít další", "a", "N_ajít další"},
        {"Offline", "O", "_Offline"},         {"Tipy a triky", "I", "T_ipy a triky"},
        {"Zákaznická podpora", "Z", "_Zákaznická podpora"},
        {"Poslat příteli", "P", "_Poslat příteli"},
        {"Kopírovat", "", "Kopírovat"},       {"Tavrinex on-line", "A", "T_avrinex on-line"},
        {"a_b", "b", "a___b"},                 {"Stop", "x", "Stop"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::MnemonicCaption(c.caption, c.key), c.marked) << c.caption << " / " << c.key;
}

} // namespace
