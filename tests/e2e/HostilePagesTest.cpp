// What a hostile page from a web server on this machine can do to the user and the window: downloads,
// a page that holds the browser, a web process that dies, new windows.
#include "support/RecordingServer.h"

#include "Opener.h"

#include <gtkmm/filechooserdialog.h>
#include <gtkmm/label.h>
#include <gtk/gtkunixprint.h>

#include <csignal>
#include <iterator>
#include <map>
#include <sstream>
#include <dirent.h>

#include "BrowserCommandsWindow.h"

namespace {

using test::LoadWatch;
namespace fs = std::filesystem;

// A page whose whole area is one link, so that a click anywhere on it follows the link.
std::string LinkPage(const std::string& attributes)
{
    return "<html><body style='margin:0'><a " + attributes +
           " style='display:block;width:100vw;height:100vh;font-size:80px'>link</a></body></html>";
}

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Takes away a file a failing run may leave behind, unless it was there before.
class RemoveIfNew {
public:
    explicit RemoveIfNew(fs::path path) : path_(std::move(path)), existed_(fs::exists(path_)) {}
    ~RemoveIfNew()
    {
        if (!existed_)
            fs::remove(path_);
    }

private:
    fs::path path_;
    bool existed_;
};

// The web processes this test program started (they run inside the engine's sandbox).
std::vector<pid_t> WebProcesses()
{
    std::map<pid_t, pid_t> parent;
    std::map<pid_t, std::string> name;
    if (DIR* d = opendir("/proc")) {
        while (dirent* e = readdir(d)) {
            const pid_t pid = std::atoi(e->d_name);
            if (pid <= 0)
                continue;
            std::ifstream stat("/proc/" + std::string(e->d_name) + "/stat");
            std::string line;
            std::getline(stat, line);
            const auto open = line.find('('), close = line.rfind(')');
            if (open == std::string::npos || close == std::string::npos)
                continue;
            name[pid] = line.substr(open + 1, close - open - 1);
            std::istringstream rest(line.substr(close + 2));
            std::string state;
            pid_t ppid = 0;
            rest >> state >> ppid;
            parent[pid] = ppid;
        }
        closedir(d);
    }
    std::vector<pid_t> found;
    for (const auto& [pid, comm] : name) {
        if (comm.rfind("WebKitWebProces", 0) != 0)
            continue;
        for (pid_t p = parent[pid]; p > 1; p = parent[p])
            if (p == ::getpid()) {
                found.push_back(pid);
                break;
            }
    }
    return found;
}

class HostilePages : public test::RealWindow {
protected:
    void SetUp() override
    {
        RealWindow::SetUp();
        server.Serve("/one", "<html><head><title>one</title></head><body>one</body></html>");
        server.Serve("/two", "<html><head><title>two</title></head><body>two</body></html>");
        previousOpener = platform::SetOpener([this](const std::string& a) { opened.push_back(a); });
        auto count = +[](WebKitWebView*, WebKitScriptDialog*, int* n) {
            ++*n;
            return FALSE;
        };
        dialogSeen = g_signal_connect(View(), "script-dialog", G_CALLBACK(count), &dialogs);
    }
    void TearDown() override
    {
        for (auto* w : SaveDialogs())
            w->hide();
        g_signal_handler_disconnect(View(), dialogSeen);
        platform::SetOpener(previousOpener);
        RealWindow::TearDown();
    }

    std::string Title() { return test::Evaluate(View(), "document.title"); }
    // Asks for a page and waits until it is on show, whatever the page before it did.
    bool Arrive(const std::string& uri)
    {
        form->WebBrowser1->Navigate(uri);
        return test::PumpUntil(
            [&] { return Uri() == uri && !webkit_web_view_is_loading(View()) && !NoticeShown(); }, 15000);
    }

