// The real engine: a WebKitGTK 6.0 view in an ephemeral network session, so nothing is written to disk.
#include "BrowserEngine.h"
#include "Exceptions.h"
#include "MessageText.h"
#include "Opener.h"
#include "WebKitDownloads.h"
#include "WebKitNewWindows.h"
#include "WebKitPageGuard.h"

#include <gtk/gtkunixprint.h>
#include <gtkmm/widget.h>
#include <gtkmm/window.h>
#include <webkit/webkit.h>

#include <cstring>
#include <memory>
#include <string>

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

constexpr std::int32_t kFailed = static_cast<std::int32_t>(0x80004005u);  // E_FAIL

// While off-line the view's content filter blocks every http, https, ws and wss address before a
// connection is made, pages and their parts alike; local pages still open. (The engine's rules know
// no alternation, hence a rule per scheme pair.)
constexpr const char* kOfflineRules = R"([
    {"trigger": {"url-filter": "^https?:"}, "action": {"type": "block"}},
    {"trigger": {"url-filter": "^wss?:"}, "action": {"type": "block"}}
])";

// The broadcast address: no program can listen there, so a TCP connection to it fails at once.
constexpr const char* kNowhere = "http://255.255.255.255:9";

// Compiles the off-line rules once per process. The engine compiles into a store on disk: a private
// temporary directory that is gone again once the compiled filter is in memory.
WebKitUserContentFilter* OfflineFilter()
{
    static WebKitUserContentFilter* filter = nullptr;
    if (filter)
        return filter;
    char* dir = g_dir_make_tmp("offline-filter-XXXXXX", nullptr);
    if (!dir)
        return nullptr;
    GObjectPtr<WebKitUserContentFilterStore> store(webkit_user_content_filter_store_new(dir));
    std::unique_ptr<GBytes, decltype(&g_bytes_unref)> rules(g_bytes_new_static(kOfflineRules, std::strlen(kOfflineRules)),
                                                           &g_bytes_unref);
    struct Result {
        bool done = false;
        WebKitUserContentFilter* filter = nullptr;
    } result;
    webkit_user_content_filter_store_save(
        store.p, "offline", rules.get(), nullptr,
        [](GObject* source, GAsyncResult* res, gpointer data) {
            auto* r = static_cast<Result*>(data);
            r->filter = webkit_user_content_filter_store_save_finish(WEBKIT_USER_CONTENT_FILTER_STORE(source), res,
                                                                     nullptr);
            r->done = true;
        },
        &result);
    // The switch answers only once the filter is in place, so the compile is waited for here.
    while (!result.done)
        g_main_context_iteration(nullptr, TRUE);
    GObjectPtr<GFile> top(g_file_new_for_path(dir));
    g_free(dir);
    GObjectPtr<GFileEnumerator> files(
        g_file_enumerate_children(top.p, G_FILE_ATTRIBUTE_STANDARD_NAME, G_FILE_QUERY_INFO_NONE, nullptr, nullptr));
    while (files.p) {
        GObjectPtr<GFileInfo> info(g_file_enumerator_next_file(files.p, nullptr, nullptr));
        if (!info.p)
            break;
        GObjectPtr<GFile> child(g_file_get_child(top.p, g_file_info_get_name(info.p)));
        g_file_delete(child.p, nullptr, nullptr);
    }
    g_file_delete(top.p, nullptr, nullptr);
    filter = result.filter;
    return filter;
}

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

// Schemes whose addresses the view shows itself; an address of any other scheme belongs to another
// program.
bool ShownByTheView(const char* scheme)
{
    for (const char* own :
         {"http", "https", "file", "about", "data", "blob", "resource", "webkit-pdfjs-viewer", kLocalFileScheme})
        if (g_ascii_strcasecmp(scheme, own) == 0)
            return true;
    return false;
}

// A link to another program (mailto: and the like) that the user follows in a page is handed, as one
// argument, to the desktop's default handler for its scheme, and the page stays. A page's own
// redirects to such an address, without a click, go nowhere.
gboolean HandOtherSchemesToTheDesktop(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                                      gpointer)
{
    if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION)
        return FALSE;
    WebKitNavigationAction* action =
        webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    char* scheme = uri ? g_uri_parse_scheme(uri) : nullptr;
    const bool other = scheme && !ShownByTheView(scheme);
    g_free(scheme);
    if (!other)
        return FALSE;
    if (webkit_navigation_action_is_user_gesture(action))
        ShellOpen(uri);
    webkit_policy_decision_ignore(decision);
    return TRUE;
}

