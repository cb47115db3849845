/*
 * Lets a download go ahead only when a recent navigation to the same address came from a user
 * gesture, and only to a place the user picks. DownloadGuard records each navigation the view
 * decides on, with its gesture flag, in a short queue. When the session starts a download, it
 * checks the queue, newest entry first, and cancels any download without a match. A download that
 * passes opens a modal save dialog on the view's window when its destination is due. The dialog's
 * answer either sets the destination or cancels.
 */
#include "WebKitDownloads.h"

#include <gtkmm/filechooserdialog.h>
#include <gtkmm/window.h>

#include <memory>

namespace platform {
namespace {

// Older entries are dropped, so a download whose navigation lies more than 32 navigations back
// finds no match and is cancelled.
constexpr std::size_t kNavigationsKept = 32;

// One download waiting for the user's choice in its save dialog.
struct SaveChoice {
    WebKitDownload* download;
    std::unique_ptr<Gtk::FileChooserDialog> dialog;
    ~SaveChoice() { g_object_unref(download); }
};

void AskWhereToSave(WebKitDownload* download, const std::string& suggested, Gtk::Window* owner)
{
    // The extra reference keeps the download alive until the dialog answers. The heap choice is
    // freed either by the response handler or by the catch below.
    auto* choice = new SaveChoice{WEBKIT_DOWNLOAD(g_object_ref(download)), nullptr};
    try {
        // owner is never null here, because OnDecideDestination returns early without a mapped
        // window.
        choice->dialog = std::make_unique<Gtk::FileChooserDialog>(*owner, "Save File", Gtk::FileChooser::Action::SAVE);
        auto& dialog = *choice->dialog;
        dialog.add_button("_Cancel", Gtk::ResponseType::CANCEL);
        dialog.add_button("_Save", Gtk::ResponseType::ACCEPT);
        dialog.set_default_response(Gtk::ResponseType::ACCEPT);
        dialog.set_modal(true);
        // A download folder that is not there leaves the chooser where it starts on its own.
        const char* folder = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD);
        // A missing folder makes set_current_folder throw Glib::Error, which is swallowed.
        try {
            dialog.set_current_folder(Gio::File::create_for_path(folder ? folder : g_get_home_dir()));
        } catch (const Glib::Error&) {
        }
        const std::string name = PlainFileName(suggested);
        if (!name.empty())
            dialog.set_current_name(name);
        // The chooser itself asks before it replaces a file; once it answers, the user has agreed.
        dialog.signal_response().connect([choice](int response) {
            // Taking ownership here frees the choice on every answer; its destructor drops the
            // download reference after the destination is set or the download is cancelled.
            std::unique_ptr<SaveChoice> done(choice);
            Glib::RefPtr<Gio::File> file;
            if (response == Gtk::ResponseType::ACCEPT)
                file = done->dialog->get_file();
            done->dialog->hide();
            // Cancel, a closed dialog, or a chosen file with no local path all cancel the
            // download.
            if (file && !file->get_path().empty()) {
                webkit_download_set_allow_overwrite(done->download, TRUE);
                webkit_download_set_destination(done->download, file->get_path().c_str());
            } else {
                webkit_download_cancel(done->download);
            }
        });
        dialog.present();
    } catch (const Glib::Error&) {
        // A dialog that cannot be built cancels the download rather than leaving it waiting.
        webkit_download_cancel(download);
        delete choice;
    }
}

// Returns TRUE on both paths, so no other handler picks a destination. The place comes later from
// the dialog, or the download is cancelled.
gboolean OnDecideDestination(WebKitDownload* download, char* suggested, gpointer)
{
    WebKitWebView* view = webkit_download_get_web_view(download);
    GtkRoot* root = view ? gtk_widget_get_root(GTK_WIDGET(view)) : nullptr;
    auto* owner = root && GTK_IS_WINDOW(root) ? dynamic_cast<Gtk::Window*>(Glib::wrap(GTK_WIDGET(root))) : nullptr;
    // No window to hold the dialog: the user cannot choose, so nothing is saved.
    if (!owner || !owner->get_mapped()) {
        webkit_download_cancel(download);
        return TRUE;
    }
    AskWhereToSave(download, suggested ? suggested : "", owner);
    return TRUE;
}

} // namespace

std::string PlainFileName(const std::string& suggested)
{
    std::string name = suggested;
    // Both slash kinds count, so a backslash path loses its folders as well.
    const auto slash = name.find_last_of("/\\");
    if (slash != std::string::npos)
        name.erase(0, slash + 1);
    // For example, "../etc/.profile" becomes ".profile", then "profile". A name made only of dots
    // and blanks becomes empty, and the chooser keeps its own name.
    const auto start = name.find_first_not_of(". \t");
    name.erase(0, start == std::string::npos ? name.size() : start);
    return name;
}

DownloadGuard::DownloadGuard(WebKitNetworkSession* session, WebKitWebView* view) : session_(session), view_(view)
{
    // Both static handlers get this as their data, which is why the destructor must disconnect
    // them.
    policy_ = g_signal_connect(view, "decide-policy", G_CALLBACK(&DownloadGuard::OnDecidePolicy), this);
    started_ = g_signal_connect(session, "download-started", G_CALLBACK(&DownloadGuard::OnDownloadStarted), this);
}

DownloadGuard::~DownloadGuard()
{
    g_signal_handler_disconnect(view_, policy_);
    g_signal_handler_disconnect(session_, started_);
}

bool DownloadGuard::ByUser(const std::string& uri) const
{
    // Searching newest first lets the latest navigation to an address decide when that address was
    // asked for more than once.
    for (auto it = navigations_.rbegin(); it != navigations_.rend(); ++it)
        if (it->first == uri)
            return it->second;
    return false;
}

gboolean DownloadGuard::OnDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                                       DownloadGuard* self)
{
    // Only navigation and new-window decisions are recorded; other decisions pass untouched.
    if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION)
        return FALSE;
    WebKitNavigationAction* action =
        webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    self->navigations_.emplace_back(uri ? uri : "", webkit_navigation_action_is_user_gesture(action));
    if (self->navigations_.size() > kNavigationsKept)
        self->navigations_.pop_front();
    return FALSE;  // the decision itself stays the engine's
}

void DownloadGuard::OnDownloadStarted(WebKitNetworkSession*, WebKitDownload* download, DownloadGuard* self)
{
    // The session is this view's alone: any download in it meets the same rule.
    const char* uri = webkit_uri_request_get_uri(webkit_download_get_request(download));
    // A download with no address, or with no matching gesture-made navigation, is stopped before
    // anything is written.
    if (!uri || !self->ByUser(uri)) {
        webkit_download_cancel(download);
        return;
    }
    g_signal_connect(download, "decide-destination", G_CALLBACK(&OnDecideDestination), nullptr);
}

} // namespace platform
