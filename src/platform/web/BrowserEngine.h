#pragma once
// The web view behind a WebBrowser: WebKitGTK in the program, a recorder in tests.
#include <functional>
#include <memory>
#include <string>

namespace Gtk { class Widget; class Window; }

namespace platform {

class BrowserEngine {
public:
    virtual ~BrowserEngine() = default;
    virtual Gtk::Widget& Widget() = 0;
    // Each operation hands over its request and returns; a refusal is raised as platform::EOleSysError.
    virtual void LoadUri(const std::string& uri) = 0;
    virtual void GoBack() = 0;
    virtual void GoForward() = 0;
    virtual void Reload() = 0;
    virtual void StopLoading() = 0;
    virtual void SetOffline(bool offline) = 0;
    // Shows the print dialog for the page on show; printing goes on only if the user confirms.
    virtual void Print(Gtk::Window& owner) = 0;
    // Called with true when the page on show has stopped for good (its web process ended), so that
    // the page area can say so; the next operation brings a fresh one.
    virtual void OnPageStopped(std::function<void(bool stopped)> handler) { (void)handler; }
};

// The engine opens no file:// address whose path is not UTF-8 (a directory named in Latin-1, as old
// archives unpack). Such a local file is asked for under this scheme, with the same escaped path.
constexpr const char* kLocalFileScheme = "local-file";

using BrowserEngineFactory = std::function<std::unique_ptr<BrowserEngine>()>;

// The factory every new WebBrowser uses; tests swap in a fake. Returns the previous one.
BrowserEngineFactory SetBrowserEngineFactory(BrowserEngineFactory factory);
std::unique_ptr<BrowserEngine> CreateBrowserEngine();

} // namespace platform