    // A real click of the left button in the middle of the page area.
    void ClickPage()
    {
        auto& w = form->WebBrowser1->Widget();
        graphene_rect_t b;
        ASSERT_TRUE(gtk_widget_compute_bounds(w.gobj(), GTK_WIDGET(w.get_native()->gobj()), &b));
        double sx = 0, sy = 0;
        gtk_native_get_surface_transform(w.get_native()->gobj(), &sx, &sy);
        Display* x = gdk_x11_display_get_xdisplay(w.get_display()->gobj());
        int rx = 0, ry = 0;
        Window child;
        XTranslateCoordinates(x, gdk_x11_surface_get_xid(w.get_native()->get_surface()->gobj()), DefaultRootWindow(x),
                              0, 0, &rx, &ry, &child);
        const int cx = rx + static_cast<int>(sx + b.origin.x + b.size.width / 2);
        const int cy = ry + static_cast<int>(sy + b.origin.y + b.size.height / 2);
        ASSERT_EQ(test::RunProcess({"xdotool", "mousemove", std::to_string(cx), std::to_string(cy), "click", "1"}), 0);
    }

    static std::vector<Gtk::FileChooserDialog*> SaveDialogs()
    {
        std::vector<Gtk::FileChooserDialog*> found;
        for (auto* w : Gtk::Window::list_toplevels())
            if (auto* d = dynamic_cast<Gtk::FileChooserDialog*>(w); d && d->get_visible())
                found.push_back(d);
        return found;
    }
    // Whether the page area says the page stopped.
    bool NoticeShown()
    {
        auto* host = form->WebBrowser1->Widget().get_parent();
        return host && test::FindWidget(*host, [](Gtk::Widget& w) {
                   auto* l = dynamic_cast<Gtk::Label*>(&w);
                   return l && l->get_mapped() && std::string(l->get_text()).find("stopped") != std::string::npos;
               });
    }
    // Where the engine would have put a download on its own.
    static fs::path DefaultDownloadFolder()
    {
        const char* d = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD);
        return d ? d : g_get_home_dir();
    }

    test::RecordingServer server;
    std::vector<std::string> opened;
    platform::OpenerFn previousOpener;
    int dialogs = 0;
    gulong dialogSeen = 0;
};

// A page that clicks its own download link, or is sent to a download, by script: nothing is saved,
// nothing asked, wherever the engine would have put the file.
TEST_F(HostilePages, ADownloadThatAScriptStartsIsRefused)
{
    const std::string name = "evil-" + std::to_string(::getpid()) + ".sh";
    const fs::path target = DefaultDownloadFolder() / name;
    server.Serve("/evil.sh", "#!/bin/sh\necho owned\n", "application/x-sh");
    server.Serve("/attach", "payload", "application/octet-stream",
                 "Content-Disposition: attachment; filename=\"" + name + "\"\r\n");
    struct Case {
        const char* what;
        std::string page;
        const char* fetched;
    };
    const Case cases[] = {
        {"a download link clicked by script",
         "<a id=a download='" + name + "' href='/evil.sh'>x</a><script>document.getElementById('a').click()</script>",
         "/evil.sh"},
        {"sent to an attachment by script", "<script>location.href='/attach'</script>", "/attach"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = std::string("/page-") + c.fetched;
        server.Serve(path, "<html><body>" + c.page + "</body></html>");
        form->WebBrowser1->Navigate(server.Url(path));
        ASSERT_TRUE(test::PumpUntil([&] { return server.CountOf(c.fetched) > 0; }, 15000)) << "the page never asked";
        test::Pump(1000);
        EXPECT_TRUE(SaveDialogs().empty());
        EXPECT_FALSE(fs::exists(target)) << target;
        fs::remove(target);
    }
}

// A download the user's click starts asks where to save it; the name the server suggests is cut to a
// plain file name; nothing is written while the dialog shows, and Cancel writes nothing.
TEST_F(HostilePages, AClickedDownloadAsksWhereToSaveAndCancelWritesNothing)
{
    server.Serve("/attach", "payload", "application/octet-stream",
                 "Content-Disposition: attachment; filename=\"../../.bashrc\"\r\n");
    server.Serve("/evil.sh", "#!/bin/sh\necho owned\n", "application/x-sh");
    struct Case {
        const char* what;
        std::string link;
    };
    const Case cases[] = {
        {"a link to an attachment", "href='/attach'"},
        {"a download link", "download='../.bashrc' href='/evil.sh'"},
    };
    const fs::path home = DefaultDownloadFolder();
    const bool hadBashrc = fs::exists(home / "bashrc");
    RemoveIfNew tidy(home / "bashrc");
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = "/page" + std::to_string(++n);
        server.Serve(path, LinkPage(c.link));
        ASSERT_TRUE(Open(server.Url(path))) << lastError;

        ClickPage();
        ASSERT_TRUE(test::PumpUntil([&] { return !SaveDialogs().empty(); }, 15000)) << "no save dialog";
        auto* dialog = SaveDialogs().front();
        EXPECT_TRUE(dialog->get_modal());
        EXPECT_EQ(dialog->get_transient_for(), &form->Window());
        EXPECT_EQ(dialog->get_current_name(), "bashrc");
        test::Pump(500);
        EXPECT_EQ(fs::exists(home / "bashrc"), hadBashrc) << "written before the user chose";

        ASSERT_EQ(test::RunProcess({"xdotool", "key", "Escape"}), 0);
        ASSERT_TRUE(test::PumpUntil([&] { return SaveDialogs().empty(); }));
        test::Pump(500);
        EXPECT_EQ(fs::exists(home / "bashrc"), hadBashrc);
        for (const auto& entry : fs::directory_iterator(dir))
            ADD_FAILURE() << "written: " << entry.path();
    }
}

