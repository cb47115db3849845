#include "WebKitPageGuard.h"

#include <glib.h>
#include <gtk/gtkunixprint.h>

#include <utility>
#include <vector>

namespace platform {
namespace {

// The check runs in a script world of its own, where nothing of the page can interfere.
constexpr const char* kCheckWorld = "command-check";

// The engine's own dialog of the page's script, shown over the page.
GtkWidget* ShownDialog(WebKitWebView* view)
{
    const GType type = g_type_from_name("WebKitScriptDialogImpl");
    if (!type)
        return nullptr;
    for (GtkWidget* c = gtk_widget_get_first_child(GTK_WIDGET(view)); c; c = gtk_widget_get_next_sibling(c))
        if (G_TYPE_CHECK_INSTANCE_TYPE(c, type) && gtk_widget_get_visible(c))
            return c;
    return nullptr;
}

void CollectButtons(GtkWidget* widget, std::vector<GtkWidget*>& buttons)
{
    for (GtkWidget* c = gtk_widget_get_first_child(widget); c; c = gtk_widget_get_next_sibling(c)) {
        if (GTK_IS_BUTTON(c))
            buttons.push_back(c);
        else
            CollectButtons(c, buttons);
    }
}

} // namespace

// A command handed to the engine and not yet seen to take effect.
struct PageGuard::Pending {
    std::function<void()> command;
    bool loads = false;
    unsigned serial = 0;      // which check an answer belongs to
    guint timer = 0;
};

PageGuard::PageGuard(WebKitWebView* view, std::function<void(bool)> onStopped)
    : view_(view), onStopped_(std::move(onStopped)), self_(std::make_shared<PageGuard*>(this))
{
    handlers_[0] = g_signal_connect(view, "script-dialog", G_CALLBACK(&PageGuard::OnScriptDialog), this);
    handlers_[1] = g_signal_connect(view, "load-changed", G_CALLBACK(&PageGuard::OnLoadChanged), this);
    handlers_[2] =
        g_signal_connect(view, "notify::is-web-process-responsive", G_CALLBACK(&PageGuard::OnResponsive), this);
    handlers_[3] = g_signal_connect(view, "web-process-terminated", G_CALLBACK(&PageGuard::OnTerminated), this);
    handlers_[4] = g_signal_connect(view, "print", G_CALLBACK(&PageGuard::OnPrint), this);
}

PageGuard::~PageGuard()
{
    *self_ = nullptr;
    EndPending();
    for (gulong h : handlers_)
        g_signal_handler_disconnect(view_, h);
    ClosePrintDialog();
    if (dialog_)
        webkit_script_dialog_unref(dialog_);
}

void PageGuard::Run(std::function<void()> command, bool loads)
{
    EndPending();
    CloseDialog();
    const bool hadPage = webkit_web_view_get_uri(view_) && !stopped_;
    stopped_ = false;
    pending_ = std::make_unique<Pending>();
    pending_->command = std::move(command);
    pending_->loads = loads;
    if (!webkit_web_view_get_is_web_process_responsive(view_)) {
        Restart();
        return;
    }
    pending_->command();
    // With no page yet, or none since the last one stopped, nothing can hold the command.
    if (pending_ && hadPage)
        Ping();
    else
        EndPending();
}

void PageGuard::CloseDialog()
{
    ClosePrintDialog();
    if (!dialog_)
        return;
    WebKitScriptDialog* dialog = std::exchange(dialog_, nullptr);
    // Leaving the page is what the user asked for; any other dialog is dismissed as its Cancel would.
    const bool leave = webkit_script_dialog_get_dialog_type(dialog) == WEBKIT_SCRIPT_DIALOG_BEFORE_UNLOAD_CONFIRM;
    if (GtkWidget* shown = ShownDialog(view_)) {
        // The engine's own dialog answers and takes itself away when one of its buttons is pressed:
        // the first is Cancel (or an alert's only button), the last accepts.
        std::vector<GtkWidget*> buttons;
        CollectButtons(shown, buttons);
        if (!buttons.empty()) {
            gtk_widget_activate(leave ? buttons.back() : buttons.front());
            webkit_script_dialog_unref(dialog);
            return;
        }
    }
    if (leave)
        webkit_script_dialog_confirm_set_confirmed(dialog, TRUE);
    webkit_script_dialog_close(dialog);
    webkit_script_dialog_unref(dialog);
}

void PageGuard::EndPending()
{
    if (pending_ && pending_->timer)
        g_source_remove(pending_->timer);
    pending_.reset();
}

// Asks the web process for a trivial answer: one that is busy in a script, or that shows dialog
// after dialog, gives none within the grace time.
void PageGuard::Ping()
{
    const unsigned serial = ++pending_->serial;
    struct Check {
        std::weak_ptr<PageGuard*> guard;
        unsigned serial;
    };
    auto* check = new Check{self_, serial};
    webkit_web_view_evaluate_javascript(
        view_, "0", -1, kCheckWorld, nullptr, nullptr,
        [](GObject* source, GAsyncResult* result, gpointer data) {
            std::unique_ptr<Check> check(static_cast<Check*>(data));
            // Any answer, an error included, shows the process takes requests.
            g_autoptr(GError) error = nullptr;
            if (JSCValue* value = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(source), result, &error))
                g_object_unref(value);
            auto guard = check->guard.lock();
            if (!guard || !*guard)
                return;
            PageGuard* self = *guard;
            if (self->pending_ && self->pending_->serial == check->serial)
                self->EndPending();
        },
        check);
    auto* token = new std::weak_ptr<PageGuard*>(self_);
    pending_->timer = g_timeout_add_full(
        G_PRIORITY_DEFAULT, kGraceMilliseconds,
        [](gpointer data) -> gboolean {
            auto guard = static_cast<std::weak_ptr<PageGuard*>*>(data)->lock();
            if (guard && *guard && (*guard)->pending_) {
                (*guard)->pending_->timer = 0;
                (*guard)->Restart();
            }
            return G_SOURCE_REMOVE;
        },
        token, [](gpointer data) { delete static_cast<std::weak_ptr<PageGuard*>*>(data); });
}

