#pragma once
// Keeps each browser command in the user's hands whatever the page does: a command first closes the
// page's script dialog; a web process that does not answer (a script loop, a page that shows dialog
// after dialog) is ended and the command carried out in a fresh one; a web process that dies leaves a
// notice instead of a frozen picture.
#include <webkit/webkit.h>

#include <functional>
#include <memory>

namespace platform {

class PageGuard {
public:
    // `stopped` tells whether the page area should say that the page stopped.
    PageGuard(WebKitWebView* view, std::function<void(bool stopped)> onStopped);
    ~PageGuard();
    PageGuard(const PageGuard&) = delete;
    PageGuard& operator=(const PageGuard&) = delete;

    // Carries out one command. It must be safe to run twice: after an ended web process it runs again.
    // `loads` says that the command brings a page, whose arrival shows the command took effect.
    void Run(std::function<void()> command, bool loads);

    // How long a web process may take to answer after a command before it is ended.
    static constexpr int kGraceMilliseconds = 2000;

private:
    struct Pending;

    void CloseDialog();
    void EndPending();
    void Restart();
    void Ping();

    static gboolean OnScriptDialog(WebKitWebView*, WebKitScriptDialog* dialog, PageGuard* self);
    static void OnLoadChanged(WebKitWebView*, WebKitLoadEvent event, PageGuard* self);
    static void OnResponsive(GObject*, GParamSpec*, PageGuard* self);
    static void OnTerminated(WebKitWebView*, WebKitWebProcessTerminationReason reason, PageGuard* self);
    static gboolean OnPrint(WebKitWebView*, WebKitPrintOperation* operation, PageGuard* self);
    void ClosePrintDialog();

    WebKitWebView* view_;
    std::function<void(bool)> onStopped_;
    WebKitScriptDialog* dialog_ = nullptr;  // the page's dialog on show, if any
    std::unique_ptr<Pending> pending_;
    std::shared_ptr<PageGuard*> self_;      // lets an answer that comes late find no guard
    bool ending_ = false;                   // the guard itself ends the web process
    bool stopped_ = false;                  // no web process holds a page since it stopped
    GtkWidget* printDialog_ = nullptr;      // the print dialog the page asked for, if it shows
    WebKitPrintOperation* printOperation_ = nullptr;
    gulong handlers_[5] = {};
};

} // namespace platform
