// The ribbon under the user's language, theme and screen: a right-to-left language lays out only
// the captions that ask for it; a dark theme leaves the ribbon's own colours alone; a screen of
// scale 2 gets pictures drawn at its device pixels. The theme and the scale are fixed when GTK
// starts, so those cases run in a second run of this program with the setting in its environment.
#include "RibbonCustomizeMenus.h"

#include "ImageList.h"
#include "RibbonApplicationMenu.h"

#include <gtkmm/popover.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>

namespace {

using namespace ribbon_test;

// Set in the second run: the case it is for.
const char* ChildCase() { return std::getenv("RIBBON_LOOK_CASE"); }

// Runs one test of this program again with more in its environment; true when it passed.
bool RunAgain(const std::string& test, const std::vector<std::string>& env, std::string& output)
{
    std::vector<std::string> all = env;
    all.push_back("RIBBON_LOOK_CASE=" + test);
    const std::string self = std::filesystem::read_symlink("/proc/self/exe");
    const int status = test::RunProcess({self, "--gtest_filter=RibbonLook." + test}, all, &output, 90);
    return status == 0 && output.find("[  PASSED  ] 1 test") != std::string::npos;
}

class RibbonLook : public RibbonMenus {
protected:
    void SetUp() override
    {
        if (rightToLeft)
            Gtk::Widget::set_default_direction(Gtk::TextDirection::RTL);
        RibbonMenus::SetUp();
    }
    void TearDown() override
    {
        RibbonMenus::TearDown();
        Gtk::Widget::set_default_direction(Gtk::TextDirection::LTR);
    }
    // Where the ribbon's controls lie in the window.
    std::vector<std::pair<std::string, ScreenBox>> Places()
    {
        const auto window = OnScreen(form->Window());
        std::vector<std::pair<std::string, ScreenBox>> out;
        auto add = [&](const std::string& name, Gtk::Widget& w) {
            auto b = OnScreen(w);
            b.x -= window.x;
            b.y -= window.y;
            out.emplace_back(name, b);
        };
        auto& strip = Ribbon().TitleStrip();
        add("application button", strip.ApplicationButton());
        for (int i = 0; i < Toolbar().Count(); ++i)
            add("toolbar " + std::to_string(i), *Toolbar().ItemButton(i));
        add("toolbar drop-down", Toolbar().DropDownButton());
        add("title", strip.Title());
        add("minimize", strip.MinimizeButton());
        for (int i = 0; i < Ribbon().TabCount(); ++i)
            add("tab " + std::to_string(i), Ribbon().Tab(i));
        add("help", Ribbon().HelpButton());
        for (auto* g : {form->RibbonGroup2, form->RibbonGroup4}) {
            add(g->Name(), g->Widget());
            for (auto* b : g->Buttons()) {
                add(g->Name() + " " + b->get_name(), *b);
                add(g->Name() + " " + b->get_name() + " picture", *ButtonPicture(*b));
            }
        }
        return out;
    }

