#pragma once
// The buttons of the ribbon's bars: each shows one entry and runs its action when clicked.
#include <gdkmm/texture.h>
#include <gtkmm/button.h>

#include <memory>
#include <string>

namespace platform {

class Action;
class ImageList;
struct ActionClientItem;

enum class RibbonButtonKind {
    Silver,       // small ribbon button: 16-pixel picture, caption without access key
    Plain,        // toolbar button: picture at its list's size, caption with the access key underlined
    PictureOnly,  // quick-access toolbar
    MenuEntry,    // application menu: picture and caption with the access key underlined
    Option,       // application menu's option button: caption alone
};

struct RibbonButtonSpec {
    Action* action = nullptr;
    std::string caption;
    std::string accessKey;
    Glib::RefPtr<Gdk::Texture> picture;
    int pictureSize = 16;
    const ImageList* images = nullptr;  // where `picture` comes from, to draw it again at the screen's scale
    int imageIndex = -1;
    RibbonButtonKind kind = RibbonButtonKind::Plain;
    bool checkBox = false;  // a toggle that follows the action's checked state
    bool rightToLeft = false;
};

// The entry's command, caption, access key and picture (its own index in `images`, at that list's size).
RibbonButtonSpec SpecFor(const ActionClientItem& item, const ImageList* images);

// A button for the entry; the action runs through its normal run (update, enabled check,
// execute). Any pop-over holding the button closes before the action runs.
std::unique_ptr<Gtk::Button> MakeRibbonButton(const RibbonButtonSpec& spec);

// The action a ribbon button runs, or null for another widget.
Action* ButtonAction(const Gtk::Widget& button);

// Closes every pop-over that holds the widget.
void ClosePopoversAround(Gtk::Widget& widget);

} // namespace platform
