// The command set as the main window builds it from its stored layout: managers, actions, the
// entries of their action bars and the three image lists with their pictures.
#include "support/FakeBrowser.h"
#include "support/GuiTest.h"

#include "ShortCut.h"
#include "tavrinex/Unit1.h"

#include <algorithm>
#include <array>

namespace {

using platform::ActionClass;

// The fake browser is a member, so it is in place before SetUp builds the form. Its recorded calls
// are cleared first, so each test starts with none.
class CommandSet : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::FakeBrowser::Calls().clear();
        form = platform::Application::BuildForm<TForm1>(Form1);
    }
    void TearDown() override
    {
        form.reset();
        Form1 = nullptr;
        test::Pump(20);
    }

    // Listed in creation order, so index manager - 1 in the tables below selects the manager.
    std::vector<platform::ActionManager*> Managers() const
    {
        return {Form1->ActionManager1, Form1->ActionManager2, Form1->ActionManager3};
    }

    test::UseFakeBrowser fake;
    std::unique_ptr<TForm1> form;
};

TEST_F(CommandSet, ThreeManagersWithTheirStylesAndImageLists)
{
    struct Row {
        platform::ActionManager* manager;
        const char* name;
        const char* style;
        platform::ImageList* images;
        std::size_t actions, bars;
    };
    // Action counts 14, 7 and 3 add up to the 24 actions of the next test. Bar counts 8, 4 and 4
    // match the element rows of the action-bar test.
    const Row rows[] = {
        {Form1->ActionManager1, "ActionManager1", "Ribbon - Silver", Form1->ImageList1, 14, 8},
        {Form1->ActionManager2, "ActionManager2", "Platform Default", Form1->ImageList2, 7, 4},
        {Form1->ActionManager3, "ActionManager3", "Platform Default", Form1->ImageList3, 3, 4},
    };
    std::vector<std::string> created;
    // Keeps only the form's managers, in the order the form created them.
    for (const auto& c : form->Components())
        if (dynamic_cast<platform::ActionManager*>(c.get()))
            created.push_back(c->Name());
    EXPECT_EQ(created, (std::vector<std::string>{"ActionManager1", "ActionManager2", "ActionManager3"}))
        << "creation order is the order of the shortcut check";
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        ASSERT_NE(r.manager, nullptr);
        EXPECT_EQ(r.manager->Name(), r.name);
        EXPECT_EQ(r.manager->StyleName(), r.style);
        EXPECT_EQ(r.manager->Images(), r.images);
        EXPECT_EQ(r.manager->Actions().size(), r.actions);
        EXPECT_EQ(r.manager->ActionBars().size(), r.bars);
        EXPECT_EQ(r.manager->Owner(), form.get());
    }
}

