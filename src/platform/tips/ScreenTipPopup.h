#pragma once
// The framed pop-up of one screen tip: header, description, a separator, footer picture and text.
#include "ScreenTipsManager.h"

#include <gtkmm/box.h>
#include <gtkmm/cssprovider.h>
#include <gtkmm/popover.h>
#include <sigc++/connection.h>

namespace platform {

class ScreenTipPopup {
public:
    static constexpr int kWidth = 210;
    static constexpr int kHideAfterMilliseconds = 20000;
    static constexpr int kPointerCheckMilliseconds = 100;

    struct Look {
        ScreenTipsManager::Color gradientStart, gradientEnd, border;
        double cornerRadius = 0;
    };

    // The pop-up hangs off `root`, the form's topmost widget.
    ScreenTipPopup(Gtk::Widget& root, const Look& look);
    ~ScreenTipPopup();
    ScreenTipPopup(const ScreenTipPopup&) = delete;
    ScreenTipPopup& operator=(const ScreenTipPopup&) = delete;

    // Opens the tip for `control`: its left edge at the control's left edge plus offsetX, its top
    // offsetY below the bottom edge of `below` (the control itself when null).
    void Show(Gtk::Widget& control, Gtk::Widget* below, int offsetX, int offsetY, const ScreenTipContent& content);
    void Hide();
    bool Shown() const;

    Gtk::Popover& Widget() { return popover_; }

private:
    void Fill(const ScreenTipContent& content);
    void WatchPointer(Gtk::Widget& control);
    void StopWatching();

    Gtk::Widget& root_;
    Glib::RefPtr<Gtk::CssProvider> css_;
    Gtk::Popover popover_;
    Gtk::Box box_{Gtk::Orientation::VERTICAL};
    Gtk::Widget* control_ = nullptr;
    sigc::connection controlGone_, hideTimer_, pointerCheck_;
};

} // namespace platform
