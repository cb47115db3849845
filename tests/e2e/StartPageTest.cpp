// The main window with the real WebKitGTK engine: the installed page set really loads, from a
// directory whose name means something in an address, and from a web server on this machine.
#include "support/GuiTest.h"

#include "ProgramPath.h"
#include "WebBrowser.h"
#include "tavrinex/Unit1.h"

#include <giomm/socketclient.h>
#include <glibmm/spawn.h>
#include <gtkmm/widget.h>
#include <webkit/webkit.h>

#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// What the view reports about its loads.
class LoadWatch {
public:
    // Connects both handlers with this object as their data, so the public flags fill in while the
    // caller pumps the main loop.
    explicit LoadWatch(WebKitWebView* view) : view_(view)
    {
        changed_ = g_signal_connect(view, "load-changed", G_CALLBACK(&LoadWatch::OnChanged), this);
        failed_ = g_signal_connect(view, "load-failed", G_CALLBACK(&LoadWatch::OnFailed), this);
    }
    // Disconnects both handlers, because the view outlives each watch and a later signal would
    // otherwise write into a destroyed object.
    ~LoadWatch()
    {
        g_signal_handler_disconnect(view_, changed_);
        g_signal_handler_disconnect(view_, failed_);
    }

    // Set once the view reports WEBKIT_LOAD_FINISHED and never cleared, so one watch serves one
    // load and each new load needs a new watch.
    bool finished = false;
    bool failed = false;
    std::string failedUri, error;

private:
    static void OnChanged(WebKitWebView*, WebKitLoadEvent event, LoadWatch* self)
    {
        if (event == WEBKIT_LOAD_FINISHED)
            self->finished = true;
    }
    // Records the failing address and message. The tests expect a finished report to follow a
    // failure, so waiting on finished also covers a failed load.
    static gboolean OnFailed(WebKitWebView*, WebKitLoadEvent, char* uri, GError* error, LoadWatch* self)
    {
        self->failed = true;
        self->failedUri = uri;
        // The GError may be null, and the message is then left empty.
        self->error = error ? error->message : "";
        return FALSE;  // the engine goes on to show its own error page
    }

    WebKitWebView* view_;
    gulong changed_ = 0, failed_ = 0;
};

// Runs a script in the page and returns its result as text.
std::string Evaluate(WebKitWebView* view, const char* script)
{
    // Lives on this stack frame; the completion callback writes into it through the user-data
    // pointer while PumpUntil runs the loop.
    struct Result {
        bool done = false;
        std::string text;
    } result;
    // Length -1 reads the script up to its terminating NUL. The nulls that follow pass no world
    // name, source address or cancellable.
    webkit_web_view_evaluate_javascript(
        view, script, -1, nullptr, nullptr, nullptr,
        [](GObject* source, GAsyncResult* res, gpointer data) {
            auto* r = static_cast<Result*>(data);
            GError* error = nullptr;
            JSCValue* value = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(source), res, &error);
            if (value) {
                // jsc_value_to_string gives the value in its JavaScript text form, so a boolean
                // comes back as "true" or "false", which is what the checks compare.
                char* s = jsc_value_to_string(value);
                r->text = s;
                g_free(s);
                g_object_unref(value);
            } else {
                // A failing script yields text starting with "error: " instead of empty text, so a
                // comparison fails with the reason shown.
                r->text = std::string("error: ") + (error ? error->message : "?");
                g_clear_error(&error);
            }
            r->done = true;
        },
        &result);
    // Gives "timeout" if the callback has not run in time; no check expects that text, so the
    // comparison fails.
    if (!test::PumpUntil([&] { return result.done; }, 10000))
        return "timeout";
    return result.text;
}

