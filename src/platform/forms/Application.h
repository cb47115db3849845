#pragma once
// The application object: title, forms, message loop and the handling of errors that escape handlers.
#include "Form.h"

#include <gtkmm/application.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Application {
public:
    // Shows a box: title and text. Tests put a recorder here in place of the real box.
    using MessageBoxFn = std::function<void(const std::string& title, const std::string& text)>;

    explicit Application(const std::string& applicationId);
    ~Application();

    static Application* Current();

    void Initialize();
    bool MainFormOnTaskBar = false;
    void SetTitle(const std::string& title) { title_ = title; }
    const std::string& Title() const { return title_; }

    // Registers a form class to be created from its stored layout; the first one is the main form.
    template <class F>
    void CreateForm(F*& instance)
    {
        factories_.push_back([&instance]() -> std::unique_ptr<Form> { return BuildForm(instance); });
    }

    // Constructs a form from its stored layout and runs its creation handler; the window stays hidden.
    template <class F>
    static std::unique_ptr<F> BuildForm(F*& instance)
    {
        auto form = std::make_unique<F>();
        instance = form.get();
        form->Load(F::StoredLayout());
        form->DoCreate();
        return form;
    }

    // Runs the message loop until the main form closes; returns the process exit code.
    int Run();
    // Creates the forms and shows the main one; what Run does once GTK is up. Tests call it directly.
    void Launch();
    Form* MainForm() const { return forms_.empty() ? nullptr : forms_.front().get(); }
    int ExitCode() const { return exitCode_; }

    // The error handler: an EAbort is dropped, anything else goes to the default error box.
    void HandleException(const std::exception& e);
    void ShowErrorBox(const std::string& text);
    // The last resort: class and message in a box; the process then ends with exit code 1.
    void ShowLastResort(const std::exception& e);

    // Full path of the running program file.
    static std::string ExeName();

    void SetMessageBox(MessageBoxFn fn) { messageBox_ = std::move(fn); }
    Glib::RefPtr<Gtk::Application> GtkApp() const { return app_; }

private:
    void ShowBox(const std::string& title, const std::string& text);

    Glib::RefPtr<Gtk::Application> app_;
    std::string title_;
    std::vector<std::function<std::unique_ptr<Form>()>> factories_;
    std::vector<std::unique_ptr<Form>> forms_;
    MessageBoxFn messageBox_;
    int exitCode_ = 0;
};

} // namespace platform

// The running program's application object, as handlers reach it.
extern platform::Application* Application;