    bool rightToLeft = false;
};

class RibbonLookRightToLeft : public RibbonLook {
protected:
    void SetUp() override
    {
        rightToLeft = true;
        RibbonLook::SetUp();
    }
};

std::string Describe(const std::vector<std::pair<std::string, ScreenBox>>& places)
{
    std::ostringstream out;
    for (const auto& [name, b] : places)
        out << name << " " << b.x << "," << b.y << " " << b.width << "x" << b.height << "\n";
    return out.str();
}

TEST_F(RibbonLookRightToLeft, OnlyTheCaptionsOfVelkorSoftwareReadRightToLeftAndEverythingStaysInPlace)
{
    ASSERT_EQ(Gtk::Widget::get_default_direction(), Gtk::TextDirection::RTL);
    const auto rtl = Places();
    Shot("right-to-left");
    // Its menus too: the application menu below its button, from its left edge.
    auto& app = Ribbon().TitleStrip().ApplicationButton();
    Click(app);
    ASSERT_TRUE(test::PumpUntil([&] { return form->RibbonApplicationMenuBar1->IsOpen(); }));
    test::Pump(100);
    EXPECT_NEAR(OnScreen(form->RibbonApplicationMenuBar1->Popover()).x, OnScreen(app).x, 3);
    auto* first = form->RibbonApplicationMenuBar1->Popover().get_child();
    auto* entry = test::FindByName(*first, "domu");
    ASSERT_NE(entry, nullptr);
    EXPECT_LT(OnScreen(*ButtonPicture(*entry)).x, OnScreen(*ButtonLabel(*entry)).x) << "picture left of the caption";
    Shot("right-to-left-menu");
    Key("Escape");

    for (auto* b : form->RibbonGroup2->Buttons()) {
        SCOPED_TRACE(b->get_name());
        EXPECT_EQ(ButtonLabel(*b)->get_direction(), Gtk::TextDirection::RTL);
    }
    for (auto* b : form->RibbonGroup4->Buttons()) {
        SCOPED_TRACE(b->get_name());
        EXPECT_EQ(ButtonLabel(*b)->get_direction(), Gtk::TextDirection::LTR);
    }

    // The same window left to right: every control in the same place.
    TearDown();
    rightToLeft = false;
    RibbonLook::SetUp();
    const auto ltr = Places();
    EXPECT_EQ(Describe(rtl), Describe(ltr));
    for (auto* b : form->RibbonGroup2->Buttons())
        EXPECT_EQ(ButtonLabel(*b)->get_direction(), Gtk::TextDirection::LTR) << "elsewhere the group is as the others";
}

// --- Dark theme -----------------------------------------------------------------------------

// Every label and picture of the ribbon, its application menu and a dropped-down group, each with
// the colour it is drawn in, one a line.
std::string Colours(Gtk::Widget& root)
{
    std::ostringstream out;
    int n = 0;
    for (auto* w : test::FindAll(root, [](Gtk::Widget& w) {
             return w.get_mapped() && (dynamic_cast<Gtk::Label*>(&w) || dynamic_cast<Gtk::Image*>(&w));
         })) {
        GdkRGBA c;
        G_GNUC_BEGIN_IGNORE_DEPRECATIONS
        gtk_style_context_get_color(gtk_widget_get_style_context(w->gobj()), &c);
        G_GNUC_END_IGNORE_DEPRECATIONS
        auto* label = dynamic_cast<Gtk::Label*>(w);
        out << n++ << " " << (label ? "label \"" + std::string(label->get_text()) + "\"" : "picture in " + std::string(w->get_parent()->get_name()))
            << " " << static_cast<int>(c.red * 255) << "," << static_cast<int>(c.green * 255) << ","
            << static_cast<int>(c.blue * 255) << "\n";
    }
    return out.str();
}

TEST_F(RibbonLook, ColoursOfTheRibbonInTheCurrentTheme)
{
    if (!ChildCase())
        GTEST_SKIP() << "runs under the theme another test gives it";
    Activate();
    std::string all = "strip\n" + Colours(Ribbon().TitleStrip().Bar()) + "ribbon\n" + Colours(Ribbon().Widget());
    Click(Ribbon().TitleStrip().ApplicationButton());
    ASSERT_TRUE(test::PumpUntil([&] { return form->RibbonApplicationMenuBar1->IsOpen(); }));
    test::Pump(150);
    all += "application menu\n" + Colours(form->RibbonApplicationMenuBar1->Popover());
    Shot(std::string("theme-") + std::getenv("GTK_THEME") + "-menu");
    Key("Escape");
    ResizeTo(420, 600);
    auto& button = form->RibbonPage1->CollapsedButton(1);
    ASSERT_TRUE(test::PumpUntil([&] { return button.get_mapped(); }));
    Click(button);
    ASSERT_TRUE(test::PumpUntil([&] { return form->RibbonGroup4->Widget().get_mapped(); }));
    test::Pump(150);
    all += "group\n" + Colours(*button.get_popover());
    Shot(std::string("theme-") + std::getenv("GTK_THEME") + "-group");
    Key("Escape");
    std::cout << "COLOURS-BEGIN\n" << all << "COLOURS-END\n";
}

std::string Between(const std::string& text, const std::string& from, const std::string& to)
{
    const auto a = text.find(from), b = text.find(to);
    return a == std::string::npos || b == std::string::npos ? "" : text.substr(a + from.size(), b - a - from.size());
}

TEST_F(RibbonLook, UnderADarkThemeTheRibbonsTextAndGlyphsKeepTheColoursOfItsOwnBackgrounds)
{
    if (ChildCase())
        GTEST_SKIP();
    std::string light, dark;
    ASSERT_TRUE(RunAgain("ColoursOfTheRibbonInTheCurrentTheme", {"GTK_THEME=Adwaita"}, light)) << light;
    ASSERT_TRUE(RunAgain("ColoursOfTheRibbonInTheCurrentTheme", {"GTK_THEME=Adwaita:dark"}, dark)) << dark;
    light = Between(light, "COLOURS-BEGIN\n", "COLOURS-END");
    dark = Between(dark, "COLOURS-BEGIN\n", "COLOURS-END");
    ASSERT_GT(std::count(light.begin(), light.end(), '\n'), 40) << light;
    EXPECT_NE(light.find("label \"Tavrinex - menu\""), std::string::npos);
    EXPECT_EQ(light, dark);
}

// --- Scale 2 ---------------------------------------------------------------------------------

TEST_F(RibbonLook, PicturesAtTheDeviceScale)
{
    if (!ChildCase())
        GTEST_SKIP() << "runs at the scale another test gives it";
    ASSERT_EQ(form->Window().get_scale_factor(), 2);
    Host().AddToToolbar(*form->web1);
    // The pictures shown, on each page in turn (the helpers' screen places are in logical pixels:
    // no clicks here).
    int checked = 0;
    for (int tab : {1, 0}) {
        Ribbon().SelectTab(tab);
        test::Pump(150);
        Shot("scale-2-tab-" + std::to_string(tab));
        for (auto* root : {static_cast<Gtk::Widget*>(&Ribbon().TitleStrip().Bar()), &Ribbon().Widget()}) {
            for (auto* w : test::FindAll(*root, [](Gtk::Widget& w) { return w.has_css_class("ribbon-picture") && w.get_mapped(); })) {
                auto* image = dynamic_cast<Gtk::Image*>(w);
                ASSERT_NE(image, nullptr);
                SCOPED_TRACE(image->get_parent()->get_parent()->get_name());
                auto texture = std::dynamic_pointer_cast<Gdk::Texture>(image->get_paintable());
                ASSERT_TRUE(texture);
                // Drawn at twice the size it is shown: one texel for each device pixel.
                EXPECT_EQ(texture->get_width(), 2 * image->get_pixel_size());
                EXPECT_EQ(texture->get_height(), 2 * image->get_pixel_size());
                ++checked;
            }
        }
    }
    EXPECT_GE(checked, 4 + 4 + 11 + 3);
}

TEST_F(RibbonLook, OnAScreenOfScaleTwoThePicturesAreDrawnAtItsDevicePixels)
{
    if (ChildCase())
        GTEST_SKIP();
    std::string output;
    EXPECT_TRUE(RunAgain("PicturesAtTheDeviceScale", {"GDK_SCALE=2"}, output)) << output;
}

} // namespace