TEST_F(CommandSet, TwentyFourActionsInStoredOrderWithEveryStoredValue)
{
    struct Row {
        int manager;
        const char* name;
        ActionClass cls;
        const char* category;
        const char* caption;
        const char* key;
        const char* hint;
        int image;
        const char* shortCut;
        const char* onExecute;
    };
    // A abbreviates the program-action class; standard actions carry their own classes.
    constexpr auto A = ActionClass::Action;
    // Rows are grouped by manager, in each manager's stored order. An image index of -1 means no
    // picture, and an empty shortcut text means none.
    const Row rows[] = {
        {1, "Action6", A, "", "Zpět", "", "O krok zpět", 9, "", "Action6Execute"},
        {1, "akzualizovat", A, "", "Aktualizovat", "", "Aktualizovat stránku", 7, "", "akzualizovatExecute"},
        {1, "Vpred", A, "", "Vpřed", "", "O krok vpřed", 6, "", "VpredExecute"},
        {1, "stop", A, "", "Stop", "", "Zastavit akci", 8, "", "stopExecute"},
        {1, "web1", A, "", "Tavrinex", "", "Zobrazit program Tavrinex 2.1", 10, "", "web1Execute"},
        {1, "web2", A, "", "Tavrinex on-line", "", "Tavrinex na internetu", 10, "", "web2Execute"},
        {1, "web3", A, "", "Velkor Software", "", "Stránky Velkor Software", 10, "", "web3Execute"},
        {1, "web4", A, "", "Orvessa", "", "Projekt Orvessa", 10, "", "web4Execute"},
        {1, "web5", A, "", "Zákaznická podpora", "", "Přejít na zákaznickou podporu", 10, "", "web5Execute"},
        {1, "web6", A, "", "Tipy a triky", "", "Tipy a triky s programem nebo jak programovat stránky", 10, "",
         "web6Execute"},
        {1, "EditPaste1", ActionClass::EditPaste, "Edit", "Vložit", "V", "Vložit", 5, "Ctrl+V", nullptr},
        {1, "EditCut1", ActionClass::EditCut, "Edit", "Výjmout", "", "Výjmout", 2, "Ctrl+X", nullptr},
        {1, "Action2", A, "", "Offline", "", "", -1, "", "Action2Execute"},
        {1, "Aktualizace", A, "", "Aktualizace", "", "Aktualizovat program", 0, "", "AktualizaceExecute"},
        {2, "PrintDlg1", ActionClass::PrintDlg, "Dialog", "Tisk", "T", "Tisknout stránku", 13, "Ctrl+P", nullptr},
        {2, "Action1", A, "Dialog", "Poslat příteli", "", "Doporučit program prátelům", 12, "", "Action1Execute"},
        {2, "SearchFind1", ActionClass::SearchFind, "Search", "Najít", "", "Najít na stránce", 3, "Ctrl+F", nullptr},
        {2, "SearchFindNext1", ActionClass::SearchFindNext, "Search", "Najít další", "", "Najít další", 14, "F3",
         nullptr},
        {2, "Action3", A, "", "Nápověda", "", "Nápověda k programu", 4, "", "Action3Execute"},
        {2, "Action4", A, "", "O programu", "", "O tomto programu", 10, "", "Action4Execute"},
        {2, "Action7", A, "", "Konec", "", "", -1, "", "Action7Execute"},
        {3, "domu", A, "", "Domů", "", "Přejít zpět na program Tavrinex", 11, "", "domuExecute"},
        {3, "EditCopy1", ActionClass::EditCopy, "Edit", "Kopírovat", "K", "Kopírovat", 1, "Ctrl+C", nullptr},
        {3, "Action5", A, "", "Aktualizace", "", "Aktualizovat program", 0, "", "Action5Execute"},
    };
    const auto managers = Managers();
    // One cursor per manager. Each row takes the next action of its manager, so a row out of order
    // fails on the name.
    std::size_t next[3] = {0, 0, 0};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        auto* m = managers[r.manager - 1];
        // Stops before indexing past a manager's actions if the table holds more rows than the
        // manager has.
        ASSERT_LT(next[r.manager - 1], m->Actions().size());
        const auto& a = *m->Actions()[next[r.manager - 1]++];
        EXPECT_EQ(a.Name(), r.name) << "stored order";
        EXPECT_EQ(&a.Manager(), m);
        EXPECT_EQ(a.Def().cls, r.cls);
        EXPECT_EQ(a.Category(), r.category);
        EXPECT_EQ(a.Caption(), r.caption);
        // The access key is a C string in the definition, hence the string comparison.
        EXPECT_STREQ(a.Def().accessKey, r.key);
        EXPECT_EQ(a.Hint(), r.hint);
        EXPECT_EQ(a.ImageIndex(), r.image);
        // ShortCutToText gives "" for no shortcut, as in the rows of the program actions.
        EXPECT_EQ(platform::ShortCutToText(a.GetShortCut()), r.shortCut);
        if (r.onExecute)
            EXPECT_STREQ(a.Def().onExecute, r.onExecute);
        else
            EXPECT_EQ(a.Def().onExecute, nullptr) << "a standard action has no handler of the program";
        // The form's field of that name is this very action.
        EXPECT_EQ(form->FindComponent(r.name), &a);
        // Before any Update, every action is enabled and unchecked. The enabled test further down
        // shows that Update changes this.
        EXPECT_TRUE(a.Enabled());
        EXPECT_FALSE(a.Checked());
    }
}

