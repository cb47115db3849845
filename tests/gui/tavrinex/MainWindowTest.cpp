// The main window as the program builds it, on the test display, with a recording browser engine.
#include "support/FakeBrowser.h"
#include "support/GuiTest.h"

#include "Exceptions.h"
#include "ProgramPath.h"
#include "WebBrowser.h"
#include "tavrinex/Unit1.h"

#include <glibmm/main.h>
#include <gtkmm/image.h>
#include <gtkmm/headerbar.h>
#include <gtkmm/label.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

using test::FakeBrowser;

std::string LoadOf(const char* page)
{
    // Builds the page's path from the program file's directory, never from the working directory,
    // and prefixes the browser record.
    return "LoadUri " + platform::TargetToUri(platform::ProgramDirectory(platform::ProgramFilePath()) + page);
}

class MainWindow : public ::testing::Test {
protected:
    // Build is left out of SetUp, so each test can arrange failures or the working directory
    // before the form exists.
    void SetUp() override { FakeBrowser::Calls().clear(); }
    void TearDown() override
    {
        form.reset();
        Form1 = nullptr;
        test::Pump(20);
    }

    void Build() { form = platform::Application::BuildForm<TForm1>(Form1); }
    // The way the message dispatch runs a handler: through the guard.
    void Run(const char* handler)
    {
        // Looks the handler up by name and calls it with a null sender inside Guard. An exception
        // then becomes a message box instead of leaving the test.
        platform::Guard([&] { form->FindMethod(handler)(nullptr); });
    }
    // As the start-up does: the window joins the application, then shows.
    void ShowAndWaitMaximized()
    {
        // The window joins the application before it is shown, matching the start-up order.
        test::App().GtkApp()->add_window(form->Window());
        form->Show();
        ASSERT_TRUE(test::PumpUntil([&] { return form->Window().is_maximized() && form->Window().get_mapped(); }));
    }

    test::UseFakeBrowser fake;
    std::unique_ptr<TForm1> form;
};

TEST_F(MainWindow, CreationAsksForTheStartPageBesideTheProgramWhateverTheWorkingDirectory)
{
    // A decoy start page in the working directory must not be the one asked for.
    const auto elsewhere = std::filesystem::temp_directory_path() / ("tavrinex-cwd-" + std::to_string(::getpid()));
    std::filesystem::create_directories(elsewhere);
    std::ofstream(elsewhere / "index.html") << "<p>decoy</p>";
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(elsewhere);
    Build();
    std::filesystem::current_path(before);
    std::filesystem::remove_all(elsewhere);

    const auto& calls = FakeBrowser::Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], LoadOf("index.html"));
    EXPECT_EQ(calls[0].rfind("LoadUri file:///", 0), 0u) << calls[0];
    EXPECT_FALSE(form->Window().get_visible()) << "creation shows nothing";
}

TEST_F(MainWindow, OpensMaximisedWithItsCaption)
{
    Build();
    ShowAndWaitMaximized();
    EXPECT_EQ(form->Window().get_title(), "Tavrinex");
    EXPECT_EQ(FakeBrowser::Calls(), std::vector<std::string>{LoadOf("index.html")});
}

TEST_F(MainWindow, RestoredClientAreaIsTheStoredSizeWithTheToolkitsFrameAroundIt)
{
    Build();
    ShowAndWaitMaximized();
    auto& window = form->Window();
    // The client area: the title strip and everything below it.
    auto client = [&] {
        // The client area runs from the title strip's top to the child's bottom, at the child's
        // width. A strip at y 0 and a child at y 40 with height 651 give height 691.
        graphene_rect_t strip{}, rest{};
        EXPECT_TRUE(gtk_widget_compute_bounds(window.get_titlebar()->gobj(), GTK_WIDGET(window.gobj()), &strip));
        EXPECT_TRUE(gtk_widget_compute_bounds(window.get_child()->gobj(), GTK_WIDGET(window.gobj()), &rest));
        return graphene_rect_t{strip.origin, {rest.size.width, rest.origin.y + rest.size.height - strip.origin.y}};
    };
    window.unmaximize();
    // Waits for the unmaximize, with a width under 1600 showing the restored size has arrived,
    // then pumps more so layout settles.
    ASSERT_TRUE(test::PumpUntil([&] { return !window.is_maximized() && client().size.width < 1600; }));
    test::Pump(200);
    const auto area = client();
    EXPECT_EQ(area.size.width, 1279);
    EXPECT_EQ(area.size.height, 691);
    // Whatever frame the toolkit draws lies around it, as wide on every side.
    const int surfaceWidth = window.get_surface()->get_width(), surfaceHeight = window.get_surface()->get_height();
    // An equal, even excess means the same frame on every side. A 1331 by 743 surface gives 52
    // both ways, so 26 on each side.
    EXPECT_EQ(surfaceWidth - 1279, surfaceHeight - 691);
    EXPECT_EQ((surfaceWidth - 1279) % 2, 0);
}

