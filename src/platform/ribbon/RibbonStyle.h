#pragma once
// The look of the ribbon: its stylesheet, its metrics at the screen's density, and captions
// with an underlined access key that is shown but never bound to a key.
#include <gdkmm/display.h>
#include <gdkmm/texture.h>

#include <string>
#include <string_view>

namespace Gtk {
class Widget;
class Image;
class Popover;
} // namespace Gtk

namespace platform {

// Metrics of the ribbon's parts at 96 dpi.
namespace ribbon_metrics {
constexpr int kTitleStrip = 30;
constexpr int kCaptionStrip = 17;  // bottom strip of a group with its caption
constexpr int kGroupTopPad = 2;
constexpr int kGroupSidePad = 3;
constexpr int kColumnGap = 2;
constexpr int kSmallButton = 22;   // silver small button
constexpr int kPlainButtonPad = 8; // plain toolbar button: picture + this
constexpr int kToolbarPicture = 16; // quick-access toolbar
// Below this client size the ribbon keeps its title strip only.
constexpr int kShrinkHeight = 250;
constexpr int kShrinkWidth = 300;
} // namespace ribbon_metrics

// Loads the stylesheet of a ribbon style, once per display, at application priority.
void LoadRibbonStyle(const Glib::RefPtr<Gdk::Display>& display);
// The CSS class of a style name: "Ribbon - Silver" -> "ribbon-silver".
std::string StyleClass(std::string_view styleName);

// Screen density over 96 dpi, from the display's font resolution.
double RibbonScale(const Glib::RefPtr<Gdk::Display>& display);
int Scaled(int pixels, double scale);

// Pango markup of a caption with its access-key letter underlined: ("Zpět", "Z") -> "<u>Z</u>pět".
// Markup, not a mnemonic: typing the letter does nothing.
std::string AccessKeyMarkup(std::string_view caption, std::string_view accessKey);

// Turns tooltips off for a widget and everything inside it.
void NoTooltips(Gtk::Widget& root);

class ImageList;
// Picture `index` of the list; null when the list has none there or its source cannot be read.
Glib::RefPtr<Gdk::Texture> ListPicture(const ImageList* images, int index);

// A picture of an image list shown at the list's size.
Gtk::Image* MakePicture(const Glib::RefPtr<Gdk::Texture>& texture, int size);
// Picture `index` of the list shown `size` logical pixels wide, drawn at the device pixels of the
// screen it is on, so that it stays sharp where a logical pixel is several device pixels.
Gtk::Image* MakePicture(const ImageList* images, int index, int size);

// Lays a widget and everything in it out left to right, whatever the language's direction, except
// the captions marked "right-to-left".
void KeepLeftToRight(Gtk::Widget& root);

// A menu or drop-down opens below its anchor (the widget it hangs on, or the point it is given),
// its left edge at the anchor's left edge; moved left as far as it must to stay inside the window
// when the window has room for it, else kept inside the screen by the display.
void OpenBelowAnchor(Gtk::Popover& popover);

} // namespace platform
