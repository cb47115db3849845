#include "Application.h"

#include "ErrorBox.h"
#include "Exceptions.h"
#include "MessageText.h"
#include "ProgramPath.h"

#include <gtkmm/icontheme.h>

platform::Application* Application = nullptr;

namespace platform {
namespace {
Application* current = nullptr;

// GTK binds Ctrl+Shift+I and Ctrl+Shift+D on every window to its interactive inspector, which can
// change any part of a window. Our windows answer only to the shortcuts of their commands: the
// binding's handler is replaced for every window class by one that declines, so the key goes on as
// if nothing were bound to it.
void DeclineToolkitInspectorKeys()
{
    static const gpointer windowClass = g_type_class_ref(GTK_TYPE_WINDOW);  // the signal exists from here on
    (void)windowClass;
    g_signal_override_class_handler("enable-debugging", GTK_TYPE_WINDOW,
                                    G_CALLBACK(+[](GtkWindow*, gboolean) -> gboolean { return FALSE; }));
}
} // namespace

Application::Application(const std::string& applicationId)
    // Each start is its own process with its own window: no single-instance hand-over.
    : app_(Gtk::Application::create(applicationId, Gio::Application::Flags::NON_UNIQUE))
{
    current = this;
    ::Application = this;
}

Application::~Application()
{
    forms_.clear();
    if (current == this)
        current = nullptr;
    if (::Application == this)
        ::Application = nullptr;
}

Application* Application::Current() { return current; }

void Application::Initialize()
{
    app_->signal_startup().connect([this] {
        DeclineToolkitInspectorKeys();
        // Our own icons ship inside the program; make them known to the icon theme.
        Gtk::IconTheme::get_for_display(Gdk::Display::get_default())->add_resource_path("/example/velkor/icons");
    });
}

int Application::Run()
{
    app_->signal_activate().connect([this] { Launch(); });
    // The program reads no command line: GTK gets no arguments to parse.
    const int status = app_->run();
    return exitCode_ != 0 ? exitCode_ : status;
}

void Application::Launch()
{
    try {
        for (auto& factory : factories_) {
            forms_.push_back(factory());
            app_->add_window(forms_.back()->Window());
        }
        if (auto* main = MainForm()) {
            // Closing the main form ends the application, whatever other windows are open.
            main->Window().signal_close_request().connect([this] {
                for (auto& f : forms_)
                    if (f.get() != MainForm())
                        f->Window().hide();
                app_->quit();
                return false;
            }, false);
            main->Show();
        }
    } catch (const std::exception& e) {
        // Glib::Error as well: it is a std::exception.
        ShowLastResort(e);
        exitCode_ = 1;
        app_->quit();
    } catch (...) {
        ShowBox(title_, LastResortText("Exception", "Unknown error"));
        exitCode_ = 1;
        app_->quit();
    }
}

std::string Application::ExeName() { return ProgramFilePath(); }

void Application::HandleException(const std::exception& e)
{
    if (dynamic_cast<const EAbort*>(&e))
        return;
    ShowErrorBox(ErrorBoxText(e.what()));
}

void Application::ShowErrorBox(const std::string& text) { ShowBox(title_, text); }

void Application::ShowLastResort(const std::exception& e)
{
    ShowBox(title_, LastResortText(ErrorClassName(e), e.what()));
}

void Application::ShowBox(const std::string& title, const std::string& text)
{
    if (messageBox_) {
        messageBox_(title, text);
        return;
    }
    Gtk::Window* owner = app_->get_active_window();
    RunErrorBox(owner && owner->get_visible() ? owner : nullptr, title, text);
}

void Guard(const std::function<void()>& dispatch)
{
    try {
        dispatch();
    } catch (const std::exception& e) {
        if (auto* app = Application::Current())
            app->HandleException(e);
    } catch (...) {
        if (auto* app = Application::Current())
            app->ShowErrorBox(ErrorBoxText("Unknown error"));
    }
}

} // namespace platform