TEST_F(MainWindow, AFailingStartPageIsReportedBeforeTheWindowThatThenOpensAndWorks)
{
    struct Box {
        std::string title, text;
        bool windowVisible;
    };
    std::vector<Box> boxes;
    // Restores the default message box when the scope ends, even if an assertion returns early.
    struct Restore {
        ~Restore() { test::App().SetMessageBox(nullptr); }
    } restore;
    test::App().SetMessageBox([&](const std::string& title, const std::string& text) {
        bool anyVisible = false;
        for (auto* w : Gtk::Window::list_toplevels())
            anyVisible = anyVisible || w->get_visible();
        boxes.push_back({title, text, anyVisible});
    });
    // Makes the next browser request fail; here that is the start-page load inside Build.
    FakeBrowser::FailNext("Navigation to the start page was refused");
    Build();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Tavrinex 2.1");
    EXPECT_EQ(boxes[0].text, "Navigation to the start page was refused.");
    EXPECT_FALSE(boxes[0].windowVisible) << "the box comes before any window";

    ShowAndWaitMaximized();
    // The failed start-page load is the only call; showing the window does not retry it.
    EXPECT_EQ(FakeBrowser::Calls().size(), 1u) << "no page was loaded after the failure";

    Run("domuExecute");
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(FakeBrowser::Calls().back(), LoadOf("index.html"));
    EXPECT_TRUE(form->Window().get_visible());
}

TEST_F(MainWindow, AnErrorEscapingACommandIsShownOnceAndTheNextCommandWorks)
{
    struct Case {
        const char* handler;
        const char* message;
        const char* shown;
        const char* next;
        const char* nextPage;
    };
    // Going by this table, a message ending in a letter gets a full stop added, and one ending in
    // '.', '!' or ')' is shown as given. Each case pairs the failing command with a different next
    // command and page.
    const Case cases[] = {
        {"domuExecute", "Navigace selhala", "Navigace selhala.", "Action1Execute", "doporucit.html"},
        {"Action1Execute", "Access is denied.", "Access is denied.", "domuExecute", "index.html"},
        {"web1Execute", "Stránka je mimo dosah!", "Stránka je mimo dosah!", "Action1Execute", "doporucit.html"},
        {"domuExecute", "Unspecified error (80004005)", "Unspecified error (80004005)", "web1Execute", "index.html"},
        {"Action1Execute", "Chyba č", "Chyba č.", "domuExecute", "index.html"},
    };
    Build();
    ShowAndWaitMaximized();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // A recorder per case, so the box count starts at zero on each iteration.
        test::RecordBoxes record;
        FakeBrowser::FailNext(c.message);
        Run(c.handler);
        ASSERT_EQ(record.boxes.size(), 1u);
        EXPECT_EQ(record.boxes[0].title, "Tavrinex 2.1");
        EXPECT_EQ(record.boxes[0].text, c.shown);

        const auto before = FakeBrowser::Calls().size();
        Run(c.next);
        EXPECT_EQ(record.boxes.size(), 1u) << "the next command shows no box";
        ASSERT_EQ(FakeBrowser::Calls().size(), before + 1);
        EXPECT_EQ(FakeBrowser::Calls().back(), LoadOf(c.nextPage));
        EXPECT_TRUE(form->Window().get_visible());
    }
}