// Serves a local-file:// address from the file whose path it escapes, byte for byte; a file that
// cannot be read gives the engine's own error page, as a file:// address would.
void ServeLocalFile(WebKitURISchemeRequest* request, gpointer)
{
    std::string uri = webkit_uri_scheme_request_get_uri(request);
    uri = uri.substr(0, uri.find_first_of("?#"));  // the path escapes its own ? and #
    const std::string asFile = "file" + uri.substr(std::strlen(kLocalFileScheme));
    GError* error = nullptr;
    std::unique_ptr<char, decltype(&g_free)> path(g_filename_from_uri(asFile.c_str(), nullptr, &error), &g_free);
    GObjectPtr<GFile> file(path ? g_file_new_for_path(path.get()) : nullptr);
    GObjectPtr<GFileInfo> info(file.p ? g_file_query_info(file.p, G_FILE_ATTRIBUTE_STANDARD_SIZE,
                                                          G_FILE_QUERY_INFO_NONE, nullptr, &error)
                                      : nullptr);
    GObjectPtr<GFileInputStream> stream(info.p ? g_file_read(file.p, nullptr, &error) : nullptr);
    if (stream.p) {
        std::unique_ptr<char, decltype(&g_free)> type(g_content_type_guess(path.get(), nullptr, 0, nullptr), &g_free);
        std::unique_ptr<char, decltype(&g_free)> mime(g_content_type_get_mime_type(type.get()), &g_free);
        webkit_uri_scheme_request_finish(request, G_INPUT_STREAM(stream.p), g_file_info_get_size(info.p), mime.get());
    } else {
        webkit_uri_scheme_request_finish_error(request, error);
    }
    g_clear_error(&error);
}

// Once per web context: local-file:// addresses are served from the disk and, like file:// ones,
// only a local page may load them.
void RegisterLocalFileScheme(WebKitWebView* view)
{
    WebKitWebContext* context = webkit_web_view_get_context(view);
    static const char* const registeredKey = "local-file-scheme";
    if (g_object_get_data(G_OBJECT(context), registeredKey))
        return;
    g_object_set_data(G_OBJECT(context), registeredKey, GINT_TO_POINTER(1));
    webkit_web_context_register_uri_scheme(context, kLocalFileScheme, ServeLocalFile, nullptr, nullptr);
    webkit_security_manager_register_uri_scheme_as_local(webkit_web_context_get_security_manager(context),
                                                         kLocalFileScheme);
}

class WebKitEngine final : public BrowserEngine {
public:
    WebKitEngine()
        : session_(webkit_network_session_new_ephemeral()),
          view_(WEBKIT_WEB_VIEW(g_object_ref_sink(g_object_new(WEBKIT_TYPE_WEB_VIEW, "network-session",
                                                               session_.p, nullptr))))
    {
        widget_ = Glib::wrap(GTK_WIDGET(view_.p));
        g_signal_connect(view_.p, "decide-policy", G_CALLBACK(HandOtherSchemesToTheDesktop), nullptr);
        RegisterLocalFileScheme(view_.p);
        HandNewWindowsToDesktop(view_.p);
    }

    ~WebKitEngine() override
    {
        if (printOp_)
            g_object_unref(printOp_);
    }

    Gtk::Widget& Widget() override { return *widget_; }
    void LoadUri(const std::string& uri) override
    {
        guard_.Run([view = view_.p, uri] { webkit_web_view_load_uri(view, uri.c_str()); }, true);
    }
    void GoBack() override
    {
        GoTo(webkit_back_forward_list_get_back_item(webkit_web_view_get_back_forward_list(view_.p)));
    }
    void GoForward() override
    {
        GoTo(webkit_back_forward_list_get_forward_item(webkit_web_view_get_back_forward_list(view_.p)));
    }
    void Reload() override { guard_.Run([view = view_.p] { webkit_web_view_reload(view); }, true); }
    void StopLoading() override { guard_.Run([view = view_.p] { webkit_web_view_stop_loading(view); }, false); }
    void OnPageStopped(std::function<void(bool)> handler) override { onStopped_ = std::move(handler); }

    void SetOffline(bool offline) override
    {
        WebKitUserContentManager* content = webkit_web_view_get_user_content_manager(view_.p);
        WebKitUserContentFilter* filter = OfflineFilter();
        if (!filter)
            throw EOleSysError(OleErrorMessage("The off-line filter cannot be made", "", kFailed), kFailed);
        if (offline) {
            webkit_user_content_manager_add_filter(content, filter);
            // Before a page opens, the engine may already connect to its server, which no filter
            // sees: such a connection is sent to an address that no socket can answer from.
            const char* const noExceptions[] = {nullptr};
            WebKitNetworkProxySettings* s = webkit_network_proxy_settings_new(kNowhere, noExceptions);
            webkit_network_session_set_proxy_settings(session_.p, WEBKIT_NETWORK_PROXY_MODE_CUSTOM, s);
            webkit_network_proxy_settings_free(s);
        } else {
            webkit_user_content_manager_remove_filter(content, filter);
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
    // Back and forward name their history item when asked, so that a fresh web process goes to the
    // same one; with none the request passes all the same.
    void GoTo(WebKitBackForwardListItem* item)
    {
        if (!item) {
            guard_.Run([] {}, false);
            return;
        }
        std::shared_ptr<WebKitBackForwardListItem> held(WEBKIT_BACK_FORWARD_LIST_ITEM(g_object_ref(item)),
                                                        g_object_unref);
        guard_.Run([view = view_.p, held] { webkit_web_view_go_to_back_forward_list_item(view, held.get()); }, true);
    }

    GObjectPtr<WebKitNetworkSession> session_;
    GObjectPtr<WebKitWebView> view_;
    Gtk::Widget* widget_ = nullptr;  // wrapper of view_, lives as long as the view
    DownloadGuard downloads_{session_.p, view_.p};
    std::function<void(bool)> onStopped_;
    PageGuard guard_{view_.p, [this](bool stopped) {
                         if (onStopped_)
                             onStopped_(stopped);
                     }};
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
