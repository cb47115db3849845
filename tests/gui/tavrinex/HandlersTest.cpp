// Every command handler of the main window against a recording browser: what each asks of the
// browser, exactly once, and what happens when the browser refuses.
#include "support/FakeBrowser.h"
#include "support/GuiTest.h"

#include "Hosts.h"
#include "Exceptions.h"
#include "ProgramPath.h"
#include "WebBrowser.h"
#include "tavrinex/Unit1.h"

#include <set>

namespace {

using test::FakeBrowser;

std::string LocalPage(const char* page)
{
    return "LoadUri " + platform::TargetToUri(platform::ProgramDirectory(platform::ProgramFilePath()) + page);
}

class Handlers : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = platform::Application::BuildForm<TForm1>(Form1);
        FakeBrowser::Calls().clear();  // the start page asked for at creation
    }
    void TearDown() override
    {
        form.reset();
        Form1 = nullptr;
        test::Pump(20);
    }

    // A command as the user gives it: a run of its action, which reports whether it ran.
    void RunAction(const char* name)
    {
        auto* action = dynamic_cast<platform::Action*>(form->FindComponent(name));
        ASSERT_NE(action, nullptr) << name;
        EXPECT_TRUE(action->Run()) << name << " did not run";
    }
    // A handler raised by an event of its own (the help button) or by none.
    void RunHandler(const char* handler)
    {
        platform::Guard([&] { form->FindMethod(handler)(nullptr); });
    }

    test::UseFakeBrowser fake;
    std::unique_ptr<TForm1> form;
};

struct Command {
    const char* action;   // run through its action, or
    const char* handler;  // called the way its event calls it
    std::string call;     // the one request the browser gets
};

std::vector<Command> WebPages()
{
    const std::string versions = "/index.php?option=com_versions&catid=3";
    const std::string help = "/help/index.php?act=kb&code=cat&id=3";
    return {
        {"Action3", nullptr, "LoadUri http://" HelpShopHost + help},
        {nullptr, "Ribbon1HelpButtonClick", "LoadUri http://" HelpShopHost + help},
        {"Action4", nullptr,
         "LoadUri http://" HelpShopHost
         "/index.php?page=shop.product_details&flypage=flypage&product_id=2&category_id=2&manufacturer_id=0"
         "&option=com_supacart&Itemid=110"},
        {"Action5", nullptr, "LoadUri http://" HelpShopHost + versions},
        {"Aktualizace", nullptr, "LoadUri http://" MakerHomeHost + versions},
        {"web2", nullptr, "LoadUri http://" ProductOnlineHost},
        {"web3", nullptr, "LoadUri http://" MakerHomeHost},
        {"web4", nullptr, "LoadUri http://" OrvessaHost},
        {"web5", nullptr, "LoadUri http://" MakerHomeHost "/help"},
        {"web6", nullptr, "LoadUri http://" TipsHost "/index.php?option=com_alphacontent&section=13&cat=37&Itemid=130"},
    };
}

std::vector<Command> BrowserCommands()
{
    return {
        {"Action6", nullptr, "GoBack"},       {"Vpred", nullptr, "GoForward"},
        {"akzualizovat", nullptr, "Reload"},  {"stop", nullptr, "StopLoading"},
        {nullptr, "zpetExecute", "GoBack"},   {nullptr, "Stop2Execute", "StopLoading"},
    };
}

std::vector<Command> LocalPages()
{
    return {{"domu", nullptr, LocalPage("index.html")},
            {"web1", nullptr, LocalPage("index.html")},
            {"Action1", nullptr, LocalPage("doporucit.html")}};
}

std::vector<Command> Everything()
{
    auto all = WebPages();
    for (auto& list : {BrowserCommands(), LocalPages()})
        all.insert(all.end(), list.begin(), list.end());
    return all;
}

const char* NameOf(const Command& c) { return c.action ? c.action : c.handler; }

TEST_F(Handlers, EachCommandMakesExactlyOneCallOnTheBrowserEveryTimeItRuns)
{
    for (const auto& c : Everything()) {
        SCOPED_TRACE(NameOf(c));
        for (int run = 0; run < 2; ++run) {  // a second run asks again: nothing is compared with the page on show
            FakeBrowser::Calls().clear();
            if (c.action)
                RunAction(c.action);
            else
                RunHandler(c.handler);
            EXPECT_EQ(FakeBrowser::Calls(), std::vector<std::string>{c.call});
        }
    }
}

