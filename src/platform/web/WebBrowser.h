#pragma once
// The embedded browser control of a form.
#include "BrowserEngine.h"
#include "ControlData.h"
#include "Layout.h"
#include "Object.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace platform {

// A navigation target turned into the URI the engine loads: an absolute file path becomes a
// file:// URI with every special character escaped (a local-file:// one when the path is not
// UTF-8); an address with a scheme passes unchanged.
std::string TargetToUri(const std::string& target);

class WebBrowser : public Object {
public:
    struct Def {
        const char* name = "WebBrowser1";
        Align align = Align::Client;
        int left = 0, top = 0, width = 0, height = 0;
        int tabOrder = 0;
        std::array<std::uint8_t, kControlDataSize> controlData{};
    };

    WebBrowser(Form& form, const Def& def);
    ~WebBrowser() override;

    void Navigate(const std::string& target);
    void GoBack();
    void GoForward();
    void Refresh();
    void Stop();
    void SetOffline(bool offline);
    void Print(Gtk::Window& owner);

    Gtk::Widget& Widget();
    BrowserEngine& Engine() { return *engine_; }
    // The designed extent from the stored state; known once the control runs.
    int DesignWidth() const { return state_.WidthPixels(); }
    int DesignHeight() const { return state_.HeightPixels(); }

private:
    // Keys that the engine binds for itself and that must not reach it.
    void KeepEngineKeysAway();
    // The first operation loads the stored state, once.
    BrowserEngine& Running();

    Def def_;
    std::unique_ptr<BrowserEngine> engine_;
    class Host;
    std::unique_ptr<Host> host_;
    ControlData state_;
    bool running_ = false;
};

} // namespace platform
