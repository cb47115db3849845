/*
 * Shows a framed, gradient-filled tip under a control, in a popover parented to a root widget.
 * Show rebuilds the content, places the popover from the control's bounds and then watches the
 * pointer. One motion controller on the control and one on the tip both call CheckPointer when the
 * pointer leaves, and the tip is hidden once the pointer is on neither. A timeout also hides the
 * tip, and so does destroying the control. Hide undoes all of this, so both Show and the
 * destructor begin with it.
 */
#include "ScreenTipPopup.h"

#include <gdkmm/pixbuf.h>
#include <gdkmm/texture.h>
#include <glibmm/main.h>
#include <glibmm/markup.h>
#include <gtkmm/cssprovider.h>
#include <gtkmm/image.h>
#include <gtkmm/label.h>
#include <gtkmm/separator.h>
#include <gtkmm/stylecontext.h>

#include <cstdio>

namespace platform {

namespace {

constexpr int kFrame = 1;  // the frame is one pixel wide
constexpr int kFooterPicture = 14;

std::string Css(const ScreenTipsManager::Color& c)
{
    char buf[32];
    // snprintf cuts the text at the buffer size rather than writing past it.
    std::snprintf(buf, sizeof buf, "rgb(%d,%d,%d)", c.r, c.g, c.b);
    return buf;
}

Gtk::Label* TipLabel(const std::string& text, bool bold)
{
    auto* label = Gtk::make_managed<Gtk::Label>();
    // Escaping keeps characters such as < or & in the header from being read as markup.
    if (bold)
        label->set_markup("<b>" + Glib::Markup::escape_text(text) + "</b>");
    else
        label->set_text(text);
    label->set_xalign(0);
    label->set_halign(Gtk::Align::FILL);
    label->set_hexpand(true);
    // Wrap at the tip's width instead of widening it.
    label->set_wrap(true);
    label->set_wrap_mode(Pango::WrapMode::WORD_CHAR);
    // A maximum of one character makes the label ask for almost no natural width, so the box's
    // size request sets the width and the text wraps inside it.
    label->set_max_width_chars(1);
    return label;
}

} // namespace

ScreenTipPopup::ScreenTipPopup(Gtk::Widget& root, const Look& look) : root_(root)
{
    popover_.set_has_arrow(false);
    popover_.set_autohide(false);
    popover_.set_can_focus(false);
    popover_.set_position(Gtk::PositionType::BOTTOM);
    popover_.add_css_class("screen-tip");
    // The frame and gradient belong to the tip itself; no theme padding or shadow around it.
    auto css = Gtk::CssProvider::create();
    // The colours and radius come from the Look given at construction, so they stay fixed for this
    // popup's life. The provider is added only to the popover's own style context.
    css->load_from_data("popover.screen-tip { padding: 0; margin: 0; background: none; box-shadow: none; }"
                        "popover.screen-tip > contents { padding: 0; margin: 0; min-width: 0; min-height: 0;"
                        " box-shadow: none; border: " + std::to_string(kFrame) + "px solid " + Css(look.border) + ";"
                        " border-radius: " + std::to_string(look.cornerRadius) + "px;"
                        " background-image: linear-gradient(to bottom, " + Css(look.gradientStart) + ", " +
                        Css(look.gradientEnd) + "); color: black; }");
    popover_.get_style_context()->add_provider(css, GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);

    // The box takes kWidth minus the frame on both sides (1 pixel each), so the tip, border
    // included, is kWidth wide.
    box_.set_size_request(kWidth - 2 * kFrame, -1);
    box_.set_spacing(4);
    box_.set_margin(5);
    popover_.set_child(box_);
    // The popover is parented to root_ here and unparented in the destructor, so the rectangles
    // given to set_pointing_to are in root_'s coordinates.
    popover_.set_parent(root_);

    tipMotion_ = Gtk::EventControllerMotion::create();
    // Leaving the tip also starts the check, so the tip stays while the pointer moves from the
    // control onto it.
    tipMotion_->signal_leave().connect([this] { CheckPointer(); });
    popover_.add_controller(tipMotion_);
}

ScreenTipPopup::~ScreenTipPopup()
{
    // Hide removes the controller from the control and cancels the timer and idle callbacks, whose
    // lambdas capture this, before the object goes away.
    Hide();
    popover_.unparent();
}

bool ScreenTipPopup::Shown() const { return popover_.get_visible(); }

void ScreenTipPopup::Fill(const ScreenTipContent& content)
{
    // Old children are removed first, so repeated Shows do not stack content.
    while (auto* child = box_.get_first_child())
        box_.remove(*child);
    if (!content.header.empty())
        box_.append(*TipLabel(content.header, true));
    for (const auto& line : content.description) {
        auto* label = TipLabel(line, false);
        label->set_margin_start(8);
        box_.append(*label);
    }
    box_.append(*Gtk::make_managed<Gtk::Separator>(Gtk::Orientation::HORIZONTAL));
    auto* footer = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, 4);
    if (content.footerImage) {
        // A picture that cannot be read leaves its place empty; the tip shows all the same.
        auto* picture = Gtk::make_managed<Gtk::Image>();
        try {
            // A resource error is swallowed, leaving an empty image that is still sized 14 pixels.
            picture->set(Gdk::Texture::create_for_pixbuf(
                Gdk::Pixbuf::create_from_resource(content.footerImage, kFooterPicture, kFooterPicture, false)));
        } catch (const Glib::Error&) {
        }
        picture->set_pixel_size(kFooterPicture);
        footer->append(*picture);
    }
    footer->append(*TipLabel(content.footer, true));
    box_.append(*footer);
}

