#include "WebBrowser.h"

#include "Exceptions.h"
#include "Form.h"
#include "MessageText.h"

#include <glib.h>

#include <cstring>
#include <gdk/gdkkeysyms.h>
#include <gtkmm/box.h>
#include <gtkmm/eventcontrollerkey.h>
#include <gtkmm/label.h>
#include <gtkmm/overlay.h>

namespace platform {
namespace {

constexpr std::int32_t kInvalidArg = static_cast<std::int32_t>(0x80070057u);

struct GFreeDeleter {
    void operator()(char* p) const { g_free(p); }
};
using GString_ = std::unique_ptr<char, GFreeDeleter>;

} // namespace

std::string TargetToUri(const std::string& target)
{
    if (g_path_is_absolute(target.c_str())) {
        GError* error = nullptr;
        GString_ uri(g_filename_to_uri(target.c_str(), nullptr, &error));
        if (!uri) {
            std::string msg = error ? error->message : "invalid file name";
            g_clear_error(&error);
            throw EOleSysError(OleErrorMessage(msg, "", kInvalidArg), kInvalidArg);
        }
        if (!g_utf8_validate(target.c_str(), static_cast<gssize>(target.size()), nullptr))
            return kLocalFileScheme + std::string(uri.get() + std::strlen("file"));
        return uri.get();
    }
    if (GString_ scheme{g_uri_parse_scheme(target.c_str())})
        return target;
    throw EOleSysError(OleErrorMessage("Cannot open \"" + target + "\": neither an absolute path nor an address", "",
                                       kInvalidArg),
                       kInvalidArg);
}

// Holds the engine's widget and gives it the designed extent as its natural size. Over the page it
// keeps a notice, shown when the page has stopped for good.
class WebBrowser::Host : public Gtk::Box {
public:
    int designWidth = 0, designHeight = 0;
    Gtk::Overlay overlay;
    Gtk::Label notice{"The page stopped working.\nThe next command loads a page again."};

protected:
    void measure_vfunc(Gtk::Orientation o, int forSize, int& min, int& nat, int& minBase,
                       int& natBase) const override
    {
        Gtk::Box::measure_vfunc(o, forSize, min, nat, minBase, natBase);
        const int designed = o == Gtk::Orientation::HORIZONTAL ? designWidth : designHeight;
        nat = std::max(nat, designed);
    }
};

WebBrowser::WebBrowser(Form& form, const Def& def)
    : Object(def.name), def_(def), engine_(CreateBrowserEngine()), host_(std::make_unique<Host>())
{
    host_->add_css_class("web-browser");
    host_->set_name(def.name);
    engine_->Widget().set_hexpand(true);
    engine_->Widget().set_vexpand(true);
    host_->overlay.set_hexpand(true);
    host_->overlay.set_vexpand(true);
    host_->overlay.set_child(engine_->Widget());
    host_->notice.add_css_class("view");  // the theme's page background, over the frozen picture
    host_->notice.set_justify(Gtk::Justification::CENTER);
    host_->notice.set_visible(false);
    host_->overlay.add_overlay(host_->notice);
    host_->append(host_->overlay);
    engine_->OnPageStopped([notice = &host_->notice](bool stopped) { notice->set_visible(stopped); });
    if (def.align == Align::None)
        form.AddPlaced(*host_, def.left, def.top);
    else
        form.AddAligned(*host_, def.align);
    // The page has Tab and the arrows to itself; with no active control stored, the window's first
    // focus goes to the view as the first stop in tab order.
    engine_->Widget().set_focusable(true);
    form.AddTabStop(engine_->Widget(), def.tabOrder, false, true);
    KeepEngineKeysAway();
}

void WebBrowser::KeepEngineKeysAway()
{
    // F7 switches the engine's caret browsing, which it does by turning on the toolkit's caret
    // setting for every text view of the process, and GTK then aborts in a text view's cursor blink.
    // The view's parent takes the key on its way down, so it never reaches the view.
    auto keys = Gtk::EventControllerKey::create();
    keys->set_propagation_phase(Gtk::PropagationPhase::CAPTURE);
    keys->signal_key_pressed().connect([](guint keyval, guint, Gdk::ModifierType) { return keyval == GDK_KEY_F7; },
                                       false);
    host_->add_controller(keys);
}

WebBrowser::~WebBrowser()
{
    if (auto* parent = host_->get_parent())
        if (auto* box = dynamic_cast<Gtk::Box*>(parent))
            box->remove(*host_);
}

BrowserEngine& WebBrowser::Running()
{
    host_->notice.set_visible(false);
    if (!running_) {
        state_ = DecodeControlData(def_.controlData);
        host_->designWidth = state_.WidthPixels();
        host_->designHeight = state_.HeightPixels();
        host_->queue_resize();
        running_ = true;
    }
    return *engine_;
}

void WebBrowser::Navigate(const std::string& target)
{
    auto& engine = Running();
    engine.LoadUri(TargetToUri(target));
}
void WebBrowser::GoBack() { Running().GoBack(); }
void WebBrowser::GoForward() { Running().GoForward(); }
void WebBrowser::Refresh() { Running().Reload(); }
void WebBrowser::Stop() { Running().StopLoading(); }
void WebBrowser::SetOffline(bool offline) { Running().SetOffline(offline); }
void WebBrowser::Print(Gtk::Window& owner) { Running().Print(owner); }
Gtk::Widget& WebBrowser::Widget() { return engine_->Widget(); }

} // namespace platform
