/*
 * Shows one screen tip in a pop-over parented to the form's root widget, with a frame and gradient
 * from its own CSS class and provider. Show fills it with header, description lines, a separator
 * and the footer, then places it under the control. It hides after a fixed timeout, when the
 * control is destroyed, or when a poll finds the pointer over neither the control nor the tip.
 * Hide stops all timers and watches; the destructor then unparents the pop-over and removes the
 * provider.
 */
#include "ScreenTipPopup.h"

#include <gdkmm/pixbuf.h>
#include <gdkmm/texture.h>
#include <glibmm/main.h>
#include <glibmm/markup.h>
#include <gdkmm/seat.h>
#include <gdkmm/surface.h>
#include <gtkmm/cssprovider.h>
#include <gtkmm/native.h>
#include <gtkmm/image.h>
#include <gtkmm/label.h>
#include <gtkmm/separator.h>
#include <gtkmm/stylecontext.h>

#include <cstdio>

namespace platform {

namespace {

constexpr int kFrame = 1;  // the frame is one pixel wide
constexpr int kPadding = 5;
constexpr int kFooterPicture = 14;

std::string Css(const ScreenTipsManager::Color& c)
{
    char buf[32];
    // For example {255, 128, 0} gives "rgb(255,128,0)".
    std::snprintf(buf, sizeof buf, "rgb(%d,%d,%d)", c.r, c.g, c.b);
    return buf;
}

Gtk::Label* TipLabel(const std::string& text, bool bold)
{
    auto* label = Gtk::make_managed<Gtk::Label>();
    // Only the header goes through markup, so its text is escaped; set_text takes the description
    // as plain text.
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
    // A one-character natural width keeps the label from asking for more than the box's fixed
    // width, so long text wraps instead.
    label->set_max_width_chars(1);
    return label;
}

// Whether the pointer is over the widget's border box.
bool PointerOver(Gtk::Widget& widget)
{
    auto* native = widget.get_native();
    if (!native || !widget.get_mapped())
        return false;
    auto surface = native->get_surface();
    auto seat = widget.get_display()->get_default_seat();
    auto pointer = seat ? seat->get_pointer() : Glib::RefPtr<Gdk::Device>();
    if (!surface || !pointer)
        return false;
    double x = 0, y = 0;
    Gdk::ModifierType mask;
    surface->get_device_position(pointer, x, y, mask);
    double sx = 0, sy = 0;
    // The surface may extend past the native widget, for example by a client-side shadow;
    // subtracting the transform puts the pointer in the native widget's coordinates, where the
    // bounds are.
    gtk_native_get_surface_transform(native->gobj(), &sx, &sy);
    graphene_rect_t b;
    if (!gtk_widget_compute_bounds(widget.gobj(), GTK_WIDGET(native->gobj()), &b))
        return false;
    x -= sx;
    y -= sy;
    // Half-open on the right and bottom, so a box 210 wide covers x from 0 up to but not including
    // 210.
    return x >= b.origin.x && y >= b.origin.y && x < b.origin.x + b.size.width && y < b.origin.y + b.size.height;
}

} // namespace

ScreenTipPopup::ScreenTipPopup(Gtk::Widget& root, const Look& look) : root_(root)
{
    popover_.set_has_arrow(false);
    // No autohide and no focus, so the tip never grabs input or takes focus from the form while
    // the pointer moves over it.
    popover_.set_autohide(false);
    popover_.set_can_focus(false);
    popover_.set_position(Gtk::PositionType::BOTTOM);
    // The frame and gradient belong to the tip itself; no theme padding or shadow around it.
    static int count = 0;
    const std::string cls = "screen-tip-" + std::to_string(++count);
    popover_.add_css_class(cls);
    css_ = Gtk::CssProvider::create();
    css_->load_from_data("popover." + cls + " { padding: 0; margin: 0; background: none; box-shadow: none; }"
                         "popover." + cls + " > contents { padding: 0; margin: 0; min-width: 0; min-height: 0;"
                         " box-shadow: none; border: " + std::to_string(kFrame) + "px solid " + Css(look.border) + ";"
                         " border-radius: " + std::to_string(look.cornerRadius) + "px;"
                         " background-image: linear-gradient(to bottom, " + Css(look.gradientStart) + ", " +
                         Css(look.gradientEnd) + "); color: black; }"
                         "popover." + cls + " separator { min-height: 1px; background: " + Css(look.border) + "; }");
    Gtk::StyleContext::add_provider_for_display(root.get_display(), css_, GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);

    box_.set_margin(kPadding);
    // 210 - 2 * (1 + 5) = 198, so the content plus padding and frame makes the tip exactly kWidth
    // wide.
    box_.set_size_request(kWidth - 2 * (kFrame + kPadding), -1);
    box_.set_spacing(4);
    popover_.set_child(box_);
    // The pop-over hangs on root_ until the destructor unparents it.
    popover_.set_parent(root_);
}

ScreenTipPopup::~ScreenTipPopup()
{
    Hide();
    popover_.unparent();
    Gtk::StyleContext::remove_provider_for_display(root_.get_display(), css_);
}

bool ScreenTipPopup::Shown() const { return popover_.get_visible(); }

void ScreenTipPopup::Fill(const ScreenTipContent& content)
{
    // Clears the previous tip's widgets, since one pop-over is refilled on each Show.
    while (auto* child = box_.get_first_child())
        box_.remove(*child);
    if (!content.header.empty())
        box_.append(*TipLabel(content.header, true));
    for (const auto& line : content.description) {
        auto* label = TipLabel(line, false);
        label->set_margin_start(8);
        box_.append(*label);
    }
    // The separator and footer are added even when the footer text is empty.
    box_.append(*Gtk::make_managed<Gtk::Separator>(Gtk::Orientation::HORIZONTAL));
    auto* footer = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, 4);
    if (content.footerImage) {
        // A picture that cannot be read leaves its place empty; the tip shows all the same.
        auto* picture = Gtk::make_managed<Gtk::Image>();
        try {
            // Scales the resource to 14 by 14 without keeping its aspect ratio.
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
    // Hiding first stops the previous tip's timer and pointer watch, so only one set runs at a
    // time.
    Hide();
    Fill(content);

    // Edges of the controls' border boxes, in the root widget's coordinates.
    Gdk::Rectangle at(0, 0, kWidth, 1);
    graphene_rect_t bounds;
    if (gtk_widget_compute_bounds(control.gobj(), root_.gobj(), &bounds))
        at.set_x(static_cast<int>(bounds.origin.x) + offsetX);
    Gtk::Widget& edge = below ? *below : control;
    if (gtk_widget_compute_bounds(edge.gobj(), root_.gobj(), &bounds))
        at.set_y(static_cast<int>(bounds.origin.y + bounds.size.height) + offsetY);
    // The pop-up centres itself under a rectangle of its own width, just above where it opens.
    at.set_y(at.get_y() - 1);
    popover_.set_pointing_to(at);
    popover_.popup();

    WatchPointer(control);
    // Returning false makes this a one-shot timer after 20 seconds; Hide also disconnects it when
    // the tip goes sooner.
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
    if (popover_.get_visible())
        popover_.popdown();
}

void ScreenTipPopup::WatchPointer(Gtk::Widget& control)
{
    control_ = &control;
    // Clears control_ before hiding, so nothing touches the destroyed widget.
    controlGone_ = control.signal_destroy().connect([this] {
        control_ = nullptr;
        Hide();
    });
    // Crossing events come only to controllers that saw the pointer enter, and the pointer is on
    // the control already when the tip opens; so look where it is instead.
    pointerCheck_ = Glib::signal_timeout().connect(
        [this] {
            // The tip stays while the pointer is over the control or over the tip itself, so the
            // pointer may move onto it. Returning false ends the poll.
            if (control_ && !PointerOver(*control_) && !PointerOver(popover_)) {
                Hide();
                return false;
            }
            return true;
        },
        kPointerCheckMilliseconds);
}

void ScreenTipPopup::StopWatching()
{
    pointerCheck_.disconnect();
    controlGone_.disconnect();
    control_ = nullptr;
}

} // namespace platform