void ScreenTipPopup::Show(Gtk::Widget& control, Gtk::Widget* below, int offsetX, int offsetY,
                          const ScreenTipContent& content)
{
    // Hiding first drops the previous control's watcher and timer, so only one control is watched
    // at a time.
    Hide();
    Fill(content);

    // Edges of the controls' border boxes, in the root widget's coordinates.
    Gdk::Rectangle at(0, 0, kWidth, 1);
    graphene_rect_t bounds;
    // If the bounds cannot be computed, the coordinate stays 0 and no offset is added to it.
    if (gtk_widget_compute_bounds(control.gobj(), root_.gobj(), &bounds))
        at.set_x(static_cast<int>(bounds.origin.x) + offsetX);
    // below lets the tip hang under another widget than the control, while x still follows the
    // control.
    Gtk::Widget& edge = below ? *below : control;
    if (gtk_widget_compute_bounds(edge.gobj(), root_.gobj(), &bounds))
        at.set_y(static_cast<int>(bounds.origin.y + bounds.size.height) + offsetY);
    left_ = at.get_x();
    top_ = at.get_y();
    // The pop-up centres itself under a rectangle of its own width, just above where it opens.
    at.set_y(top_ - 1);
    popover_.set_pointing_to(at);
    popover_.popup();

    WatchPointer(control);
    // Returning false makes the timeout fire once, and Hide disconnects it if it is still pending.
    hideTimer_ = Glib::signal_timeout().connect(
        [this] {
            Hide();
            return false;
        },
        kHideAfterMilliseconds);
}

void ScreenTipPopup::Hide()
{
    StopWatching();
    hideTimer_.disconnect();
    // Popping down only when visible lets Hide be called again and again, from Show, the timer and
    // the destructor.
    if (popover_.get_visible())
        popover_.popdown();
}

void ScreenTipPopup::WatchPointer(Gtk::Widget& control)
{
    control_ = &control;
    controlMotion_ = Gtk::EventControllerMotion::create();
    controlMotion_->signal_leave().connect([this] { CheckPointer(); });
    control.add_controller(controlMotion_);
    // When the control is destroyed, control_ is cleared before Hide, so StopWatching does not
    // call remove_controller on the dying widget.
    controlGone_ = control.signal_destroy().connect([this] {
        control_ = nullptr;
        Hide();
    });
}

void ScreenTipPopup::StopWatching()
{
    pointerCheck_.disconnect();
    controlGone_.disconnect();
    // Both are checked because the destroy handler may already have cleared control_.
    if (control_ && controlMotion_)
        control_->remove_controller(controlMotion_);
    controlMotion_.reset();
    control_ = nullptr;
}

// Crossing from the control into the tip comes as a leave and then an enter: look once both are in.
void ScreenTipPopup::CheckPointer()
{
    // Only one idle check waits at a time; a second leave replaces the first.
    pointerCheck_.disconnect();
    pointerCheck_ = Glib::signal_idle().connect([this] {
        const bool onControl = controlMotion_ && controlMotion_->contains_pointer();
        // The tip stays while the pointer is on either the control or the tip.
        if (!onControl && !tipMotion_->contains_pointer())
            Hide();
        return false;
    });
}

} // namespace platform
