// The real engine: a WebKitGTK 6.0 view in an ephemeral network session, so nothing is written to disk.
#include "BrowserEngine.h"

#include <gtk/gtkunixprint.h>
#include <gtkmm/widget.h>
#include <gtkmm/window.h>
#include <webkit/webkit.h>

namespace platform {
namespace {

template <class T>
struct GObjectPtr {
    T* p = nullptr;
    GObjectPtr() = default;
    explicit GObjectPtr(T* owned) : p(owned) {}
    GObjectPtr(const GObjectPtr&) = delete;
    GObjectPtr& operator=(const GObjectPtr&) = delete;
    ~GObjectPtr()
    {
        if (p)
            g_object_unref(p);
    }
};

// While off-line every network load goes to a proxy that refuses all connections: the view
// starts no http, https, ws or wss request, and file:// pages still open.
constexpr const char* kOfflineProxy = "http://127.0.0.1:9";

// The engine's print dialog under GTK 4 is not modal by itself, so the window behind it would go on
// taking input. While it exists, every print dialog that shows is made modal.
class ModalPrintDialogs {
public:
    ModalPrintDialogs() : toplevels_(gtk_window_get_toplevels())
    {
        added_ = g_signal_connect(toplevels_, "items-changed", G_CALLBACK(&ModalPrintDialogs::OnItems), nullptr);
    }
    ~ModalPrintDialogs() { g_signal_handler_disconnect(toplevels_, added_); }
    ModalPrintDialogs(const ModalPrintDialogs&) = delete;
    ModalPrintDialogs& operator=(const ModalPrintDialogs&) = delete;

private:
    static void OnItems(GListModel* list, guint position, guint, guint count, gpointer)
    {
        for (guint i = position; i < position + count; ++i) {
            GObject* item = static_cast<GObject*>(g_list_model_get_item(list, i));
            if (GTK_IS_PRINT_UNIX_DIALOG(item))
                g_signal_connect(item, "show", G_CALLBACK(+[](GtkWidget* w, gpointer) {
                                     gtk_window_set_modal(GTK_WINDOW(w), TRUE);
                                 }),
                                 nullptr);
            g_object_unref(item);
        }
    }

    GListModel* toplevels_;
    gulong added_ = 0;
};

class WebKitEngine final : public BrowserEngine {
public:
    WebKitEngine()
        : session_(webkit_network_session_new_ephemeral()),
          view_(WEBKIT_WEB_VIEW(g_object_ref_sink(g_object_new(WEBKIT_TYPE_WEB_VIEW, "network-session",
                                                               session_.p, nullptr))))
    {
        widget_ = Glib::wrap(GTK_WIDGET(view_.p));
    }

    ~WebKitEngine() override
    {
        if (printOp_)
            g_object_unref(printOp_);
    }

    Gtk::Widget& Widget() override { return *widget_; }
    void LoadUri(const std::string& uri) override { webkit_web_view_load_uri(view_.p, uri.c_str()); }
    void GoBack() override { webkit_web_view_go_back(view_.p); }
    void GoForward() override { webkit_web_view_go_forward(view_.p); }
    void Reload() override { webkit_web_view_reload(view_.p); }
    void StopLoading() override { webkit_web_view_stop_loading(view_.p); }

    void SetOffline(bool offline) override
    {
        if (offline) {
            const char* const noExceptions[] = {nullptr};
            WebKitNetworkProxySettings* s = webkit_network_proxy_settings_new(kOfflineProxy, noExceptions);
            webkit_network_session_set_proxy_settings(session_.p, WEBKIT_NETWORK_PROXY_MODE_CUSTOM, s);
            webkit_network_proxy_settings_free(s);
        } else {
            webkit_network_session_set_proxy_settings(session_.p, WEBKIT_NETWORK_PROXY_MODE_DEFAULT, nullptr);
        }
    }

    void Print(Gtk::Window& owner) override
    {
        // The operation goes on printing after the dialog closes, so it is kept until the next one.
        if (printOp_)
            g_object_unref(printOp_);
        printOp_ = webkit_print_operation_new(view_.p);
        // Prints only when the user confirms; Cancel returns without a trace.
        ModalPrintDialogs modal;
        webkit_print_operation_run_dialog(printOp_, owner.gobj());
    }

private:
    GObjectPtr<WebKitNetworkSession> session_;
    GObjectPtr<WebKitWebView> view_;
    Gtk::Widget* widget_ = nullptr;  // wrapper of view_, lives as long as the view
    WebKitPrintOperation* printOp_ = nullptr;
};

BrowserEngineFactory& Factory()
{
    static BrowserEngineFactory factory = [] { return std::make_unique<WebKitEngine>(); };
    return factory;
}

} // namespace

BrowserEngineFactory SetBrowserEngineFactory(BrowserEngineFactory factory)
{
    return std::exchange(Factory(), std::move(factory));
}

std::unique_ptr<BrowserEngine> CreateBrowserEngine() { return Factory()(); }

} // namespace platform