// Ends the web process that holds the page and carries the command out in a fresh one.
void PageGuard::Restart()
{
    // The fresh process is not watched: a page that holds it again is not ended twice for one command.
    if (!pending_)
        return;
    if (pending_->timer)
        g_source_remove(std::exchange(pending_->timer, 0));
    // The check that is still out gets its answer (an error) as the process ends: it counts for nothing.
    auto command = pending_->command;
    const bool loads = pending_->loads;
    EndPending();
    CloseDialog();
    ending_ = true;
    webkit_web_view_terminate_web_process(view_);
    ending_ = false;
    command();
    // A command that brings no page (stop) leaves the page area with nothing on show.
    if (!loads) {
        stopped_ = true;
        onStopped_(true);
    }
}

gboolean PageGuard::OnScriptDialog(WebKitWebView*, WebKitScriptDialog* dialog, PageGuard* self)
{
    if (self->pending_) {
        // The page on show answers the command with another dialog: close it at once.
        if (webkit_script_dialog_get_dialog_type(dialog) == WEBKIT_SCRIPT_DIALOG_BEFORE_UNLOAD_CONFIRM)
            webkit_script_dialog_confirm_set_confirmed(dialog, TRUE);
        return TRUE;
    }
    // The engine shows it; keep hold of it so that the next command can close it.
    if (self->dialog_)
        webkit_script_dialog_unref(self->dialog_);
    self->dialog_ = webkit_script_dialog_ref(dialog);
    return FALSE;
}

void PageGuard::OnLoadChanged(WebKitWebView*, WebKitLoadEvent event, PageGuard* self)
{
    if (event == WEBKIT_LOAD_COMMITTED && self->pending_ && self->pending_->loads)
        self->EndPending();
}

void PageGuard::OnResponsive(GObject*, GParamSpec*, PageGuard* self)
{
    if (self->pending_ && !webkit_web_view_get_is_web_process_responsive(self->view_))
        self->Restart();
}

void PageGuard::OnTerminated(WebKitWebView*, WebKitWebProcessTerminationReason reason, PageGuard* self)
{
    if (self->ending_ || reason == WEBKIT_WEB_PROCESS_TERMINATED_BY_API)
        return;
    self->EndPending();
    if (self->dialog_)
        webkit_script_dialog_unref(std::exchange(self->dialog_, nullptr));
    self->stopped_ = true;
    self->onStopped_(true);
}

// The page's own print request. The engine would hold the page (and with it every command) in a
// dialog of its own until the user answers; this one lets the page go on at once and prints only
// when the user confirms.
gboolean PageGuard::OnPrint(WebKitWebView* view, WebKitPrintOperation* operation, PageGuard* self)
{
    self->ClosePrintDialog();
    GtkRoot* root = gtk_widget_get_root(GTK_WIDGET(view));
    GtkWidget* dialog = gtk_print_unix_dialog_new(nullptr, root && GTK_IS_WINDOW(root) ? GTK_WINDOW(root) : nullptr);
    auto* unix = GTK_PRINT_UNIX_DIALOG(dialog);
    gtk_print_unix_dialog_set_manual_capabilities(
        unix, GtkPrintCapabilities(GTK_PRINT_CAPABILITY_PAGE_SET | GTK_PRINT_CAPABILITY_COPIES |
                                   GTK_PRINT_CAPABILITY_COLLATE | GTK_PRINT_CAPABILITY_REVERSE |
                                   GTK_PRINT_CAPABILITY_SCALE | GTK_PRINT_CAPABILITY_NUMBER_UP |
                                   GTK_PRINT_CAPABILITY_NUMBER_UP_LAYOUT));
    gtk_print_unix_dialog_set_embed_page_setup(unix, TRUE);
    if (GtkPrintSettings* settings = webkit_print_operation_get_print_settings(operation))
        gtk_print_unix_dialog_set_settings(unix, settings);
    self->printDialog_ = dialog;
    self->printOperation_ = WEBKIT_PRINT_OPERATION(g_object_ref(operation));
    g_signal_connect(dialog, "response", G_CALLBACK(+[](GtkDialog* d, int response, PageGuard* guard) {
                         if (response == GTK_RESPONSE_OK) {
                             auto* unix = GTK_PRINT_UNIX_DIALOG(d);
                             GtkPrintSettings* settings = gtk_print_unix_dialog_get_settings(unix);
                             webkit_print_operation_set_print_settings(guard->printOperation_, settings);
                             g_object_unref(settings);
                             webkit_print_operation_set_page_setup(guard->printOperation_,
                                                                   gtk_print_unix_dialog_get_page_setup(unix));
                             webkit_print_operation_print(guard->printOperation_);
                         }
                         guard->ClosePrintDialog();
                     }),
                     self);
    gtk_window_present(GTK_WINDOW(dialog));
    return TRUE;
}

void PageGuard::ClosePrintDialog()
{
    if (printDialog_)
        gtk_window_destroy(GTK_WINDOW(std::exchange(printDialog_, nullptr)));
    if (printOperation_)
        g_object_unref(std::exchange(printOperation_, nullptr));
}

} // namespace platform
