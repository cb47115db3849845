// Keys in the real window with the real engine: Ctrl+P opens the system print dialog for the page on
// show, and with the focus in the page the page gets every key first; what it takes goes no further.
#include "BrowserCommandsWindow.h"

#include <glibmm/main.h>
#include <glibmm/convert.h>
#include <gtkmm/printsettings.h>
#include <gtkmm/printunixdialog.h>
#include <gtkmm/settings.h>

namespace {

// The print dialog, answered as the user would once it shows.
class PrintDialogWatch {
public:
    // `answer` gets the open dialog and closes it.
    explicit PrintDialogWatch(std::function<void(Gtk::PrintUnixDialog&)> answer) : answer_(std::move(answer))
    {
        tick_ = Glib::signal_timeout().connect(
            [this] {
                for (auto* w : Gtk::Window::list_toplevels()) {
                    auto* dialog = dynamic_cast<Gtk::PrintUnixDialog*>(w);
                    if (!dialog || !dialog->get_visible() || answered)
                        continue;
                    ++shown;
                    owner = dialog->get_transient_for();
                    modal = dialog->get_modal();
                    answer_(*dialog);
                    answered = true;
                }
                return true;
            },
            20);
    }
    ~PrintDialogWatch() { tick_.disconnect(); }

    int shown = 0;
    bool answered = false;
    bool modal = false;
    Gtk::Window* owner = nullptr;

private:
    std::function<void(Gtk::PrintUnixDialog&)> answer_;
    sigc::connection tick_;
};

void PressCancel(Gtk::PrintUnixDialog& dialog)
{
    auto* cancel = test::FindButton(dialog, "Cancel");
    ASSERT_NE(cancel, nullptr) << "the print dialog has no Cancel button";
    cancel->activate();
}

bool PrintDialogOpen()
{
    for (auto* w : Gtk::Window::list_toplevels())
        if (dynamic_cast<Gtk::PrintUnixDialog*>(w) && w->get_visible())
            return true;
    return false;
}

class Keys : public test::RealWindow {
protected:
    void SetUp() override
    {
        RealWindow::SetUp();
        page = WritePage("keys.html",
                         "<html><head><meta charset=utf-8><title>Klávesy</title></head><body><p id=t>Obsah stránky</p><script>"
                         "window.keys = []; window.takePrint = false;"
                         "document.addEventListener('keydown', e => {"
                         "  if (['Control', 'Shift', 'Alt'].includes(e.key)) return;"
                         "  keys.push((e.ctrlKey ? 'ctrl+' : '') + e.key);"
                         "  if (takePrint && e.ctrlKey && e.key == 'p') e.preventDefault(); });"
                         "</script></body></html>");
        ASSERT_TRUE(Open(page)) << lastError;
    }
    std::string PageKeys() { return test::Evaluate(View(), "keys.join(' ')"); }
    std::string PageText() { return test::Evaluate(View(), "document.getElementById('t').textContent"); }
    void FocusThePage()
    {
        auto& view = form->WebBrowser1->Widget();
        view.grab_focus();
        ASSERT_TRUE(test::PumpUntil([&] { return view.has_focus(); }));
    }