TEST_F(Handlers, WebAddressesReachTheBrowserCharacterForCharacter)
{
    // The query separators stay bare, the letter case as written, and a bare host has nothing behind it.
    for (const auto& c : WebPages()) {
        SCOPED_TRACE(NameOf(c));
        const std::string address = c.call.substr(std::string("LoadUri ").size());
        EXPECT_EQ(address.rfind("http://", 0), 0u);
        EXPECT_EQ(address.find("&amp;"), std::string::npos);
        EXPECT_EQ(address.find('%'), std::string::npos);
        EXPECT_EQ(address.find(' '), std::string::npos);
        EXPECT_NE(address.back(), '/');
    }
    // The ten handlers lead to nine addresses: "Nápověda" and the help button share one.
    std::set<std::string> distinct;
    for (const auto& c : WebPages())
        distinct.insert(c.call);
    EXPECT_EQ(distinct.size(), 9u);
    // The host values themselves are bare host names (the build refuses anything else).
    for (const char* host : {HelpShopHost, MakerHomeHost, TipsHost, ProductOnlineHost, OrvessaHost}) {
        EXPECT_STRNE(host, "");
        EXPECT_EQ(std::string(host).find_first_of("/ :?#"), std::string::npos) << host;
    }
}

TEST_F(Handlers, TheOfflineCommandFlipsItsCheckedStateAndWritesItEachRun)
{
    int changes = 0;
    Form1->Action2->SignalChanged().connect([&] { ++changes; });
    EXPECT_FALSE(Form1->Action2->Checked()) << "no checked state is stored";
    const bool expected[] = {true, false, true, false};
    for (bool offline : expected) {
        FakeBrowser::Calls().clear();
        RunAction("Action2");
        EXPECT_EQ(Form1->Action2->Checked(), offline);
        EXPECT_EQ(FakeBrowser::Calls(), std::vector<std::string>{std::string("SetOffline ") + (offline ? "1" : "0")});
    }
    EXPECT_EQ(changes, 4) << "whatever shows the command learns of each change";
}

TEST_F(Handlers, ARefusedOfflineWriteLeavesTheCommandShowingTheBrowsersState)
{
    test::RecordBoxes record;
    RunAction("Action2");  // on
    FakeBrowser::Calls().clear();
    FakeBrowser::FailNext("Offline refused");
    RunAction("Action2");  // the browser stays off-line
    ASSERT_EQ(record.boxes.size(), 1u);
    EXPECT_EQ(record.boxes[0].text, "Offline refused.");
    EXPECT_TRUE(Form1->Action2->Checked());
    RunAction("Action2");
    EXPECT_FALSE(Form1->Action2->Checked());
    EXPECT_EQ(FakeBrowser::Calls(), (std::vector<std::string>{"SetOffline 0", "SetOffline 0"}));
    EXPECT_EQ(record.boxes.size(), 1u);
}

TEST_F(Handlers, ARefusedRequestShowsTheErrorBoxOnceAndTheSameCommandWorksAgainAtOnce)
{
    test::RecordBoxes record;
    for (const auto& c : Everything()) {
        SCOPED_TRACE(NameOf(c));
        record.boxes.clear();
        FakeBrowser::Calls().clear();
        FakeBrowser::FailNext("Požadavek odmítnut");
        for (int run = 0; run < 2; ++run) {
            if (c.action)
                RunAction(c.action);
            else
                RunHandler(c.handler);
        }
        ASSERT_EQ(record.boxes.size(), 1u);
        EXPECT_EQ(record.boxes[0].title, "Tavrinex 2.1");
        EXPECT_EQ(record.boxes[0].text, "Požadavek odmítnut.");
        EXPECT_EQ(FakeBrowser::Calls(), (std::vector<std::string>{c.call, c.call}))
            << "the failed request, then the same request again";
        if (c.action) {
            EXPECT_TRUE(dynamic_cast<platform::Action*>(form->FindComponent(c.action))->Enabled());
        }
    }
}

} // namespace
