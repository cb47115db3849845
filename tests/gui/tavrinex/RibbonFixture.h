#pragma once
// The main window as the program builds it, shown maximised on the test display, with a recording
// browser; helpers that click, double-click and type as the user does.
#include "support/FakeBrowser.h"
#include "support/GuiTest.h"

#include "Hosts.h"
#include "ProgramPath.h"
#include "RibbonButton.h"
#include "RibbonStyle.h"
#include "WebBrowser.h"
#include "tavrinex/Unit1.h"

#include <gtkmm/image.h>
#include <gtkmm/label.h>
#include <gtkmm/togglebutton.h>

#include <gdk/x11/gdkx.h>

namespace ribbon_test {

using test::FakeBrowser;

inline std::string LoadOf(const char* page)
{
    return "LoadUri " + platform::TargetToUri(platform::ProgramDirectory(platform::ProgramFilePath()) + page);
}
inline std::string LoadOfAddress(const std::string& address) { return "LoadUri " + address; }

// The calls each command makes, as its handler states them.
inline const std::string kHome = LoadOf("index.html");
inline const std::string kWeb2 = LoadOfAddress("http://" ProductOnlineHost);
inline const std::string kWeb3 = LoadOfAddress("http://" MakerHomeHost);
inline const std::string kWeb4 = LoadOfAddress("http://" OrvessaHost);
inline const std::string kWeb5 = LoadOfAddress("http://" MakerHomeHost "/help");
inline const std::string kWeb6 =
    LoadOfAddress("http://" TipsHost "/index.php?option=com_alphacontent&section=13&cat=37&Itemid=130");
inline const std::string kAbout = LoadOfAddress(
    "http://" HelpShopHost "/index.php?page=shop.product_details&flypage=flypage&product_id=2&category_id=2"
    "&manufacturer_id=0&option=com_supacart&Itemid=110");
inline const std::string kHelp = LoadOfAddress("http://" HelpShopHost "/help/index.php?act=kb&code=cat&id=3");
inline const std::string kVersions = LoadOfAddress("http://" HelpShopHost "/index.php?option=com_versions&catid=3");
inline const std::string kRecommend = LoadOf("doporucit.html");

struct ScreenBox {
    int x = 0, y = 0, width = 0, height = 0;
};

inline Display* XDisplay() { return gdk_x11_display_get_xdisplay(Gdk::Display::get_default()->gobj()); }

// Where a widget lies on the screen, whichever surface (window or pop-over) holds it.
inline ScreenBox OnScreen(Gtk::Widget& widget)
{
    GtkNative* native = gtk_widget_get_native(widget.gobj());
    graphene_rect_t bounds;
    if (!native || !gtk_widget_compute_bounds(widget.gobj(), GTK_WIDGET(native), &bounds))
        return {};
    double sx = 0, sy = 0;
    gtk_native_get_surface_transform(native, &sx, &sy);
    int rx = 0, ry = 0;
    Window child;
    XTranslateCoordinates(XDisplay(), gdk_x11_surface_get_xid(gtk_native_get_surface(native)),
                          DefaultRootWindow(XDisplay()), 0, 0, &rx, &ry, &child);
    return {rx + static_cast<int>(sx + bounds.origin.x), ry + static_cast<int>(sy + bounds.origin.y),
            static_cast<int>(bounds.size.width), static_cast<int>(bounds.size.height)};
}

inline void Xdotool(std::vector<std::string> args)
{
    args.insert(args.begin(), "xdotool");
    ASSERT_EQ(test::RunProcess(args), 0);
}

// A real click of the left button in the middle of the widget.
inline void Click(Gtk::Widget& widget, int count = 1)
{
    ASSERT_TRUE(widget.get_mapped()) << widget.get_name();
    const auto b = OnScreen(widget);
    Xdotool({"mousemove", std::to_string(b.x + b.width / 2), std::to_string(b.y + b.height / 2)});
    test::Pump(30);
    if (count == 1)
        Xdotool({"click", "1"});
    else
        Xdotool({"click", "--repeat", std::to_string(count), "--delay", "60", "1"});
    test::Pump(120);
}

inline void Key(const std::string& key)
{
    Xdotool({"key", key});
    test::Pump(120);
}

// The visible text of a button: its label's text, markup removed.
inline std::string ButtonText(Gtk::Widget& button)
{
    auto* label = dynamic_cast<Gtk::Label*>(
        test::FindWidget(button, [](Gtk::Widget& w) { return dynamic_cast<Gtk::Label*>(&w) != nullptr; }));
    return label ? std::string(label->get_text()) : std::string();
}
inline Gtk::Label* ButtonLabel(Gtk::Widget& button)
{
    return dynamic_cast<Gtk::Label*>(
        test::FindWidget(button, [](Gtk::Widget& w) { return dynamic_cast<Gtk::Label*>(&w) != nullptr; }));
}
inline Gtk::Image* ButtonPicture(Gtk::Widget& button)
{
    return dynamic_cast<Gtk::Image*>(
        test::FindWidget(button, [](Gtk::Widget& w) { return dynamic_cast<Gtk::Image*>(&w) != nullptr; }));
}

inline Gtk::Button* ButtonOf(const std::vector<Gtk::Button*>& buttons, const char* actionName)
{
    for (auto* b : buttons)
        if (auto* a = platform::ButtonAction(*b); a && a->Name() == actionName)
            return b;
    return nullptr;
}

class RibbonWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = platform::Application::BuildForm<TForm1>(Form1);
        test::App().GtkApp()->add_window(form->Window());
        form->Show();
        ASSERT_TRUE(test::PumpUntil([&] { return form->Window().is_maximized() && form->Window().get_mapped(); }));
        ASSERT_TRUE(test::PumpUntil([&] { return form->Ribbon1->Widget().get_height() > 0; }));
        test::Pump(150);
        FakeBrowser::Calls().clear();
    }
    void TearDown() override
    {
        Xdotool({"mousemove", "1590", "990"});
        form.reset();
        Form1 = nullptr;
        test::Pump(30);
    }
    // Gives the window the keyboard, as a click on its title would.
    void Activate()
    {
        const auto xid = gdk_x11_surface_get_xid(form->Window().get_surface()->gobj());
        Xdotool({"windowactivate", "--sync", std::to_string(xid)});
        ASSERT_TRUE(test::PumpUntil([&] { return form->Window().is_active(); }));
    }
    // Restores the window and gives its client area this size, as the user drags its edge.
    void ResizeTo(int width, int height)
    {
        if (form->Window().is_maximized()) {
            form->Window().unmaximize();
            ASSERT_TRUE(test::PumpUntil([&] { return !form->Window().is_maximized(); }));
            test::Pump(100);
        }
        // The restored window keeps a resize frame around its client area.
        auto surface = form->Window().get_surface();
        const int frameW = surface->get_width() - form->Window().get_width();
        const int frameH = surface->get_height() - form->Window().get_height();
        const auto xid = gdk_x11_surface_get_xid(surface->gobj());
        Xdotool({"windowsize", std::to_string(xid), std::to_string(width + frameW), std::to_string(height + frameH)});
        ASSERT_TRUE(test::PumpUntil(
            [&] { return form->Window().get_width() == width && form->Window().get_height() == height; }))
            << form->Window().get_width() << "x" << form->Window().get_height();
        test::Pump(150);
    }
    std::vector<std::string> TakeCalls()
    {
        auto calls = FakeBrowser::Calls();
        FakeBrowser::Calls().clear();
        return calls;
    }
    platform::Ribbon& Ribbon() { return *form->Ribbon1; }
    // Which of a page's groups show as their drop-down button, left to right.
    std::vector<bool> Collapsed(platform::RibbonPage& page)
    {
        std::vector<bool> out;
        for (std::size_t i = 0; i < page.Groups().size(); ++i)
            out.push_back(page.IsCollapsed(i));
        return out;
    }
    // The browser's top edge in the window: where the ribbon ends.
    int BrowserTop() { return OnScreen(form->WebBrowser1->Widget()).y - OnScreen(form->Window()).y; }

    test::UseFakeBrowser fake;
    std::unique_ptr<TForm1> form;
};

} // namespace ribbon_test