TEST_F(CommandSet, ActionBarsHoldTheirEntriesWithOwnCaptionsKeysPicturesAndShortcuts)
{
    // An entry's caption, key and picture can differ from its action's. For example, Action1 has
    // picture 12 as an action but 16 in the application menu.
    struct Entry {
        const char* action;  // null: a separator
        const char* caption;
        const char* key;
        int image;
        const char* shortCut;
        bool checkBox = false;
    };
    // One row per action-bar element, in each manager's stored order. An empty bar name with no
    // entries is an element with neither.
    struct Element {
        int manager;
        const char* bar;
        std::vector<Entry> entries;
    };
    // Manager 1 has 8 rows and managers 2 and 3 have 4 each, matching the bar counts checked
    // earlier.
    const Element elements[] = {
        {1, "RibbonApplicationMenuBar1",
         {{"domu", "Domů", "D", 11, ""},
          {"Action5", "Aktualizace", "A", 0, ""},
          {nullptr, "", "", -1, ""},
          {"Action4", "O programu", "O", 10, ""},
          {"Action1", "Poslat příteli", "P", 16, ""}}},
        {1, "RibbonQuickAccessToolbar1",
         {{"Action6", "Zpět", "Z", 9, ""}, {"akzualizovat", "Aktualizovat", "A", 7, ""}, {"Vpred", "Vpřed", "V", 6, ""}}},
        {1, "", {}},
        {1, "RibbonGroup2",
         {{"web1", "Tavrinex", "T", 10, ""},
          {"web2", "Tavrinex on-line", "A", 10, ""},
          {"web3", "Velkor Software", "V", 10, ""},
          {"web6", "Tipy a triky", "I", 10, ""},
          {"web4", "Orvessa", "O", 10, ""},
          {"web5", "Zákaznická podpora", "Z", 10, ""}}},
        {1, "", {}},
        {1, "", {{"Action2", "Offline", "O", -1, "", true}, {"Aktualizace", "Aktualizace", "A", 0, ""}}},
        {1, "", {}},
        {1, "",
         {{"EditCut1", "Výjmout", "j", 2, "Ctrl+X"},
          {"EditCopy1", "Kopírovat", "", 1, "Ctrl+C"},
          {"EditPaste1", "Vložit", "", 5, "Ctrl+V"}}},
        {2, "", {{"Action1", "Poslat příteli", "P", 12, ""}, {"PrintDlg1", "Tisk", "", 13, "Ctrl+P"}}},
        {2, "", {{"SearchFind1", "Najít", "N", 3, "Ctrl+F"}, {"SearchFindNext1", "Najít další", "a", 14, "F3"}}},
        {2, "", {}},
        {2, "RibbonGroup8", {{"Action4", "O programu", "O", 10, ""}, {"Action3", "Nápověda", "N", 4, ""}}},
        {3, "", {}},
        {3, "RibbonGroup4",
         {{"Action6", "Zpět", "Z", 9, ""},
          {"Vpred", "Vpřed", "V", 6, ""},
          {"akzualizovat", "Aktualizovat", "A", 7, ""},
          {"stop", "Stop", "S", 8, ""},
          {"domu", "Domů", "D", 11, ""}}},
        {3, "",
         {{"EditPaste1", "Vložit", "", 5, "Ctrl+V"},
          {"EditCut1", "Výjmout", "j", 2, "Ctrl+X"},
          {"EditCopy1", "Kopírovat", "", 1, "Ctrl+C"}}},
        {3, "RibbonGroup3", {{"Action5", "Aktualizace", "A", 0, ""}}},
    };
    const auto managers = Managers();
    std::size_t next[3] = {0, 0, 0};
    for (const auto& e : elements) {
        auto& bars = managers[e.manager - 1]->ActionBars();
        // Uses the same per-manager cursor as the action test, so each row takes the next element
        // of its manager.
        const std::size_t position = next[e.manager - 1]++;
        SCOPED_TRACE("ActionManager" + std::to_string(e.manager) + " element " + std::to_string(position));
        ASSERT_LT(position, bars.size());
        const auto& element = bars[position];
        EXPECT_EQ(element.actionBar, e.bar);
        // ASSERT, so a length mismatch stops before the loop reads past the shorter list.
        ASSERT_EQ(element.items.size(), e.entries.size());
        for (std::size_t i = 0; i < e.entries.size(); ++i) {
            const auto& want = e.entries[i];
            const auto& got = element.items[i];
            SCOPED_TRACE("entry " + std::to_string(i));
            // A separator has no action, and nothing else about it is compared.
            if (!want.action) {
                EXPECT_EQ(got.action, nullptr);
                continue;
            }
            ASSERT_NE(got.action, nullptr);
            EXPECT_EQ(got.action, form->FindComponent(want.action)) << "bound to the action of that name";
            EXPECT_EQ(got.caption, want.caption);
            EXPECT_EQ(got.accessKey, want.key);
            EXPECT_EQ(got.imageIndex, want.image);
            EXPECT_EQ(platform::ShortCutToText(got.shortCut), want.shortCut);
            // An entry without a shortcut is not compared, but an entry with one must carry its
            // action's shortcut.
            if (!got.shortCut.Empty()) {
                EXPECT_EQ(got.shortCut, got.action->GetShortCut()) << "entry shortcuts equal their actions'";
            }
            // Only the Offline entry is shown as a check box.
            EXPECT_EQ(got.style == platform::CommandStyle::CheckBox, want.checkBox);
        }
    }
}

