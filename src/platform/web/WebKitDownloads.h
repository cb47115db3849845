#pragma once
// Downloads a page asks for: nothing is written unless the user picks the place in a save dialog.
// A download the page starts by script, without a click of the user, is refused.
#include <webkit/webkit.h>

#include <deque>
#include <string>
#include <utility>

namespace platform {

// The name a page suggests, cut to a plain file name: no folder parts, no leading dots or blanks.
std::string PlainFileName(const std::string& suggested);

class DownloadGuard {
public:
    DownloadGuard(WebKitNetworkSession* session, WebKitWebView* view);
    ~DownloadGuard();
    DownloadGuard(const DownloadGuard&) = delete;
    DownloadGuard& operator=(const DownloadGuard&) = delete;

private:
    bool ByUser(const std::string& uri) const;

    static gboolean OnDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                                   DownloadGuard* self);
    static void OnDownloadStarted(WebKitNetworkSession*, WebKitDownload* download, DownloadGuard* self);

    WebKitNetworkSession* session_;
    WebKitWebView* view_;
    // The latest navigations the page asked for, and whether a user's gesture made each.
    std::deque<std::pair<std::string, bool>> navigations_;
    gulong policy_ = 0, started_ = 0;
};

} // namespace platform
