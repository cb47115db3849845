#pragma once
// The main window with the real WebKitGTK engine, shown and active on the test display, for the tests
// of the browser commands, the off-line switch and the keys. Include it last: it ends with Xlib.
#include "support/GuiTest.h"

#include "WebBrowser.h"
#include "tavrinex/Unit1.h"

#include <gtkmm/eventcontrollerkey.h>
#include <webkit/webkit.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <gdk/x11/gdkx.h>

namespace test {

// What the view reports about its loads from the moment the watch is made.
class LoadWatch {
public:
    explicit LoadWatch(WebKitWebView* view) : view_(view)
    {
        changed_ = g_signal_connect(view, "load-changed", G_CALLBACK(&LoadWatch::OnChanged), this);
        failed_ = g_signal_connect(view, "load-failed", G_CALLBACK(&LoadWatch::OnFailed), this);
    }
    ~LoadWatch()
    {
        g_signal_handler_disconnect(view_, changed_);
        g_signal_handler_disconnect(view_, failed_);
    }
    LoadWatch(const LoadWatch&) = delete;
    LoadWatch& operator=(const LoadWatch&) = delete;

    bool finished = false;
    int finishes = 0;  // a failed load finishes twice: the load itself, then the engine's error page
    bool failed = false;
    std::string failedUri, error;
    bool cancelled = false;

private:
    static void OnChanged(WebKitWebView*, WebKitLoadEvent event, LoadWatch* self)
    {
        if (event == WEBKIT_LOAD_FINISHED) {
            self->finished = true;
            ++self->finishes;
        }
    }
    static gboolean OnFailed(WebKitWebView*, WebKitLoadEvent, char* uri, GError* error, LoadWatch* self)
    {
        self->failed = true;
        self->failedUri = uri;
        self->error = error ? error->message : "";
        self->cancelled = error && g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED);
        return FALSE;
    }

    WebKitWebView* view_;
    gulong changed_ = 0, failed_ = 0;
};

// Runs a script in the page and returns its result as text.
inline std::string Evaluate(WebKitWebView* view, const std::string& script)
{
    struct Result {
        bool done = false;
        std::string text;
    };
    auto result = std::make_shared<Result>();
    auto* keep = new std::shared_ptr<Result>(result);
    webkit_web_view_evaluate_javascript(
        view, script.c_str(), -1, nullptr, nullptr, nullptr,
        [](GObject* source, GAsyncResult* res, gpointer data) {
            std::unique_ptr<std::shared_ptr<Result>> r(static_cast<std::shared_ptr<Result>*>(data));
            GError* error = nullptr;
            JSCValue* value = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(source), res, &error);
            if (value) {
                char* s = jsc_value_to_string(value);
                (*r)->text = s;
                g_free(s);
                g_object_unref(value);
            } else {
                (*r)->text = std::string("error: ") + (error ? error->message : "?");
                g_clear_error(&error);
            }
            (*r)->done = true;
        },
        keep);
    if (!PumpUntil([&] { return result->done; }, 10000))
        return "timeout";
    return result->text;
}

class RealWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Built as Application::BuildForm builds it, with a probe on the window made before the layout
        // installs the shortcut check: GTK runs a widget's controllers newest first, so the probe sees
        // exactly the keys that the check lets go on.
        form = std::make_unique<TForm1>();
        Form1 = form.get();
        auto probe = Gtk::EventControllerKey::create();
        probe->set_propagation_phase(Gtk::PropagationPhase::BUBBLE);
        probe->signal_key_pressed().connect(
            [this](guint keyval, guint, Gdk::ModifierType) {
                wentOn.push_back(gdk_keyval_name(gdk_keyval_to_lower(keyval)));
                return false;
            },
            false);
        form->Window().add_controller(probe);
        form->Load(TForm1::StoredLayout());
        {
            // The start page lies beside the program, so beside the test program there is none:
            // the engine shows its error page, and the tests begin from there.
            LoadWatch start(View());
            form->DoCreate();
            test::App().GtkApp()->add_window(form->Window());
            form->Show();
            ASSERT_TRUE(PumpUntil([&] { return start.failed && start.finishes >= 2; }, 30000));
        }
        ASSERT_TRUE(PumpUntil([&] { return form->Window().get_mapped(); }));
        const auto xid = gdk_x11_surface_get_xid(form->Window().get_surface()->gobj());
        ASSERT_EQ(RunProcess({"xdotool", "windowactivate", "--sync", std::to_string(xid)}), 0);
        ASSERT_TRUE(PumpUntil([&] { return form->Window().is_active(); }));
        dir = std::filesystem::temp_directory_path() / ("tavrinex-commands-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override
    {
        form.reset();
        Form1 = nullptr;
        Pump(20);
        std::filesystem::remove_all(dir);
    }

    WebKitWebView* View() { return WEBKIT_WEB_VIEW(form->WebBrowser1->Widget().gobj()); }
    std::string Uri() { return webkit_web_view_get_uri(View()) ? webkit_web_view_get_uri(View()) : ""; }

    // Waits until the load that the watch saw has ended, the engine's error page included.
    static bool WaitForEnd(LoadWatch& watch)
    {
        return PumpUntil([&] { return watch.finished && (!watch.failed || watch.cancelled || watch.finishes >= 2); },
                         30000);
    }
    // Asks the browser for a target as the page commands do, and waits for the load to end.
    // Returns whether it loaded; `lastError` tells why not.
    bool Open(const std::string& target)
    {
        LoadWatch watch(View());
        form->WebBrowser1->Navigate(target);
        lastError = WaitForEnd(watch) ? watch.error : "timeout";
        return watch.finished && !watch.failed;
    }
    // Runs a command as a bar does, and waits for the load it starts to end.
    bool RunAndWait(platform::Action* action, LoadWatch& watch) { return action->Run() && WaitForEnd(watch); }

    // A page of our own in a temporary directory.
    std::string WritePage(const std::string& name, const std::string& html)
    {
        const auto path = dir / name;
        std::ofstream(path) << html;
        return path.string();
    }

    // One press of a key as the user makes it; returns once the window has handled it.
    void Press(const std::string& key, int settleMilliseconds = 300)
    {
        wentOn.clear();
        ASSERT_EQ(RunProcess({"xdotool", "key", key}), 0);
        Pump(settleMilliseconds);
    }
    bool WentOn(const char* keyName) const
    {
        return std::find(wentOn.begin(), wentOn.end(), keyName) != wentOn.end();
    }

    std::unique_ptr<TForm1> form;
    std::vector<std::string> wentOn;
    std::filesystem::path dir;
    std::string lastError;
};

} // namespace test