// Saving into a folder the user picks: a new file is written once the user confirms; an existing one
// is replaced only after the dialog has asked, and is left as it was until then.
TEST_F(HostilePages, ASaveWritesOnlyWhereTheUserConfirmsAndAsksBeforeReplacing)
{
    server.Serve("/data.txt", "from the page", "application/octet-stream",
                 "Content-Disposition: attachment; filename=\"data.txt\"\r\n");
    server.Serve("/page", LinkPage("href='/data.txt'"));
    ASSERT_TRUE(Open(server.Url("/page"))) << lastError;
    // Where the engine would have written it unasked.
    const fs::path unasked = DefaultDownloadFolder() / "data.txt";
    RemoveIfNew tidy(unasked);

    for (const bool existing : {false, true}) {
        SCOPED_TRACE(existing ? "over an existing file" : "a new file");
        const fs::path file = dir / "data.txt";
        if (existing)
            std::ofstream(file) << "mine";
        ClickPage();
        ASSERT_TRUE(test::PumpUntil([&] { return !SaveDialogs().empty(); }, 15000)) << "no save dialog";
        auto* dialog = SaveDialogs().front();
        dialog->set_current_folder(Gio::File::create_for_path(dir.string()));
        test::Pump(300);
        ASSERT_EQ(test::RunProcess({"xdotool", "key", "Return"}), 0);
        if (existing) {
            // The chooser asks first; the file stays as it was until the user agrees.
            Gtk::Button* replace = nullptr;
            ASSERT_TRUE(test::PumpUntil([&] {
                for (auto* w : Gtk::Window::list_toplevels())
                    if (w->get_visible() && (replace = test::FindButton(*w, "Replace")))
                        return true;
                return false;
            })) << "no question before replacing";
            EXPECT_EQ(ReadFile(file), "mine");
            replace->activate();
        }
        ASSERT_TRUE(test::PumpUntil([&] { return ReadFile(file) == "from the page"; }, 15000)) << ReadFile(file);
        ASSERT_TRUE(test::PumpUntil([&] { return SaveDialogs().empty(); }));
        fs::remove(file);
    }
}