// Installs the programs once, into a directory whose name holds a blank, a number sign and Czech letters.
class StartPage : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The process id keeps concurrent runs from sharing one install directory.
        // TearDownTestSuite removes this root with everything under it.
        root = fs::temp_directory_path() / ("tavrinex-e2e-" + std::to_string(::getpid()));
        // A '#' starts a fragment in an address unless it is percent-encoded, so loading from this
        // directory tests the encoding.
        prefix = root / "Moje programy #1 čeština";
        std::string out;
        // Installs from the parent of TAVRINEX_BUILD_DIR. Status and output are kept so that each
        // test, not the suite set-up, reports a failed install.
        const fs::path build = fs::path(TAVRINEX_BUILD_DIR).parent_path();
        installStatus =
            test::RunProcess({"cmake", "--install", build.string(), "--prefix", prefix.string()}, {}, &out, 120);
        installOutput = out;
    }
    static void TearDownTestSuite() { fs::remove_all(root); }

    // Every test stops here with the install log when cmake --install did not return 0. The -1
    // default also fails if set-up never ran.
    void SetUp() override { ASSERT_EQ(installStatus, 0) << installOutput; }
    void TearDown() override
    {
        // Drops the window before clearing the global Form1 that BuildForm filled, then runs the
        // loop briefly so teardown work ends before the next test.
        form.reset();
        Form1 = nullptr;
        test::Pump(20);
    }

    // Builds the window as the program does, with the real engine, and shows it.
    WebKitWebView* BuildAndShow()
    {
        form = platform::Application::BuildForm<TForm1>(Form1);
        test::App().GtkApp()->add_window(form->Window());
        form->Show();
        // The browser's GTK widget is the WebKitWebView itself, so its gobj() is cast directly.
        return WEBKIT_WEB_VIEW(Form1->WebBrowser1->Widget().gobj());
    }

    // For example, InstalledPage("index.html") is prefix/lib/tavrinex/index.html.
    static fs::path InstalledPage(const char* page) { return prefix / "lib" / "tavrinex" / page; }

    static inline fs::path root, prefix;
    static inline int installStatus = -1;
    static inline std::string installOutput;
    std::unique_ptr<TForm1> form;
};

TEST_F(StartPage, AMissingStartPageLeavesTheEngineItsOwnErrorPageAndUsNoMessage)
{
    // The test program's own directory holds no page set.
    const std::string missing = platform::ProgramDirectory(platform::ProgramFilePath()) + "index.html";
    // If a page set sat beside the test binary, the load would succeed and the failure checks
    // below would prove nothing.
    ASSERT_FALSE(fs::exists(missing));

    test::RecordBoxes record;
    WebKitWebView* view = nullptr;
    {
        // Builds without showing, so the watch can be attached before the start-up load is issued.
        form = platform::Application::BuildForm<TForm1>(Form1);
        view = WEBKIT_WEB_VIEW(Form1->WebBrowser1->Widget().gobj());
    }
    LoadWatch watch(view);  // the load only starts once the loop runs
    test::App().GtkApp()->add_window(form->Window());
    form->Show();
    // The failure comes first and a finished report follows; waiting for both means the load has
    // wholly ended before boxes and window state are checked.
    ASSERT_TRUE(test::PumpUntil([&] { return watch.failed; }, 20000));
    EXPECT_EQ(watch.failedUri, platform::TargetToUri(missing));
    ASSERT_TRUE(test::PumpUntil([&] { return watch.finished; }, 20000));
    // Gives any message box raised after the failure time to appear.
    test::Pump(200);
    // Google Test builds the message only when the check fails, so front() is read only on a list
    // that has an entry.
    EXPECT_TRUE(record.boxes.empty()) << record.boxes.front().text;
    EXPECT_TRUE(form->Window().get_visible());
    EXPECT_TRUE(form->Window().is_maximized());
}

