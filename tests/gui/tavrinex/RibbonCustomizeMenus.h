#pragma once
// The ribbon's own menus as the user sees them: their entries with ticks, chosen with a real click,
// and right clicks on the ribbon.
#include "RibbonFixture.h"

#include "RibbonContextMenu.h"
#include "RibbonCustomizeHost.h"
#include "RibbonQuickAccessMenu.h"

#include <gtkmm/popovermenu.h>

#include <cstdlib>

namespace ribbon_test {

struct MenuEntry {
    std::string text;
    bool ticked = false;
    bool enabled = true;
    Gtk::Widget* widget = nullptr;
};

// The entries of a menu that are shown, top to bottom.
inline std::vector<MenuEntry> Entries(Gtk::Widget& menu)
{
    std::vector<MenuEntry> out;
    for (Gtk::Widget* w : test::FindAll(menu, [](Gtk::Widget& w) {
             return std::string(G_OBJECT_TYPE_NAME(w.gobj())) == "GtkModelButton" && w.get_mapped();
         })) {
        gchar* text = nullptr;
        gboolean active = FALSE;
        g_object_get(w->gobj(), "text", &text, "active", &active, nullptr);
        out.push_back({text ? text : "", active != FALSE, w->is_sensitive(), w});
        g_free(text);
    }
    return out;
}

inline std::vector<std::string> Texts(const std::vector<MenuEntry>& entries)
{
    std::vector<std::string> out;
    for (const auto& e : entries)
        out.push_back(e.text);
    return out;
}

inline const MenuEntry* EntryOf(const std::vector<MenuEntry>& entries, const std::string& text)
{
    for (const auto& e : entries)
        if (e.text == text)
            return &e;
    return nullptr;
}

// A real right click at a point of the widget (its middle by default).
inline void RightClick(Gtk::Widget& widget, int dx = -1, int dy = -1)
{
    ASSERT_TRUE(widget.get_mapped()) << widget.get_name();
    const auto b = OnScreen(widget);
    const int x = b.x + (dx < 0 ? b.width / 2 : dx), y = b.y + (dy < 0 ? b.height / 2 : dy);
    Xdotool({"mousemove", std::to_string(x), std::to_string(y)});
    test::Pump(30);
    Xdotool({"click", "3"});
    test::Pump(150);
}

// With RIBBON_TEST_SHOTS set to a folder, a picture of the screen goes there under this name.
inline void Shot(const std::string& name)
{
    if (const char* folder = std::getenv("RIBBON_TEST_SHOTS")) {
        test::Pump(200);
        test::RunProcess({"import", "-window", "root", std::string(folder) + "/" + name + ".png"});
    }
}

// A real drag with the left button from one screen point to another, in steps.
inline void Drag(int fromX, int fromY, int toX, int toY)
{
    auto move = [](int x, int y) {
        Xdotool({"mousemove", std::to_string(x), std::to_string(y)});
        test::Pump(40);
    };
    move(fromX, fromY);
    Xdotool({"mousedown", "1"});
    test::Pump(40);
    for (int step = 1; step <= 12; ++step)
        move(fromX + (toX - fromX) * step / 12, fromY + (toY - fromY) * step / 12);
    // A short rest on the target, as a hand makes, so that the target has answered before the drop.
    move(toX + 1, toY);
    move(toX, toY);
    test::Pump(60);
    Xdotool({"mouseup", "1"});
    test::Pump(200);
}

class RibbonMenus : public RibbonWindow {
protected:
    platform::RibbonCustomizeHost& Host() { return Ribbon().Customizing(); }
    platform::RibbonQuickAccessToolbar& Toolbar() { return *form->RibbonQuickAccessToolbar1; }

    // Opens the toolbar's menu with its drop-down button and returns its entries.
    std::vector<MenuEntry> OpenToolbarMenu()
    {
        Click(Toolbar().DropDownButton());
        auto& menu = Host().QuickAccessMenu();
        EXPECT_TRUE(test::PumpUntil([&] { return menu.IsOpen() && !Entries(*menu.Menu()).empty(); }));
        test::Pump(100);
        return menu.IsOpen() ? Entries(*menu.Menu()) : std::vector<MenuEntry>{};
    }
    std::vector<MenuEntry> OpenContextMenu(Gtk::Widget& widget, int dx = -1, int dy = -1)
    {
        RightClick(widget, dx, dy);
        auto& menu = Host().ContextMenu();
        EXPECT_TRUE(test::PumpUntil([&] { return menu.IsOpen() && !Entries(menu.Menu()).empty(); }));
        test::Pump(100);
        return menu.IsOpen() ? Entries(menu.Menu()) : std::vector<MenuEntry>{};
    }
    // Chooses an entry of an open menu with a real click.
    void Choose(const std::vector<MenuEntry>& entries, const std::string& text)
    {
        const MenuEntry* entry = EntryOf(entries, text);
        ASSERT_NE(entry, nullptr) << text;
        Click(*entry->widget);
        test::Pump(100);
    }
    bool AnyMenuOpen() { return Host().QuickAccessMenu().IsOpen() || Host().ContextMenu().IsOpen(); }
};

} // namespace ribbon_test