TEST_F(CommandSet, NoProgramActionHasAShortcutAndTheSixShortcutsBelongToStandardActionsOnly)
{
    std::vector<std::string> withShortCut;
    // Collected in manager order, then stored order. So the list runs EditPaste1 and EditCut1 from
    // manager 1, PrintDlg1, SearchFind1 and SearchFindNext1 from manager 2, then EditCopy1 from
    // manager 3.
    for (auto* m : Managers())
        for (const auto& a : m->Actions()) {
            if (a->Def().cls == ActionClass::Action) {
                EXPECT_TRUE(a->GetShortCut().Empty()) << a->Name();
            }
            if (!a->GetShortCut().Empty())
                withShortCut.push_back(a->Name() + " " + platform::ShortCutToText(a->GetShortCut()));
        }
    EXPECT_EQ(withShortCut, (std::vector<std::string>{"EditPaste1 Ctrl+V", "EditCut1 Ctrl+X", "PrintDlg1 Ctrl+P",
                                                      "SearchFind1 Ctrl+F", "SearchFindNext1 F3", "EditCopy1 Ctrl+C"}));
}

TEST_F(CommandSet, InThisWindowOnlyPrintAndTheProgramsOwnActionsStayEnabled)
{
    // A second round shows that a repeated Update gives the same result.
    for (int round = 0; round < 2; ++round)
        for (auto* m : Managers())
            for (const auto& a : m->Actions()) {
                SCOPED_TRACE(a->Name());
                a->Update();
                // For example, EditCut1 and SearchFind1 end up disabled, while PrintDlg1 and every
                // program action stay enabled.
                const bool standardButPrint =
                    a->Def().cls != ActionClass::Action && a->Def().cls != ActionClass::PrintDlg;
                EXPECT_EQ(a->Enabled(), !standardButPrint);
            }
}

TEST_F(CommandSet, ImageListsHaveTheirSizesAndCounts)
{
    struct Row {
        platform::ImageList* list;
        const char* name;
        int size, count;
    };
    const Row rows[] = {{Form1->ImageList1, "ImageList1", 16, 17},
                        {Form1->ImageList2, "ImageList2", 24, 19},
                        {Form1->ImageList3, "ImageList3", 50, 15}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.list->Name(), r.name);
        EXPECT_EQ(r.list->Size(), r.size);
        EXPECT_EQ(r.list->Count(), r.count);
        // An index out of range on either side gives an empty texture, not a throw.
        EXPECT_FALSE(r.list->Get(-1));
        EXPECT_FALSE(r.list->Get(r.count)) << "no picture past the end";
    }
    // Pictures 0 to 11 are the same subjects in all three lists; the subjects that move place between the
    // lists keep their picture.
    for (int i = 0; i < 12; ++i) {
        // Pictures are compared by resource name, not by pixels.
        EXPECT_STREQ(Form1->ImageList1->Picture(i).resource, Form1->ImageList2->Picture(i).resource) << i;
        EXPECT_STREQ(Form1->ImageList1->Picture(i).resource, Form1->ImageList3->Picture(i).resource) << i;
    }
    // Each pair names two places that must hold the same resource.
    const std::pair<std::pair<platform::ImageList*, int>, std::pair<platform::ImageList*, int>> same[] = {
        {{Form1->ImageList1, 15}, {Form1->ImageList2, 13}},  // printer
        {{Form1->ImageList1, 16}, {Form1->ImageList2, 12}},  // thumbs-up hand
        {{Form1->ImageList2, 15}, {Form1->ImageList3, 12}},  // violet ball
        {{Form1->ImageList2, 17}, {Form1->ImageList3, 14}},  // silver ball
    };
    for (const auto& [a, b] : same)
        EXPECT_STREQ(a.first->Picture(a.second).resource, b.first->Picture(b.second).resource)
            << a.first->Name() << " " << a.second;
}

