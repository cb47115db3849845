// The off-line command in the real engine: while it is on, the view opens no connection at all (http,
// https, ws or wss, from a web page or from a local one), neither to the page's server nor to a
// listener on 127.0.0.1:9; local pages still open; once it is off again the server is reached as before.
#include "support/RecordingServer.h"

#include "BrowserCommandsWindow.h"

namespace {

class Offline : public test::RealWindow {
protected:
    void SetUp() override
    {
        RealWindow::SetUp();
        server.Serve("/page", "<html><body id=web>web page</body></html>");
        server.Serve("/pic.svg",
                     "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'><rect width='8' height='8'/></svg>",
                     "image/svg+xml");
    }

    // A local page that asks the server for a picture, a ws and a wss connection, and writes what came of it
    // into its title.
    std::string LocalPageUsingTheServer(int n)
    {
        const std::string q = "?n=" + std::to_string(n);
        return WritePage("local" + std::to_string(n) + ".html",
                         "<html><head><meta charset=utf-8></head><body id=local><p>local page</p><img id=pic src='" + server.Url("/pic.svg" + q) +
                             "'><script>"
                             "const results = {};"
                             "function done(k, v) { results[k] = v;"
                             "  if (Object.keys(results).length == 3)"
                             "    document.title = ['img', 'ws', 'wss'].map(k => k + '=' + results[k]).join(' '); }"
                             "pic.onload = () => done('img', 'loaded'); pic.onerror = () => done('img', 'failed');"
                             "for (const [k, u] of [['ws', '" + server.Url("/ws" + q, "ws") + "'], ['wss', '" +
                             server.Url("/wss" + q, "wss") + "']]) {"
                             "  const s = new WebSocket(u);"
                             "  s.onopen = () => done(k, 'open'); s.onerror = () => done(k, 'failed'); }"
                             "</script></body></html>");
    }
    // Opens the local page and waits until it has heard about all three of its requests.
    std::string OpenLocalPage(int n)
    {
        if (!Open(LocalPageUsingTheServer(n)))
            return "not loaded: " + lastError;
        std::string title;
        if (!test::PumpUntil([&] { return !(title = test::Evaluate(View(), "document.title")).empty(); }, 20000))
            return "unfinished: " + test::Evaluate(View(), "JSON.stringify(results)");
        return title;
    }
    void SwitchTo(bool offline)
    {
        ASSERT_TRUE(Form1->Action2->Run());
        ASSERT_EQ(Form1->Action2->Checked(), offline);
    }

    test::RecordingServer server;
};

// A listener on 127.0.0.1:9, where anything that still tried a proxy or the discard port would land.
// Another test program may hold the port for a moment: wait for it.
std::unique_ptr<test::RecordingServer> ListenOnPort9()
{
    std::unique_ptr<test::RecordingServer> listener;
    test::PumpUntil([&] {
        try {
            listener = std::make_unique<test::RecordingServer>(9);
        } catch (const Glib::Error&) {
        }
        return listener != nullptr;
    }, 60000);
    return listener;
}

TEST_F(Offline, OnStopsEveryNetworkLoadOffResumesThem)
{
    auto port9 = ListenOnPort9();
    ASSERT_TRUE(port9) << "127.0.0.1:9 stayed taken";
    test::RecordBoxes record;
    ASSERT_TRUE(Open(server.Url("/page?n=1"))) << lastError;
    ASSERT_EQ(server.CountOf("/page"), 1);

    SwitchTo(true);
    const int connections = server.Connections();
    const auto requests = server.Requests();

    EXPECT_FALSE(Open(server.Url("/page?n=2"))) << "a web page loaded while off-line";
    EXPECT_FALSE(Open(server.Url("/page?n=3", "https")));
    EXPECT_EQ(OpenLocalPage(4), "img=failed ws=failed wss=failed");
    EXPECT_EQ(test::Evaluate(View(), "document.body.id"), "local") << "local pages still open";
    test::Pump(300);
    EXPECT_EQ(server.Connections(), connections) << "the view reached the server while off-line";
    EXPECT_EQ(server.Requests(), requests);
    EXPECT_EQ(port9->Connections(), 0) << "the view went to 127.0.0.1:9 while off-line";

    SwitchTo(false);
    EXPECT_TRUE(Open(server.Url("/page?n=5"))) << lastError;
    EXPECT_EQ(test::Evaluate(View(), "document.body.id"), "web");
    EXPECT_EQ(OpenLocalPage(6), "img=loaded ws=failed wss=failed");  // the server speaks no WebSocket or TLS
    EXPECT_EQ(server.CountOf("/page"), 2);
    EXPECT_EQ(server.CountOf("/pic.svg"), 1);
    EXPECT_EQ(server.CountOf("/ws"), 1);
    EXPECT_TRUE(test::PumpUntil([&] { return server.Connections() >= connections + 3; }))
        << "the wss connection did not reach the server";
    EXPECT_TRUE(record.boxes.empty());
    EXPECT_EQ(port9->Connections(), 0);
}

TEST_F(Offline, OnAgainAfterAPageLoadedItsConnectionIsNotReused)
{
    // The server keeps connections alive: an open connection from before must not carry a request.
    ASSERT_TRUE(Open(server.Url("/page?n=1"))) << lastError;
    SwitchTo(true);
    EXPECT_FALSE(Open(server.Url("/page?n=2")));
    EXPECT_FALSE(Open(server.Url("/pic.svg?n=3")));
    test::LoadWatch watch(View());
    ASSERT_TRUE(RunAndWait(Form1->akzualizovat, watch));
    EXPECT_TRUE(watch.failed);
    EXPECT_EQ(server.Requests(), std::vector<std::string>{"GET /page?n=1"});
    SwitchTo(false);
    EXPECT_TRUE(Open(server.Url("/page?n=4"))) << lastError;
    EXPECT_EQ(server.CountOf("/page"), 2);
}

} // namespace