// Pages that hold the engine: every command still takes effect, and quickly.
TEST_F(HostilePages, ACommandTakesEffectWhateverThePageDoes)
{
    struct Case {
        const char* what;
        const char* script;  // runs once the page has loaded
        bool dialog;         // shows a dialog of the page
    };
    const Case cases[] = {
        {"a script loop", "while (true) {}", false},
        {"alert after alert", "for (;;) alert('again')", true},
        {"one alert", "alert('hello')", true},
        {"one confirm", "confirm('sure?')", true},
        {"one prompt", "prompt('name?')", true},
        {"print", "window.print()", false},
    };
    auto printDialogs = [] {
        int n = 0;
        for (auto* w : Gtk::Window::list_toplevels())
            n += w->get_visible() && GTK_IS_PRINT_UNIX_DIALOG(w->gobj());
        return n;
    };
    int n = 0;
    ASSERT_TRUE(Open(server.Url("/one"))) << lastError;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = "/hold" + std::to_string(++n);
        server.Serve(path, std::string("<html><head><title>held</title></head><body><script>setTimeout(() => {") +
                               c.script + "}, 50)</script></body></html>");
        const int before = dialogs;
        ASSERT_TRUE(Arrive(server.Url(path)));
        const bool printing = std::string(c.script) == "window.print()";
        if (c.dialog)
            ASSERT_TRUE(test::PumpUntil([&] { return dialogs > before; })) << "the page showed no dialog";
        else if (printing)
            ASSERT_TRUE(test::PumpUntil([&] { return printDialogs() == 1; }, 10000)) << "no print dialog";
        else
            test::Pump(500);

        LoadWatch watch(View());
        EXPECT_TRUE(Form1->Action6->Run());  // "Zpět": the page before
        ASSERT_TRUE(test::PumpUntil([&] { return Uri() == server.Url("/one") && watch.finished; }, 15000))
            << "still on " << Uri();
        EXPECT_EQ(Title(), "one");
        EXPECT_EQ(printDialogs(), 0) << "the page's dialog went with it";
    }
}

TEST_F(HostilePages, EveryCommandEndsAScriptLoop)
{
    server.Serve("/loop", "<html><body><script>setTimeout(() => { while (true) {} }, 50)</script></body></html>");
    ASSERT_TRUE(Open(server.Url("/one"))) << lastError;
    ASSERT_TRUE(Open(server.Url("/two"))) << lastError;
    struct Case {
        const char* what;
        std::function<void()> command;
        std::string uri;  // where the browser ends; empty: nothing shows but the notice
    };
    const Case cases[] = {
        {"navigate", [&] { form->WebBrowser1->Navigate(server.Url("/two")); }, server.Url("/two")},
        {"back", [&] { Form1->Action6->Run(); }, server.Url("/two")},
        {"refresh", [&] { Form1->akzualizovat->Run(); }, server.Url("/loop")},
        {"stop", [&] { Form1->stop->Run(); }, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Arrive(server.Url("/loop")));
        test::Pump(300);
        const int loads = server.CountOf("/loop");
        LoadWatch watch(View());
        c.command();
        if (c.uri.empty()) {
            ASSERT_TRUE(test::PumpUntil([&] { return NoticeShown(); }, 15000));
            continue;
        }
        ASSERT_TRUE(test::PumpUntil([&] { return Uri() == c.uri && watch.finished; }, 15000)) << Uri();
        if (c.uri == server.Url("/loop"))
            EXPECT_EQ(server.CountOf("/loop"), loads + 1);
        else
            EXPECT_EQ(Title(), "two");
    }
}