// Every picture, drawn at its list's size: opaque squares on white, or with a transparent background.
TEST_F(CommandSet, EveryPictureRendersAtItsSizeOpaqueOnWhiteOrTransparentAsStored)
{
    struct Row {
        platform::ImageList* list;
        std::vector<int> transparent;
        int blackRightColumn;  // the dark ball's rightmost column is black
    };
    // ImageList1's -1 matches no index, so none of its pictures is exempt from the white-corner
    // check.
    const Row rows[] = {{Form1->ImageList1, {12, 13, 14}, -1},
                        {Form1->ImageList2, {14, 18}, 16},
                        {Form1->ImageList3, {}, 13}};
    int drawn = 0;
    for (const auto& r : rows) {
        for (int i = 0; i < r.list->Count(); ++i) {
            SCOPED_TRACE(r.list->Name() + " " + std::to_string(i));
            // A picture must be stored as transparent exactly when its index is listed.
            const bool transparent = std::count(r.transparent.begin(), r.transparent.end(), i) > 0;
            EXPECT_EQ(r.list->Picture(i).transparent, transparent);
            Glib::RefPtr<Gdk::Texture> texture;
            // A picture that fails to load is reported and skipped, so the rest are still checked;
            // drawn then stays below 51.
            try {
                texture = r.list->Get(i);
            } catch (const Glib::Error& e) {
                ADD_FAILURE() << e.what();
                continue;
            }
            ASSERT_TRUE(texture);
            const int s = r.list->Size();
            ASSERT_EQ(texture->get_width(), s);
            ASSERT_EQ(texture->get_height(), s);
            ++drawn;
            // Four bytes per pixel, with rows s * 4 bytes apart and no padding.
            std::vector<guchar> px(static_cast<std::size_t>(s) * s * 4);
            texture->download(px.data(), s * 4);  // premultiplied ARGB32 in native order
            auto at = [&](int x, int y) {
                const guchar* p = &px[(static_cast<std::size_t>(y) * s + x) * 4];
                return std::array<int, 4>{p[2], p[1], p[0], p[3]};  // r, g, b, a on little-endian
            };
            const std::pair<int, int> corners[] = {{0, 0}, {s - 1, 0}, {0, s - 1}, {s - 1, s - 1}};
            // A pixel counts when it is not fully transparent and some channel is below 250. More
            // than a twentieth must count, for example more than 12 of a 16-pixel picture's 256.
            int visible = 0;
            for (int y = 0; y < s; ++y)
                for (int x = 0; x < s; ++x)
                    visible += at(x, y)[3] > 0 && (at(x, y)[0] < 250 || at(x, y)[1] < 250 || at(x, y)[2] < 250);
            EXPECT_GT(visible, s * s / 20) << "the picture shows something";
            for (auto [x, y] : corners) {
                const auto c = at(x, y);
                // Transparent pictures need alpha 0 in every corner. The dark ball skips only its
                // two right corners, which are black, and all other pictures need opaque white.
                if (transparent)
                    EXPECT_EQ(c[3], 0) << "corner " << x << "," << y;
                else if (i == r.blackRightColumn && x == s - 1)
                    continue;
                else
                    EXPECT_EQ(c, (std::array<int, 4>{255, 255, 255, 255})) << "corner " << x << "," << y;
            }
            // The dark ball's whole right column must be opaque black.
            if (i == r.blackRightColumn) {
                for (int y = 0; y < s; ++y)
                    EXPECT_EQ(at(s - 1, y), (std::array<int, 4>{0, 0, 0, 255})) << "right column, row " << y;
            }
        }
    }
    // 17 + 19 + 15 = 51, every picture of the three lists.
    EXPECT_EQ(drawn, 51);
}

} // namespace