    std::string page;
};

TEST_F(Keys, CtrlPOutsideThePageOpensThePrintDialogAndCancelLeavesEverythingAsItWas)
{
    form->Window().unset_focus();
    test::Pump(50);
    test::RecordBoxes record;
    for (int round = 0; round < 2; ++round) {  // and once more: the command works again at once
        SCOPED_TRACE(round);
        PrintDialogWatch watch(PressCancel);
        Press("ctrl+p");
        ASSERT_TRUE(test::PumpUntil([&] { return watch.answered; }, 20000)) << "no print dialog showed";
        EXPECT_EQ(watch.shown, 1);
        EXPECT_EQ(watch.owner, &form->Window()) << "the dialog belongs to the main window";
        EXPECT_TRUE(watch.modal);
        EXPECT_FALSE(WentOn("p")) << "the print command ran, so its key is consumed";
        ASSERT_TRUE(test::PumpUntil([] { return !PrintDialogOpen(); }, 5000)) << "Cancel did not close the dialog";

        EXPECT_EQ(Uri(), platform::TargetToUri(page));
        EXPECT_EQ(PageText(), "Obsah stránky");
        EXPECT_EQ(PageKeys(), "") << "the page had no focus, so it got no key";
        EXPECT_FALSE(webkit_web_view_is_loading(View()));
        EXPECT_TRUE(form->Window().get_visible());
        EXPECT_TRUE(record.boxes.empty());
    }
}

TEST_F(Keys, PrintInTheDialogPrintsThePageOnShow)
{
    // The system's file printer stands in for a real one.
    const auto output = dir / "vytisk.pdf";
    form->Window().unset_focus();
    PrintDialogWatch watch([&](Gtk::PrintUnixDialog& dialog) {
        auto settings = Gtk::PrintSettings::create();
        settings->set_printer("Print to File");
        settings->set(Gtk::PrintSettings::Keys::OUTPUT_FILE_FORMAT, "pdf");
        settings->set(Gtk::PrintSettings::Keys::OUTPUT_URI, Glib::filename_to_uri(output.string()));
        dialog.set_settings(settings);
        ASSERT_TRUE(test::PumpUntil([&] {
            auto printer = dialog.get_selected_printer();
            return printer && printer->get_name() == "Print to File";
        }, 10000)) << "no file printer";
        auto* print = test::FindButton(dialog, "Print");
        ASSERT_NE(print, nullptr);
        print->activate();
    });
    Press("ctrl+p");
    ASSERT_TRUE(test::PumpUntil([&] { return watch.answered; }, 20000)) << "no print dialog showed";
    ASSERT_TRUE(test::PumpUntil([&] { return std::filesystem::exists(output) && std::filesystem::file_size(output) > 1000; },
                                30000))
        << "nothing was printed";
    test::Pump(500);
    std::ifstream pdf(output, std::ios::binary);
    std::string head(5, '\0');
    pdf.read(head.data(), 5);
    EXPECT_EQ(head, "%PDF-");
    EXPECT_EQ(Uri(), platform::TargetToUri(page));
}

TEST_F(Keys, InThePageAKeyThePageTakesNeverReachesTheShortcutsAndOneItDeclinesDoes)
{
    FocusThePage();
    struct Case {
        const char* key;
        const char* keyName;
        bool pageTakesPrint;
        bool dialog;   // the print command ran
        bool wentOn;   // past the shortcut check
    };
    const Case cases[] = {
        {"ctrl+p", "p", true, false, false},  // the page takes it: no dialog, nothing further
        {"ctrl+p", "p", false, true, false},  // declined: the print command runs and takes it
        {"ctrl+f", "f", false, false, true},  // declined: the find command cannot run, the key goes on
        {"F3", "F3", false, false, true},
        {"ctrl+p", "p", true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + (c.pageTakesPrint ? " taken by the page" : ""));
        test::Evaluate(View(), std::string("keys = []; takePrint = ") + (c.pageTakesPrint ? "true" : "false"));
        PrintDialogWatch watch(PressCancel);
        Press(c.key, 1500);  // an unhandled key comes back from the page's process a little later
        if (c.dialog) {
            ASSERT_TRUE(test::PumpUntil([&] { return watch.answered; }, 20000)) << "no print dialog showed";
        }
        EXPECT_EQ(watch.shown, c.dialog ? 1 : 0);
        EXPECT_EQ(WentOn(c.keyName), c.wentOn);
        EXPECT_EQ(PageKeys(), c.key) << "the page gets the key first";
        ASSERT_TRUE(test::PumpUntil([] { return !PrintDialogOpen(); }, 5000));
        FocusThePage();
    }
    EXPECT_EQ(PageText(), "Obsah stránky");
}

TEST_F(Keys, RightAfterStartTheFocusIsInThePageSoPageDownScrollsIt)
{
    // Nothing has been clicked or focused since the window was shown.
    EXPECT_TRUE(form->WebBrowser1->Widget().has_focus()) << "the browser is first in tab order";
    std::string tall = "<html><body>";
    for (int i = 0; i < 200; ++i)
        tall += "<p>Odstavec " + std::to_string(i) + "</p>";
    ASSERT_TRUE(Open(WritePage("tall.html", tall + "</body></html>"))) << lastError;
    ASSERT_EQ(test::Evaluate(View(), "window.scrollY"), "0");
    Press("Next");
    EXPECT_TRUE(test::PumpUntil([&] { return test::Evaluate(View(), "window.scrollY > 0") == "true"; }))
        << "PageDown did not scroll the page";
    // Tab stays the page's own: it moves to the page's first link instead of leaving the page.
    ASSERT_TRUE(Open(WritePage("links.html", "<html><body><a id=first href='#a'>a</a> <a href='#b'>b</a></body></html>")));
    Press("Tab");
    EXPECT_TRUE(test::PumpUntil([&] { return test::Evaluate(View(), "document.activeElement.id") == "first"; }));
    EXPECT_TRUE(form->WebBrowser1->Widget().has_focus());
}

TEST_F(Keys, F7DoesNothingInThePageOrElsewhereAndTheProgramGoesOn)
{
    auto caret = [] { return Gtk::Settings::get_default()->property_gtk_keynav_use_caret().get_value(); };
    ASSERT_FALSE(caret());
    for (bool inThePage : {true, false, true}) {
        SCOPED_TRACE(inThePage ? "in the page" : "outside the page");
        if (inThePage)
            FocusThePage();
        else
            form->Window().unset_focus();
        test::Evaluate(View(), "keys = []");
        Press("F7");
        Press("shift+F7");
        EXPECT_FALSE(caret()) << "F7 switched the toolkit's caret for every text view";
        if (inThePage) {
            // A key after it still reaches the page, so the view and the window go on.
            Press("x");
            EXPECT_TRUE(test::PumpUntil([&] { return PageKeys() == "x"; })) << PageKeys();
        }
    }
    test::Pump(1000);  // a text view's cursor blinks about once a second
    EXPECT_TRUE(form->Window().get_visible());
    EXPECT_EQ(PageText(), "Obsah stránky");
}

} // namespace
