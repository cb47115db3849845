// The stored tip list, the command-name map and the tip lookup, without a display.
#include "ActionManager.h"
#include "ScreenTipsManager.h"
#include "tavrinex/LayoutScreenTips.h"

#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>

#include <map>

namespace {

using platform::ActionClass;
using platform::ActionManager;
using platform::ScreenTipsManager;
using platform::ShortCut;

// Pairs a key with the kCtrl modifier; constexpr so it can be used in initialisers.
constexpr ShortCut Ctrl(unsigned key) { return {key, platform::kCtrl}; }

// Every command of the main window under its name, with the stored shortcuts.
ActionManager::Def WindowCommands()
{
    // The first eighteen commands get their own name as caption and no class. The six standard
    // ones get a class and a shortcut, and SearchFindNext1's F3 has no modifier.
    ActionManager::Def def{.name = "Commands", .styleName = "", .images = nullptr};
    for (const char* name : {"Action6", "akzualizovat", "Vpred", "stop", "web1", "web2", "web3", "web4", "web5", "web6",
                             "Action2", "Aktualizace", "Action1", "Action3", "Action4", "Action7", "domu", "Action5"})
        def.actions.push_back({.name = name, .caption = name});
    def.actions.push_back({.name = "EditPaste1", .cls = ActionClass::EditPaste, .shortCut = Ctrl(GDK_KEY_v)});
    def.actions.push_back({.name = "EditCut1", .cls = ActionClass::EditCut, .shortCut = Ctrl(GDK_KEY_x)});
    def.actions.push_back({.name = "PrintDlg1", .cls = ActionClass::PrintDlg, .shortCut = Ctrl(GDK_KEY_p)});
    def.actions.push_back({.name = "SearchFind1", .cls = ActionClass::SearchFind, .shortCut = Ctrl(GDK_KEY_f)});
    def.actions.push_back({.name = "SearchFindNext1", .cls = ActionClass::SearchFindNext, .shortCut = {GDK_KEY_F3, 0}});
    def.actions.push_back({.name = "EditCopy1", .cls = ActionClass::EditCopy, .shortCut = Ctrl(GDK_KEY_c)});
    return def;
}

// Each test gets fresh managers. The constructor resolves the tips through a name lookup into
// commands, so tips bind by command name.
class ScreenTips : public ::testing::Test {
protected:
    ScreenTips()
    {
        manager.Resolve([this](std::string_view name) { return commands.FindAction(name); });
    }
    // Dereferences without a check, so only names defined in WindowCommands may be passed.
    platform::Action& Command(const char* name) { return *commands.FindAction(name); }

