#include "RibbonButton.h"

#include "Accessible.h"
#include "Action.h"
#include "ActionManager.h"
#include "ImageList.h"
#include "RibbonStyle.h"

#include <glibmm/main.h>
#include <gtkmm/box.h>
#include <gtkmm/image.h>
#include <gtkmm/label.h>
#include <gtkmm/popover.h>
#include <gtkmm/togglebutton.h>
#include <sigc++/adaptors/track_obj.h>

namespace platform {
namespace {

const Glib::Quark& ActionQuark()
{
    static const Glib::Quark quark("platform-ribbon-action");
    return quark;
}

void Follow(Gtk::Button& button, Action* action)
{
    auto sync = [&button, action] {
        button.set_sensitive(action->Enabled());
        if (auto* toggle = dynamic_cast<Gtk::ToggleButton*>(&button)) {
            toggle->set_active(action->Checked());
            SetAccessibleChecked(button, action->Checked());
        }
    };
    // A bar that shows a command brings its state up to date.
    action->Update();
    sync();
    action->SignalChanged().connect(sigc::track_object(sync, button));
}

} // namespace

std::unique_ptr<Gtk::Button> MakeRibbonButton(const RibbonButtonSpec& spec)
{
    std::unique_ptr<Gtk::Button> button;
    if (spec.checkBox)
        button = std::make_unique<Gtk::ToggleButton>();
    else
        button = std::make_unique<Gtk::Button>();
    button->add_css_class("ribbon-button");
    button->set_has_tooltip(false);
    button->set_focus_on_click(false);
    if (spec.action)
        button->set_name(spec.action->Name());

    auto* content = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, 4);
    if (spec.kind != RibbonButtonKind::Option && (spec.picture || spec.kind == RibbonButtonKind::PictureOnly))
        content->append(spec.images && spec.picture ? *MakePicture(spec.images, spec.imageIndex, spec.pictureSize)
                                                    : *MakePicture(spec.picture, spec.pictureSize));
    if (spec.kind != RibbonButtonKind::PictureOnly) {
        auto* label = Gtk::make_managed<Gtk::Label>();
        if (spec.kind == RibbonButtonKind::Silver || spec.kind == RibbonButtonKind::Option)
            label->set_text(spec.caption);
        else
            label->set_markup(AccessKeyMarkup(spec.caption, spec.accessKey));
        label->set_xalign(0);
        if (spec.rightToLeft) {
            label->set_direction(Gtk::TextDirection::RTL);
            label->add_css_class("right-to-left");
        }
        content->append(*label);
    }
    button->set_child(*content);
    // A picture-only button is read out by its command's caption as well.
    SetAccessibleName(*button, spec.caption);

    switch (spec.kind) {
    case RibbonButtonKind::Silver: button->add_css_class("silver"); break;
    case RibbonButtonKind::Plain: button->add_css_class("plain"); break;
    case RibbonButtonKind::PictureOnly: button->add_css_class("picture-only"); break;
    case RibbonButtonKind::MenuEntry: button->add_css_class("menu-entry"); break;
    case RibbonButtonKind::Option: button->add_css_class("option"); break;
    }

    if (Action* action = spec.action) {
        button->set_data(ActionQuark(), action);
        Follow(*button, action);
        auto* raw = button.get();
        auto run = [raw, action] {
            ClosePopoversAround(*raw);
            // The run may close the window: nothing of the button is touched after it,
            // except a toggle, which shows the checked state the action now has.
            const bool toggle = dynamic_cast<Gtk::ToggleButton*>(raw) != nullptr;
            action->Run();
            if (toggle) {
                static_cast<Gtk::ToggleButton*>(raw)->set_active(action->Checked());
                SetAccessibleChecked(*raw, action->Checked());
            }
        };
        if (auto* toggle = dynamic_cast<Gtk::ToggleButton*>(button.get())) {
            toggle->signal_toggled().connect([toggle, action, run] {
                // Our own syncing to the action's state is no click.
                if (toggle->get_active() != action->Checked())
                    run();
            });
        } else {
            button->signal_clicked().connect(run);
        }
    }
    return button;
}

Action* ButtonAction(const Gtk::Widget& button)
{
    return static_cast<Action*>(const_cast<Gtk::Widget&>(button).get_data(ActionQuark()));
}

void ClosePopoversAround(Gtk::Widget& widget)
{
    // Hidden once the click is over: a pop-over that goes in the middle of its own click leaves
    // GTK's pointer grab behind, and the next click would go nowhere.
    for (Gtk::Widget* w = &widget; w; w = w->get_parent())
        if (auto* popover = dynamic_cast<Gtk::Popover*>(w))
            Glib::signal_idle().connect_once(sigc::track_object([popover] { popover->popdown(); }, *popover));
}

RibbonButtonSpec SpecFor(const ActionClientItem& item, const ImageList* images)
{
    RibbonButtonSpec spec;
    spec.action = item.action;
    spec.caption = item.caption;
    spec.accessKey = item.accessKey;
    spec.picture = ListPicture(images, item.imageIndex);
    spec.pictureSize = images ? images->Size() : 16;
    spec.images = images;
    spec.imageIndex = item.imageIndex;
    return spec;
}

} // namespace platform
