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

} // namespace platform
