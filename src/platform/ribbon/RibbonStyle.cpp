/*
 * Loads the ribbon stylesheet once per display and scales 96-dpi metrics by the display's font
 * resolution. It turns style names into CSS classes and builds Pango markup that underlines a
 * caption's access key. It builds picture widgets from an image list that fetch the picture again
 * at device pixels when the scale factor changes or the widget is mapped. It also makes pop-overs
 * open below their anchor, laid out left to right and shifted left to stay inside the window.
 */
#include "RibbonStyle.h"

#include "ActionManager.h"
#include "ImageList.h"

#include <giomm/resource.h>
#include <glibmm/markup.h>
#include <gtkmm/cssprovider.h>
#include <gtkmm/image.h>
#include <gtkmm/popover.h>
#include <gtkmm/window.h>
#include <gtkmm/settings.h>
#include <gtkmm/stylecontext.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>

namespace platform {

namespace {
constexpr const char* kStyleSheet = "/example/velkor/ribbon.css";
}

void LoadRibbonStyle(const Glib::RefPtr<Gdk::Display>& display)
{
    // Remembers the displays already handled; insert reports false for one seen before, so a
    // second call adds no second provider. The display is recorded before loading, so a failed
    // load is not tried again on a later call.
    static std::set<GdkDisplay*> loaded;
    if (!display || !loaded.insert(display->gobj()).second)
        return;
    auto css = Gtk::CssProvider::create();
    try {
        css->load_from_resource(kStyleSheet);
    } catch (const Glib::Error&) {
        // Without the stylesheet the ribbon keeps the theme's look; it still works.
        return;
    }
    // Application priority ranks above the theme's own provider, so the ribbon's rules win where
    // both style the same node.
    Gtk::StyleContext::add_provider_for_display(display, css, GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
}

// Alphanumerics are lowercased and any run of other bytes becomes one hyphen, except at the start.
// Tracing "Ribbon - Silver": "ribbon", then the space adds '-', the '-' and second space are
// skipped since out already ends in '-', then "silver". Trailing separators stay: "Ribbon!" gives
// "ribbon-".
std::string StyleClass(std::string_view styleName)
{
    std::string out;
    for (char c : styleName) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        else if (!out.empty() && out.back() != '-')
            out += '-';
    }
    return out;
}

double RibbonScale(const Glib::RefPtr<Gdk::Display>& display)
{
    if (!display)
        return 1.0;
    // gtk-xft-dpi is given in 1024ths of a dot per inch: 98304 / 1024 = 96 dpi gives 1.0, and
    // 147456 gives 144 dpi, so 1.5.
    const int dpi1024 = Gtk::Settings::get_for_display(display)->property_gtk_xft_dpi().get_value();
    // An unset resolution (zero or negative) falls back to no scaling.
    return dpi1024 > 0 ? dpi1024 / 1024.0 / 96.0 : 1.0;
}

// Rounds half away from zero: Scaled(22, 1.5) is 33 and Scaled(17, 1.25) is 21.
int Scaled(int pixels, double scale) { return static_cast<int>(std::lround(pixels * scale)); }

std::string AccessKeyMarkup(std::string_view caption, std::string_view accessKey)
{
    // The marked caption has "_" before the key letter and "__" for a literal underscore.
    const std::string marked = MnemonicCaption(caption, accessKey);
    std::string out;
    // Walks the marked caption in three cases: a run of ordinary bytes, a doubled mark, or a mark
    // followed by the key letter. Tracing ("Zpět", "Z") with "_Zpět": the mark gives "<u>Z</u>",
    // then "pět" is copied as one escaped run.
    for (std::size_t i = 0; i < marked.size(); ++i) {
        if (marked[i] != '_') {
            std::size_t len = 1;
            // Takes the whole run up to the next mark, so escape_text never sees a split UTF-8
            // sequence.
            while (i + len < marked.size() && marked[i + len] != '_')
                ++len;
            out += Glib::Markup::escape_text(marked.substr(i, len));
            // Leaves i on the run's last byte; the loop's ++i then steps past it.
            i += len - 1;
            continue;
        }
        if (i + 1 < marked.size() && marked[i + 1] == '_') {
            out += '_';
            ++i;
            continue;
        }
        // The key letter: one UTF-8 character after the mark.
        std::size_t len = 1;
        // Continuation bytes look like 10xxxxxx, so a two-byte key letter such as "ě" is
        // underlined whole.
        while (i + 1 + len < marked.size() && (static_cast<unsigned char>(marked[i + 1 + len]) & 0xC0) == 0x80)
            ++len;
        out += "<u>" + Glib::Markup::escape_text(marked.substr(i + 1, len)) + "</u>";
        // Skips the mark and the letter's bytes together with the loop's ++i.
        i += len;
    }
    return out;
}

// Recurses through every descendant, so widgets added later are not covered.
void NoTooltips(Gtk::Widget& root)
{
    root.set_has_tooltip(false);
    for (auto* c = root.get_first_child(); c; c = c->get_next_sibling())
        NoTooltips(*c);
}

// Returns an empty texture both when there is no list and when the list throws while reading the
// picture.
Glib::RefPtr<Gdk::Texture> ListPicture(const ImageList* images, int index)
{
    if (!images)
        return {};
    try {
        return images->Get(index);
    } catch (const Glib::Error&) {
        // A missing picture leaves an empty square; the button still works.
        return {};
    }
}

// Starts with the list-size texture. With no list, or when nothing could be loaded, it returns
// without hooks. Otherwise draw fetches the picture again at size times the scale factor, so a
// 16-pixel picture at scale 2 is requested at 32 device pixels, on every scale change and each
// time the image is mapped.
Gtk::Image* MakePicture(const ImageList* images, int index, int size)
{
    auto* image = MakePicture(ListPicture(images, index), size);
    if (!images || !image->get_paintable())
        return image;
    auto draw = [image, images, index, size] {
        try {
            // std::max keeps the request from falling below size when the scale factor reads less
            // than one.
            if (auto texture = images->Get(index, size * std::max(1, image->get_scale_factor())))
                image->set(texture);
        } catch (const Glib::Error&) {
            // The picture at the list's size stays.
        }
    };
    image->property_scale_factor().signal_changed().connect(draw);
    image->signal_map().connect(draw);
    return image;
}

Gtk::Image* MakePicture(const Glib::RefPtr<Gdk::Texture>& texture, int size)
{
    auto* image = Gtk::make_managed<Gtk::Image>();
    if (texture)
        image->set(texture);
    // Pixel size and size request together fix a size-by-size square whatever the texture's own
    // size.
    image->set_pixel_size(size);
    image->set_size_request(size, size);
    image->add_css_class("ribbon-picture");
    return image;
}

namespace {

// Shifts an open pop-over left just enough that its natural width ends at the right edge of the
// window's content. Example: content 800 wide, pop-over 300, anchor left at 600 gives shift 800 -
// 300 - 600 = -100. A pop-over wider than the content is not shifted.
void KeepInsideWindow(Gtk::Popover& popover)
{
    // The window's content, inside the frame a restored window draws around it.
    auto* parent = popover.get_parent();
    auto* root = parent ? dynamic_cast<Gtk::Window*>(parent->get_root()) : nullptr;
    auto* window = root ? root->get_child() : nullptr;
    if (!window)
        return;
    Gdk::Rectangle anchor(0, 0, parent->get_width(), parent->get_height());
    // With no pointing-to rectangle set, the anchor is the parent's whole box.
    if (!popover.get_pointing_to(anchor))
        anchor = Gdk::Rectangle(0, 0, parent->get_width(), parent->get_height());
    double left = 0, ignore = 0;
    // Only the anchor's left edge matters; y is translated and discarded.
    if (!parent->translate_coordinates(*window, anchor.get_x(), anchor.get_y(), left, ignore))
        return;
    int minWidth = 0, width = 0, base = 0;
    popover.measure(Gtk::Orientation::HORIZONTAL, -1, minWidth, width, base, base);
    const int room = window->get_width();
    int shift = 0;
    if (width <= room && left + width > room)
        shift = room - width - static_cast<int>(left);
    int x = 0, y = 0;
    popover.get_offset(x, y);
    // Only moves and re-presents when the offset changes, which also resets any vertical offset to
    // 0.
    if (x != shift) {
        popover.set_offset(shift, 0);
        popover.present();
    }
}

} // namespace

void KeepLeftToRight(Gtk::Widget& root)
{
    // Does nothing unless the default direction is right to left. A widget with the class
    // "right-to-left" returns before the recursion, so its whole subtree keeps the default
    // direction.
    if (Gtk::Widget::get_default_direction() != Gtk::TextDirection::RTL || root.has_css_class("right-to-left"))
        return;
    root.set_direction(Gtk::TextDirection::LTR);
    for (auto* c = root.get_first_child(); c; c = c->get_next_sibling())
        KeepLeftToRight(*c);
}

void OpenBelowAnchor(Gtk::Popover& popover)
{
    popover.set_position(Gtk::PositionType::BOTTOM);
    // GTK hangs a pop-over below its anchor by its left edge when it aligns to the start.
    popover.set_halign(Gtk::Align::START);
    // Connected after the default handler, so the pop-over is already shown when it is measured.
    // The lambda holds the pop-over by reference; it is safe only because the signal belongs to
    // that same pop-over.
    popover.signal_show().connect(
        [&popover] {
            // Direction is set first so that the measuring in KeepInsideWindow sees the final
            // layout.
            KeepLeftToRight(popover);
            KeepInsideWindow(popover);
        },
        true);
}

} // namespace platform