// A web process that dies: the page area says so at once; the next command brings a page in a fresh
// one, and the history is still there.
TEST_F(HostilePages, ACrashedPageSaysSoAndTheNextCommandLoadsAgain)
{
    ASSERT_TRUE(Open(server.Url("/one"))) << lastError;
    ASSERT_TRUE(Open(server.Url("/two"))) << lastError;
    auto crash = [&] {
        gulong seen = 0;
        bool terminated = false;
        auto note = +[](WebKitWebView*, WebKitWebProcessTerminationReason, bool* t) { *t = true; };
        seen = g_signal_connect(View(), "web-process-terminated", G_CALLBACK(note), &terminated);
        const auto pids = WebProcesses();
        ASSERT_FALSE(pids.empty());
        for (pid_t pid : pids)
            ::kill(pid, SIGKILL);
        ASSERT_TRUE(test::PumpUntil([&] { return terminated; }, 10000));
        g_signal_handler_disconnect(View(), seen);
        EXPECT_TRUE(test::PumpUntil([&] { return NoticeShown(); }, 1000)) << "no notice of the stopped page";
    };
    crash();
    {
        LoadWatch watch(View());
        EXPECT_TRUE(Form1->akzualizovat->Run());
        ASSERT_TRUE(test::PumpUntil([&] { return watch.finished; }, 15000));
        EXPECT_EQ(Uri(), server.Url("/two"));
        EXPECT_EQ(Title(), "two");
        EXPECT_FALSE(NoticeShown());
    }
    crash();
    LoadWatch watch(View());
    EXPECT_TRUE(Form1->Action6->Run());
    ASSERT_TRUE(test::PumpUntil([&] { return watch.finished; }, 15000));
    EXPECT_EQ(Uri(), server.Url("/one")) << "the history survived";
    EXPECT_EQ(Title(), "one");
}

// A new window that the user's click asks for opens its address in the desktop's browser; a script's
// own popup, and a local file, open nothing.
TEST_F(HostilePages, ANewWindowFromAClickGoesToTheDesktopBrowser)
{
    const std::string away = server.Url("/away?x=1&y=2");
    struct Case {
        const char* what;
        std::string page;
        std::vector<std::string> opened;
    };
    const Case cases[] = {
        {"a link to a new window", LinkPage("target='_blank' href='" + away + "'"), {away}},
        {"window.open on a click", LinkPage("href='#' onclick=\"window.open('" + away + "'); return false\""), {away}},
        {"an https link", LinkPage("target='_blank' href='https://example.invalid/p'"), {"https://example.invalid/p"}},
        {"a mail link", LinkPage("target='_blank' href='mailto:a@example.invalid'"), {"mailto:a@example.invalid"}},
        {"a local file", LinkPage("target='_blank' href='file:///etc/passwd'"), {}},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = "/new" + std::to_string(++n);
        server.Serve(path, c.page);
        ASSERT_TRUE(Open(server.Url(path))) << lastError;
        opened.clear();
        const auto toplevels = Gtk::Window::list_toplevels().size();
        ClickPage();
        if (!c.opened.empty())
            ASSERT_TRUE(test::PumpUntil([&] { return !opened.empty(); }, 10000)) << "nothing opened";
        else
            test::Pump(1000);
        EXPECT_EQ(opened, c.opened);
        EXPECT_EQ(Uri(), server.Url(path)) << "the page on show stays";
        EXPECT_EQ(Gtk::Window::list_toplevels().size(), toplevels);
    }
    EXPECT_EQ(server.CountOf("/away"), 0) << "the program itself fetched the address";

    // A popup that a script opens on its own.
    server.Serve("/popup", "<html><body><script>window.open('" + away + "')</script></body></html>");
    opened.clear();
    ASSERT_TRUE(Open(server.Url("/popup"))) << lastError;
    test::Pump(1000);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(server.CountOf("/away"), 0);
}

// The engine keeps no cache or site data of its own on disk.
TEST_F(HostilePages, TheEngineWritesNoCacheOfItsOwn)
{
    WebKitNetworkSession* session = webkit_web_view_get_network_session(View());
    EXPECT_TRUE(webkit_network_session_is_ephemeral(session));
    EXPECT_TRUE(webkit_website_data_manager_is_ephemeral(webkit_network_session_get_website_data_manager(session)));
}

} // namespace