    ActionManager commands{WindowCommands()};
    ScreenTipsManager manager{ScreenTipsManager::Def{.screenTips = StoredScreenTips()}};
};

// Sorted without regard to case ("akzualizovat" before "EditCopy1", "stop" before "Vpred"), which
// is the order CommandNames() is expected to return.
const std::vector<std::string> kFourteen = {"akzualizovat", "EditCopy1", "EditCut1", "EditPaste1", "PrintDlg1",
                                            "SearchFind1",  "stop",      "Vpred",    "web1",       "web2",
                                            "web3",         "web4",      "web5",     "web6"};

// Positions are 1-based. bound names the action tied to each of fourteen positions, and every
// other position must have a null action.
TEST(ScreenTipTable, HoldsTheEightyOneItemsInStoredOrder)
{
    const std::vector<std::string> headers = {
        "Open...", "Save As...", "Print Setup...", "Page Setup...", "Exit Ribbon Demo", "Cut", "Copy", "Paste",
        "Select All", "Undo", "Delete", "Save", "New", "Bold", "Italic", "Underline", "Strikeout", "Bullets",
        "Align Left", "Align Right", "Center", "Find...", "Replace", "Luna", "Obsidian", "Silver", "Close",
        "Save As Text", "Save As RTF", "Quick Print", "Print Preview", "Grow Font", "Shrink Font", "Subscript",
        "Superscript", "Sentence case.", "lowercase", "UPPERCASE", "Capitalize Each Word", "tOGGLE cASE",
        "Highlight Color", "Font Color", "Change Case", "Paste as Special...", "Paste as Hyperlink", "Run...", "Font",
        "Print...", "RadioAction1", "RadioAction2", "RadioAction3", "CheckboxAction1", "CheckboxAction2",
        "CheckboxAction3", "Calibri", "Cambria", "Courier New", "Arial Rounded MT Bold", "Arial", "Arial Narrow",
        "Tahoma", "Segoe UI", "Segoe Script", "Numbering", "Action2", "Action3", "Action4", "Action5", "Action6",
        "Action7", "Action8", "Action9", "Aktualizovat", "Vpřed", "Stop", "Tavrinex", "Tavrinex on-line",
        "Velkor Software", "Orvessa", "Zákaznická podpora", "Tipy a triky"};
    const std::map<int, std::string> bound = {
        {6, "EditCut1"}, {7, "EditCopy1"}, {8, "EditPaste1"}, {22, "SearchFind1"}, {48, "PrintDlg1"},
        {73, "akzualizovat"}, {74, "Vpred"}, {75, "stop"}, {76, "web1"}, {77, "web2"}, {78, "web3"},
        {79, "web4"}, {80, "web5"}, {81, "web6"}};
    // Descriptions given word for word; every other item but the header-only ones has one line of its own.
    const std::map<int, std::string> given = {
        {3, "Print Setup"}, {5, "Quits the application"},
        {6, "Cuts the selection and puts it on the Clipboard"}, {7, "Copies the selection and puts it on the Clipboard"},
        {8, "Inserts Clipboard contents"}, {22, "Finds the specified text"},
        {24, "Change the ribbon style to Luna"}, {25, "Change the ribbon style to Obsidian"},
        {26, "Change the ribbon style to Silver"}, {48, "Show the printer options dialog"},
        {49, "Sample Radio Button item 1"}, {52, "Sample Check Box item 1"},
        {64, "Inserts numbering on the current line"}};
    // Positions 36 to 40, 55 to 63 and 65 onward have a header only. Every other position has
    // exactly one non-empty description line, and given pins the exact text for some of them.
    auto headerOnly = [](int pos) { return (pos >= 36 && pos <= 40) || (pos >= 55 && pos <= 63) || pos >= 65; };

    const auto& tips = StoredScreenTips();
    ASSERT_EQ(tips.size(), 81u);
    for (int pos = 1; pos <= 81; ++pos) {
        SCOPED_TRACE("position " + std::to_string(pos));
        const auto& tip = tips[pos - 1];
        EXPECT_EQ(tip.header, headers[pos - 1]);
        if (auto it = bound.find(pos); it != bound.end()) {
            EXPECT_STREQ(tip.action, it->second.c_str());
        } else {
            EXPECT_EQ(tip.action, nullptr);
        }
        if (headerOnly(pos)) {
            EXPECT_TRUE(tip.description.empty());
        } else {
            ASSERT_EQ(tip.description.size(), 1u);
            EXPECT_GT(std::string(tip.description[0]).size(), 0u);
            if (auto it = given.find(pos); it != given.end()) {
                EXPECT_EQ(tip.description[0], it->second);
            }
        }
    }
}

// FindItem matches command names regardless of case. Items are bound by their stored action name,
// never by header, so "Cut" and "Aktualizovat" find nothing, and items headed "Action..." stay
// unbound although commands with those names exist.
TEST_F(ScreenTips, TheMapHoldsExactlyTheFourteenBoundCommandsWhateverTheCase)
{
    EXPECT_EQ(manager.CommandNames(), kFourteen);
    for (const auto& [asked, header] : std::vector<std::pair<const char*, const char*>>{
             {"EDITCUT1", "Cut"}, {"editcopy1", "Copy"}, {"AkZualizovat", "Aktualizovat"}, {"VPRED", "Vpřed"},
             {"Web5", "Zákaznická podpora"}, {"printdlg1", "Print..."}, {"STOP", "Stop"}}) {
        SCOPED_TRACE(asked);
        const auto* item = manager.FindItem(asked);
        ASSERT_NE(item, nullptr);
        EXPECT_STREQ(item->def.header, header);
    }
    // Headers play no part: the items headed like commands stay untied.
    for (const char* name : {"Action2", "Action6", "Action7", "domu", "SearchFindNext1", "Cut", "Aktualizovat"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(manager.FindItem(name), nullptr);
    }
    // A command that no item is bound to gets no tip.
    for (const char* name : {"Action6", "Action7"})
        EXPECT_FALSE(manager.TipFor(&Command(name))) << name;
    for (const auto& item : manager.Items()) {
        if (std::string_view(item.def.header).starts_with("Action")) {
            EXPECT_EQ(item.action, nullptr) << item.def.header;
        }
    }
}

// With the lookup returning null for web6, the 81st item stays in the list with a null action,
// FindItem no longer finds web6, and CommandNames drops to thirteen.
TEST_F(ScreenTips, AnItemWhoseCommandIsMissingStaysInTheListTiedToNothing)
{
    ScreenTipsManager partial{ScreenTipsManager::Def{.screenTips = StoredScreenTips()}};
    partial.Resolve([this](std::string_view name) { return name == "web6" ? nullptr : commands.FindAction(name); });
    EXPECT_EQ(partial.Items().size(), 81u);
    EXPECT_EQ(partial.Items()[80].action, nullptr);
    EXPECT_EQ(partial.FindItem("web6"), nullptr);
    EXPECT_EQ(partial.CommandNames().size(), 13u);
}

// A command's shortcut is appended to the header in parentheses, e.g. "Cut" with Ctrl+X gives "Cut
// (Ctrl+X)". A command without a shortcut keeps the bare header, an item without a description
// gives an empty list, and every tip has the same footer.
TEST_F(ScreenTips, TheLookupBuildsTheTipOfAMappedCommand)
{
    struct Case {
        const char* command;
        std::string header;
        std::vector<std::string> description;
    };
    const Case cases[] = {
        {"EditCut1", "Cut (Ctrl+X)", {"Cuts the selection and puts it on the Clipboard"}},
        {"EditCopy1", "Copy (Ctrl+C)", {"Copies the selection and puts it on the Clipboard"}},
        {"PrintDlg1", "Print... (Ctrl+P)", {"Show the printer options dialog"}},
        {"SearchFind1", "Find... (Ctrl+F)", {"Finds the specified text"}},
        {"web5", "Zákaznická podpora", {}},
        {"akzualizovat", "Aktualizovat", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        const auto tip = manager.TipFor(&Command(c.command));
        ASSERT_TRUE(tip);
        EXPECT_EQ(tip->header, c.header);
        EXPECT_EQ(tip->description, c.description);
        EXPECT_EQ(tip->footer, "Press F1 for more help.");
    }
    EXPECT_FALSE(manager.TipFor(nullptr)) << "a control without a command has no tip";
}

// showShortCut false leaves the bare header, and showHeader false empties it. ScreenTipHeader on
// its own joins a header and a shortcut text as "header (shortcut)".
TEST_F(ScreenTips, TheHeaderOptionsDecideWhatTheHeaderShows)
{
    ScreenTipsManager noShortCut{ScreenTipsManager::Def{.showShortCut = false, .screenTips = StoredScreenTips()}};
    ScreenTipsManager noHeader{ScreenTipsManager::Def{.showHeader = false, .screenTips = StoredScreenTips()}};
    for (auto* m : {&noShortCut, &noHeader})
        m->Resolve([this](std::string_view name) { return commands.FindAction(name); });
    EXPECT_EQ(noShortCut.TipFor(&Command("EditCut1"))->header, "Cut");
    EXPECT_EQ(noHeader.TipFor(&Command("EditCut1"))->header, "");
    EXPECT_EQ(platform::ScreenTipHeader("Najít", "F3"), "Najít (F3)");
}

} // namespace
