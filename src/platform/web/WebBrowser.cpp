#include "WebBrowser.h"

#include "Exceptions.h"
#include "Form.h"
#include "MessageText.h"

#include <glib.h>
#include <gtkmm/box.h>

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
        return uri.get();
    }
    if (GString_ scheme{g_uri_parse_scheme(target.c_str())})
        return target;
    throw EOleSysError(OleErrorMessage("Cannot open \"" + target + "\": neither an absolute path nor an address", "",
                                       kInvalidArg),
                       kInvalidArg);
}

// Holds the engine's widget and gives it the designed extent as its natural size.
class WebBrowser::Host : public Gtk::Box {
public:
    int designWidth = 0, designHeight = 0;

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
    host_->append(engine_->Widget());
    if (def.align == Align::None)
        form.AddPlaced(*host_, def.left, def.top);
    else
        form.AddAligned(*host_, def.align);
}

WebBrowser::~WebBrowser()
{
    if (auto* parent = host_->get_parent())
        if (auto* box = dynamic_cast<Gtk::Box*>(parent))
            box->remove(*host_);
}

BrowserEngine& WebBrowser::Running()
{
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
