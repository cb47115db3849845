// Back, forward, refresh and stop in the real engine, against a web server on this machine.
#include "support/RecordingServer.h"

#include "BrowserCommandsWindow.h"

namespace {

using test::LoadWatch;

// Runs the real window against a local recording server that serves two pages with distinct
// titles.
class BrowserCommands : public test::RealWindow {
protected:
    // The base setup leaves the window shown on the engine's error page; the two pages are then
    // registered so each load can be told apart by its title.
    void SetUp() override
    {
        RealWindow::SetUp();
        server.Serve("/one", "<html><head><title>one</title></head><body>one</body></html>");
        server.Serve("/two", "<html><head><title>two</title></head><body>two</body></html>");
    }
    // Evaluate returns "timeout" or an "error: " text when the script fails, so a failed read
    // shows up in the comparison.
    std::string Title() { return test::Evaluate(View(), "document.title"); }

    test::RecordingServer server;
};

TEST_F(BrowserCommands, BackForwardAndRefreshTakeEffect)
{
    // No message box may appear at any point during the test.
    test::RecordBoxes record;
    ASSERT_TRUE(Open(server.Url("/one"))) << lastError;
    ASSERT_TRUE(Open(server.Url("/two"))) << lastError;

    struct Step {
        platform::Action* command;
        const char* uri;
        const char* title;
    };
    // After opening /one and then /two, back lands on one, forward on two, and back on one again,
    // with both the URI and the title checked each time.
    const Step steps[] = {
        {Form1->Action6, "/one", "one"},  // "Zpět"
        {Form1->Vpred, "/two", "two"},    // "Vpřed"
        {Form1->Action6, "/one", "one"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.command->Caption());
        LoadWatch watch(View());
        ASSERT_TRUE(RunAndWait(s.command, watch));
        EXPECT_FALSE(watch.failed) << watch.error;
        EXPECT_EQ(Uri(), server.Url(s.uri));
        EXPECT_EQ(Title(), s.title);
    }

    // "Aktualizovat" loads the page on show again from the server.
    const int before = server.CountOf("/one");
    LoadWatch watch(View());
    ASSERT_TRUE(RunAndWait(Form1->akzualizovat, watch));
    EXPECT_FALSE(watch.failed) << watch.error;
    EXPECT_EQ(server.CountOf("/one"), before + 1);
    EXPECT_EQ(Uri(), server.Url("/one"));
    EXPECT_TRUE(record.boxes.empty());
}

TEST_F(BrowserCommands, StopEndsALoadInProgress)
{
    // The held /slow request keeps the load in progress until Stop ends it.
    server.Hold("/slow");
    ASSERT_TRUE(Open(server.Url("/one"))) << lastError;
    LoadWatch watch(View());
    form->WebBrowser1->Navigate(server.Url("/slow"));
    ASSERT_TRUE(test::PumpUntil([&] { return server.CountOf("/slow") == 1; }));
    EXPECT_TRUE(webkit_web_view_is_loading(View()));

    EXPECT_TRUE(Form1->stop->Run());  // "Stop"
    // A stopped load ends as failed with the cancelled network error, while the page already on
    // show stays.
    ASSERT_TRUE(test::PumpUntil([&] { return watch.failed; }, 5000)) << "the load went on";
    EXPECT_TRUE(watch.cancelled) << watch.error;
    EXPECT_TRUE(test::PumpUntil([&] { return !webkit_web_view_is_loading(View()); }, 5000));
    EXPECT_EQ(Title(), "one") << "the page on show stays";
}

TEST_F(BrowserCommands, AtTheEndsOfTheHistoryAndWithNothingLoadingTheCommandsPassQuietly)
{
    test::RecordBoxes record;
    ASSERT_TRUE(Open(server.Url("/one"))) << lastError;
    // Neither command may send a request: forward at the end of the history and stop with nothing
    // loading, with forward run twice.
    const int requests = static_cast<int>(server.Requests().size());
    for (auto* command : {Form1->Vpred, Form1->stop, Form1->Vpred}) {
        SCOPED_TRACE(command->Caption());
        EXPECT_TRUE(command->Run()) << "never disabled";
        test::Pump(300);
        EXPECT_EQ(Uri(), server.Url("/one"));
    }
    EXPECT_EQ(static_cast<int>(server.Requests().size()), requests);
    EXPECT_EQ(Title(), "one");
    EXPECT_TRUE(record.boxes.empty());
}

} // namespace
