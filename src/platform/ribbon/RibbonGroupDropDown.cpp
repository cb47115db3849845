/*
 * Builds a toolbar button that carries its own RibbonGroup, made from the source group's def and
 * built from the given manager, and shows that group in a pop-over below the button when clicked.
 * The button's picture is the first entry picture found in the bar element bound to the source's
 * name, followed by a small down arrow. The destructor closes the pop-over and takes the group's
 * widget out before detaching it, since that widget belongs to group_.
 */
#include "RibbonGroupDropDown.h"

#include "Accessible.h"
#include "ImageList.h"
#include "RibbonStyle.h"

#include <gtkmm/box.h>
#include <gtkmm/image.h>

namespace platform {

RibbonGroupDropDown::RibbonGroupDropDown(const RibbonGroup& source, ActionManager& manager, double scale)
    : source_(source), group_(std::make_unique<RibbonGroup>(source.Def(), scale))
{
    group_->Build(manager);
    set_name(std::string(source.Name()) + ".DropDown");
    add_css_class("ribbon-button");
    add_css_class("picture-only");
    add_css_class("ribbon-group-drop-down");
    set_has_tooltip(false);
    set_focus_on_click(false);

    // The first picture of the group, at the toolbar's size.
    const ImageList* images = nullptr;
    // Stays -1 with no image list when no entry has a picture.
    int index = -1;
    if (const ActionBarElement* element = manager.BarElement(source.Name()))
        for (const auto& item : element->items) {
            if (!item.action)
                continue;
            if (ListPicture(item.action->Manager().Images(), item.imageIndex)) {
                images = item.action->Manager().Images();
                index = item.imageIndex;
                break;
            }
        }
    auto* content = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, 0);
    content->append(*MakePicture(images, index, ribbon_metrics::kToolbarPicture));
    auto* arrow = Gtk::make_managed<Gtk::Image>();
    arrow->set_from_icon_name("pan-down-symbolic");
    arrow->set_pixel_size(8);
    arrow->set_valign(Gtk::Align::END);
    content->append(*arrow);
    set_child(*content);
    SetAccessibleName(*this, source.Def().caption);

    popover_.add_css_class("ribbon-group-popover");
    OpenBelowAnchor(popover_);
    popover_.set_has_arrow(false);
    // The widget stays owned by group_, so the destructor unsets it rather than letting the
    // pop-over free it.
    popover_.set_child(group_->Widget());
    popover_.set_parent(*this);
    NoTooltips(popover_);
    signal_clicked().connect([this] { popover_.popup(); });
}

RibbonGroupDropDown::~RibbonGroupDropDown()
{
    popover_.popdown();
    popover_.unset_child();
    popover_.unparent();
}

} // namespace platform
