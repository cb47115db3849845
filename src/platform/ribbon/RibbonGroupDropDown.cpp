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

    Glib::RefPtr<Gdk::Texture> picture;
    int size = 16;
    if (const ActionBarElement* element = manager.BarElement(source.Name()))
        for (const auto& item : element->items) {
            if (!item.action)
                continue;
            ImageList* images = item.action->Manager().Images();
            if ((picture = ListPicture(images, item.imageIndex))) {
                size = images->Size();
                break;
            }
        }
    auto* content = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, 0);
    content->append(*MakePicture(picture, size));
    auto* arrow = Gtk::make_managed<Gtk::Image>();
    arrow->set_from_icon_name("pan-down-symbolic");
    arrow->set_pixel_size(8);
    arrow->set_valign(Gtk::Align::END);
    content->append(*arrow);
    set_child(*content);
    SetAccessibleName(*this, source.Def().caption);

    popover_.add_css_class("ribbon-group-popover");
    popover_.set_position(Gtk::PositionType::BOTTOM);
    popover_.set_has_arrow(false);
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