TEST_F(StartPage, TheInstalledStartPageLoadsWithItsPicturesAndStyles)
{
    WebKitWebView* view = BuildAndShow();
    // Lets the window's own start-up load begin before the watch is attached, so the watch follows
    // the navigation below.
    test::Pump(100);
    LoadWatch watch(view);
    const std::string page = InstalledPage("index.html").string();
    test::RecordBoxes record;
    Form1->WebBrowser1->Navigate(page);
    ASSERT_TRUE(test::PumpUntil([&] { return watch.finished; }, 30000));
    EXPECT_FALSE(watch.failed) << watch.error;
    EXPECT_TRUE(record.boxes.empty());

    EXPECT_EQ(webkit_web_view_get_uri(view), platform::TargetToUri(page));
    EXPECT_EQ(Evaluate(view, "document.body.id"), "tavrinex-start");
    // Percent-decoding the path must give back the install path exactly, with the blank, '#' and
    // Czech letters.
    EXPECT_EQ(Evaluate(view, "decodeURIComponent(location.pathname)"), page);
    // Pictures and the style sheet come from the same directory, by relative links.
    EXPECT_EQ(Evaluate(view, "document.images.length > 0 && "
                             "Array.from(document.images).every(i => i.complete && i.naturalWidth > 0)"),
              "true");
    // A zero top margin shows the style sheet applied, since a browser's default body margin is
    // 8px.
    EXPECT_EQ(Evaluate(view, "getComputedStyle(document.body).marginTop"), "0px");
}

// python3's own small web server, serving a directory on 127.0.0.1 for the life of the object.
class LocalServer {
public:
    explicit LocalServer(const fs::path& directory)
    {
        port_ = FreePort();
        // The search path finds python3, and output goes to /dev/null. DO_NOT_REAP_CHILD leaves
        // the child for the destructor's waitpid.
        Glib::spawn_async("", {"python3", "-m", "http.server", std::to_string(port_), "--bind", "127.0.0.1",
                               "--directory", directory.string()},
                          Glib::SpawnFlags::SEARCH_PATH | Glib::SpawnFlags::DO_NOT_REAP_CHILD |
                              Glib::SpawnFlags::STDOUT_TO_DEV_NULL | Glib::SpawnFlags::STDERR_TO_DEV_NULL,
                          {}, &pid_);
        auto client = Gio::SocketClient::create();
        // Connecting fails until python3 listens. PumpUntil retries until a connection succeeds or
        // time runs out, and Ready() reports the outcome.
        ready_ = test::PumpUntil([&] {
            try {
                client->connect_to_host("127.0.0.1", port_);
                return true;
            } catch (const Glib::Error&) {
                return false;
            }
        }, 10000);
    }
    // SIGTERM ends the server, waitpid collects the child GLib was told not to reap, and
    // spawn_close_pid releases the handle.
    ~LocalServer()
    {
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
        Glib::spawn_close_pid(pid_);
    }
    bool Ready() const { return ready_; }
    std::string Url(const char* path) const { return "http://127.0.0.1:" + std::to_string(port_) + "/" + path; }

private:
    // Binds a loopback socket to port 0, which the kernel replaces with a free port. It reads that
    // port back and closes the socket so the server can bind it.
    static int FreePort()
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t len = sizeof a;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
        ::close(fd);
        // The port comes back in network byte order.
        return ntohs(a.sin_port);
    }

    int port_ = 0;
    Glib::Pid pid_ = 0;
    bool ready_ = false;
};

TEST_F(StartPage, PagesLoadFromAWebServerOnThisMachine)
{
    LocalServer server(prefix / "lib" / "tavrinex");
    // Without a listening server, every navigation below would fail, so the test stops here.
    ASSERT_TRUE(server.Ready());
    WebKitWebView* view = BuildAndShow();
    test::Pump(100);

    struct Case {
        const char* page;
        const char* bodyId;
    };
    const Case cases[] = {
        {"index.html", "tavrinex-start"},
        {"doporucit.html", "tavrinex-doporucit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        // A new watch per page, since finished is never reset; it disconnects at the end of the
        // iteration.
        LoadWatch watch(view);
        Form1->WebBrowser1->Navigate(server.Url(c.page));
        ASSERT_TRUE(test::PumpUntil([&] { return watch.finished; }, 30000));
        EXPECT_FALSE(watch.failed) << watch.error;
        EXPECT_EQ(webkit_web_view_get_uri(view), server.Url(c.page));
        EXPECT_EQ(Evaluate(view, "document.body.id"), c.bodyId);
    }
    // Runs on the last page loaded, doporucit.html.
    EXPECT_EQ(Evaluate(view, "document.images.length > 0 && "
                             "Array.from(document.images).every(i => i.complete && i.naturalWidth > 0)"),
              "true");
}

} // namespace