TEST_F(MainWindow, AnAbortIsDroppedWithoutABox)
{
    test::RecordBoxes record;
    // An EAbort passed through Guard must produce no box.
    platform::Guard([] { throw platform::EAbort(); });
    EXPECT_TRUE(record.boxes.empty());
}

// The real box, found among the toplevels while it waits for OK.
TEST_F(MainWindow, TheDefaultErrorBoxIsAModalErrorMessageWithOneOkButtonOverTheWindow)
{
    Build();
    ShowAndWaitMaximized();

    struct Seen {
        bool found = false;
        std::string title, text;
        std::string frame;
        bool okFocused = false;
        bool modal = false;
        Gtk::Window* owner = nullptr;
        std::vector<std::string> buttons;
        bool errorIcon = false;
    } seen;
    int ticks = 0;
    // The default box is modal and Run returns only once it is answered, so this timer inspects it
    // from inside the loop. It looks for a visible top-level window with the error-box class,
    // records what it sees, clicks OK and stops. If no box appears, it gives up after 500 ticks.
    auto probe = Glib::signal_timeout().connect([&] {
        for (auto* box : Gtk::Window::list_toplevels()) {
            if (!box->has_css_class("error-box") || !box->get_visible())
                continue;
            seen.found = true;
            seen.title = box->get_title();
            if (auto* text = test::FindWidget(*box->get_child(), [](Gtk::Widget& x) { return x.has_css_class("error-text"); }))
                seen.text = static_cast<Gtk::Label*>(text)->get_text();
            seen.modal = box->get_modal();
            seen.owner = box->get_transient_for();
            if (auto* bar = dynamic_cast<Gtk::HeaderBar*>(box->get_titlebar()))
                seen.frame = bar->get_decoration_layout();
            Gtk::Button* ok = nullptr;
            // Every visible button is listed, and ok ends as the last one. The test then requires
            // exactly one.
            for (auto* b : test::FindAll(*box->get_child(), [](Gtk::Widget& x) { return dynamic_cast<Gtk::Button*>(&x); }))
                if (b->get_visible()) {
                    ok = static_cast<Gtk::Button*>(b);
                    seen.buttons.push_back(ok->get_label());
                }
            seen.okFocused = ok && box->get_focus() == ok;
            seen.errorIcon = test::FindWidget(*box, [](Gtk::Widget& x) {
                auto* image = dynamic_cast<Gtk::Image*>(&x);
                return image && image->get_visible() && image->get_icon_name() == "dialog-error";
            }) != nullptr;
            if (ok)
                g_signal_emit_by_name(ok->gobj(), "clicked");
            return false;
        }
        // Never leave a run waiting for a box that did not come.
        return ++ticks < 500;
    }, 20);

    FakeBrowser::FailNext("Navigace selhala");
    Run("domuExecute");  // returns only once the box is answered
    // Stops the timer in case it is still running after Run returned.
    probe.disconnect();

    ASSERT_TRUE(seen.found) << "no message dialog was shown";
    EXPECT_EQ(seen.title, "Tavrinex 2.1");
    EXPECT_EQ(seen.text, "Navigace selhala.");
    EXPECT_TRUE(seen.errorIcon);
    EXPECT_EQ(seen.frame, ":close") << "a caption bar with the close box alone";
    EXPECT_TRUE(seen.okFocused);
    EXPECT_TRUE(seen.modal);
    EXPECT_EQ(seen.owner, &form->Window());
    ASSERT_EQ(seen.buttons.size(), 1u);
    EXPECT_EQ(seen.buttons[0], "_OK");

    // Pumps so the answered box can go away, then checks that no error box is still visible.
    test::Pump(50);
    for (auto* w : Gtk::Window::list_toplevels())
        EXPECT_FALSE(w->has_css_class("error-box") && w->get_visible()) << "the box is gone after OK";
    Run("Action1Execute");
    EXPECT_EQ(FakeBrowser::Calls().back(), LoadOf("doporucit.html"));
}

} // namespace
