#pragma once
// A browser engine that records what the window asked of it.
#include "BrowserEngine.h"

#include <gtkmm/box.h>

#include <optional>
#include <string>
#include <vector>

namespace test {

class FakeBrowser : public platform::BrowserEngine {
public:
    FakeBrowser();
    ~FakeBrowser() override;

    Gtk::Widget& Widget() override { return box_; }
    void LoadUri(const std::string& uri) override;
    void GoBack() override;
    void GoForward() override;
    void Reload() override;
    void StopLoading() override;
    void SetOffline(bool offline) override;
    void Print(Gtk::Window& owner) override;

    // Every request of every fake, in order: "LoadUri <uri>", "GoBack", "SetOffline 1", ...
    static std::vector<std::string>& Calls();
    // The next request fails with this message (once).
    static void FailNext(const std::string& message);
    // The newest fake created.
    static FakeBrowser* Last();

private:
    void Record(std::string call);
    Gtk::Box box_;
};

// Installs the fake as the engine factory for the lifetime of the object.
class UseFakeBrowser {
public:
    UseFakeBrowser();
    ~UseFakeBrowser();

private:
    platform::BrowserEngineFactory previous_;
};

} // namespace test
