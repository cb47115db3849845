// The link panel's window as the program builds it, on the test display, with a recording opener.
#include "support/GuiTest.h"

#include "Hosts.h"
#include "linkpanel/Unit1.h"
#include "Opener.h"

#include <gtkmm/headerbar.h>
#include <gtkmm/label.h>
#include <gtkmm/settings.h>

#include <string>
#include <vector>

namespace {

// Each test replaces the program's opener with one that appends every requested address to opened,
// so clicks open nothing. TearDown puts back the previous opener before dropping the form.
class Panel : public ::testing::Test {
protected:
    void SetUp() override
    {
        // SetOpener returns the opener it replaces, and previous keeps it for TearDown.
        previous = platform::SetOpener([this](const std::string& address) { opened.push_back(address); });
    }
    void TearDown() override
    {
        platform::SetOpener(previous);
        form.reset();
        Form1 = nullptr;
        test::Pump(20);
    }

    // As the start-up does: built from the stored layout, joined to the application, shown.
    void Show()
    {
        form = platform::Application::BuildForm<TForm1>(Form1);
        test::App().GtkApp()->add_window(form->Window());
        form->Show();
        // Being mapped is not enough, because the checks need the client laid out; the wait also
        // requires a width above zero, and the pause lets layout settle.
        ASSERT_TRUE(test::PumpUntil([&] { return form->Window().get_mapped() && Client().get_width() > 0; }));
        test::Pump(100);
    }
    Gtk::Widget& Client() { return *form->Window().get_child(); }
    graphene_rect_t Bounds(Gtk::Widget& w)
    {
        graphene_rect_t r{};
        // Bounds are taken relative to the client, so the banner's origin is 0,0. If the
        // computation fails, the test fails and gets a zeroed rectangle.
        EXPECT_TRUE(gtk_widget_compute_bounds(w.gobj(), Client().gobj(), &r));
        return r;
    }
    // Emits clicked directly, so the handler runs with no pointer events and no change of focus.
    void Click(platform::Button* button) { g_signal_emit_by_name(button->Widget().gobj(), "clicked"); }

    std::vector<std::string> opened;
    platform::OpenerFn previous;
    std::unique_ptr<TForm1> form;
};

TEST_F(Panel, ClientAreaIsTheBannerAndKeepsItsSize)
{
    Show();
    auto& window = form->Window();
    // 878 by 148 is the 96 dpi size, the same as the first row of the dpi test.
    EXPECT_EQ(Client().get_width(), 878) << "not the stored 888";
    EXPECT_EQ(Client().get_height(), 148) << "not the stored 158";
    const auto banner = Bounds(form->Image1->Widget());
    EXPECT_EQ(banner.origin.x, 0);
    EXPECT_EQ(banner.origin.y, 0);
    EXPECT_EQ(banner.size.width, 878);
    EXPECT_EQ(banner.size.height, 148);
    auto picture = form->Image1->Widget().get_paintable();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->get_intrinsic_width(), 878);
    EXPECT_EQ(picture->get_intrinsic_height(), 148);

    // Asking to maximise it leaves it as it is.
    EXPECT_FALSE(window.get_resizable());
    // The window is not resizable, so after the pause the client keeps its size.
    window.maximize();
    test::Pump(500);
    EXPECT_EQ(Client().get_width(), 878);
    EXPECT_EQ(Client().get_height(), 148);
    EXPECT_TRUE(window.get_visible());
}

TEST_F(Panel, CaptionBarShowsTheCaptionAndTheCloseBoxAlone)
{
    Show();
    auto& window = form->Window();
    EXPECT_EQ(window.get_title(), "Velkor Software");
    auto* bar = dynamic_cast<Gtk::HeaderBar*>(window.get_titlebar());
    ASSERT_NE(bar, nullptr);
    // ":close" puts nothing at the start of the bar and only the close button at its end.
    EXPECT_EQ(bar->get_decoration_layout(), ":close");
    EXPECT_EQ(window.get_icon_name(), "") << "a dialog frame carries no icon";
}

TEST_F(Panel, ButtonsLieAtTheirStoredPlacesAboveTheBanner)
{
    Show();
    struct Case {
        platform::Button* TForm1::*field;
        const char* caption;
        int left;
    };
    const Case cases[] = {
        {&TForm1::Button1, "Velkor Software", 264},
        {&TForm1::Button2, "Brindola", 399},
        {&TForm1::Button3, "Tavrinex", 534},
        {&TForm1::Button4, "Orvessa", 669},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        auto& button = (form.get()->*c.field)->Widget();
        EXPECT_EQ(test::FindButton(Client(), c.caption), &button);
        const auto b = Bounds(button);
        EXPECT_EQ(b.origin.x, c.left);
        EXPECT_EQ(b.origin.y, 115);
        EXPECT_EQ(b.size.width, 129);
        EXPECT_EQ(b.size.height, 25);
        // What lies under the pointer at the button's centre and near its edges is the button.
        for (auto [x, y] : {std::pair{c.left + 64, 127}, {c.left + 1, 127}, {c.left + 127, 127}, {c.left + 64, 116},
                            {c.left + 64, 138}}) {
            // Each button spans 129 by 25 from (left, 115). So (left+64, 127) is near its centre,
            // and left+1, left+127, y 116 and y 138 lie just inside its edges. pick() may return
            // the label inside the button, hence the ancestor check.
            auto* hit = Client().pick(x, y);
            ASSERT_NE(hit, nullptr);
            EXPECT_TRUE(hit == &button || hit->is_ancestor(button)) << x << "," << y;
        }
        EXPECT_FALSE(button.get_cursor()) << "the arrow over the buttons";
    }
    // Between two buttons and around them, the banner.
    for (auto [x, y] : {std::pair{396, 127}, {100, 50}, {877, 147}, {531, 113}, {531, 142}})
        EXPECT_EQ(Client().pick(x, y), &form->Image1->Widget()) << x << "," << y;
    // In the banner checks above, x 396 lies between the first button's end at 393 and the
    // second's start at 399. Point 531 is in the gap 528 to 534, y 113 and 142 fall just outside
    // the rows 115 to 139, and 877,147 is the banner's last pixel.
    auto cursor = form->Image1->Widget().get_cursor();
    ASSERT_TRUE(cursor);
    EXPECT_EQ(cursor->get_name(), "pointer");
}

TEST_F(Panel, FirstButtonStartsFocusedAsTheDefault)
{
    Show();
    auto& first = form->Button1->Widget();
    // After Show, the first button holds both the focus and the window's default.
    EXPECT_EQ(form->Window().get_focus(), &first);
    EXPECT_EQ(form->Window().get_default_widget(), &first);
    EXPECT_TRUE(first.has_css_class("default"));
    // The default follows the focus.
    form->Button3->Widget().grab_focus();
    test::Pump(50);
    // Moving the focus moves the default, and with it the "default" style class.
    EXPECT_EQ(form->Window().get_default_widget(), &form->Button3->Widget());
    EXPECT_FALSE(first.has_css_class("default"));
}

TEST_F(Panel, EachButtonHandsOverItsAddressOncePerClick)
{
    Show();
    struct Case {
        platform::Button* TForm1::*field;
        std::string address;
    };
    const Case cases[] = {
        {&TForm1::Button1, "http://" MakerHomeHost},
        {&TForm1::Button2, "http://" BrindolaHost},
        {&TForm1::Button3, "http://" ProductSiteHost},
        {&TForm1::Button4, "http://" MakerHomeHost "/css"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        // Cleared for each row, so each row sees only its own two clicks.
        opened.clear();
        Click(form.get()->*c.field);
        Click(form.get()->*c.field);
        // Two clicks must give two entries, so no click is merged or dropped.
        EXPECT_EQ(opened, (std::vector<std::string>{c.address, c.address}));
        EXPECT_NE(c.address.back(), '/');
    }
    // The panel stays as it was.
    test::Pump(100);
    EXPECT_TRUE(form->Window().get_visible());
    // Clicks sent as signals leave the focus on the first button.
    EXPECT_EQ(form->Window().get_focus(), &form->Button1->Widget());
}

TEST_F(Panel, LayoutGrowsWithTheScreensDpiAndNoCaptionIsCut)
{
    auto settings = Gtk::Settings::get_default();
    // Restores gtk-xft-dpi however the test ends, including an ASSERT's early return, so later
    // tests see the default density.
    struct Reset {
        Glib::RefPtr<Gtk::Settings> settings;
        ~Reset() { gtk_settings_reset_property(settings->gobj(), "gtk-xft-dpi"); }
    } reset{settings};
    struct Case {
        int dpi;
        int bannerWidth, bannerHeight;
        int lefts[4], rights[4];  // right: the first column past the button
        int top, bottom;
    };
    // Each edge scales on its own, so the gaps stay even: at 120 dpi the second button is 162 wide.
    const Case cases[] = {
        {96, 878, 148, {264, 399, 534, 669}, {393, 528, 663, 798}, 115, 140},
        {120, 1097, 185, {330, 498, 667, 836}, {491, 660, 828, 997}, 143, 175},
        {144, 1317, 222, {396, 598, 801, 1003}, {589, 792, 994, 1197}, 172, 210},
    };
    // Each row is the 96 dpi edge times dpi/96, rounded down. At 120 dpi the banner's 878 becomes
    // 1097.5, so 1097, and the second button's left 399 becomes 498.75, so 498.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dpi);
        // gtk-xft-dpi is counted in 1024ths of a dot per inch, so 120 dpi is set as 122880.
        settings->property_gtk_xft_dpi() = c.dpi * 1024;
        // A fresh form is built after the density is set, and it is dropped at the end of the
        // iteration.
        Show();
        EXPECT_EQ(Client().get_width(), c.bannerWidth);
        EXPECT_EQ(Client().get_height(), c.bannerHeight);
        auto picture = form->Image1->Widget().get_paintable();
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->get_intrinsic_width(), c.bannerWidth) << "drawn at the screen's density, not enlarged";
        platform::Button* buttons[] = {form->Button1, form->Button2, form->Button3, form->Button4};
        for (int i = 0; i < 4; ++i) {
            auto& button = buttons[i]->Widget();
            const auto b = Bounds(button);
            EXPECT_EQ(b.origin.x, c.lefts[i]);
            EXPECT_EQ(b.origin.x + b.size.width, c.rights[i]);
            EXPECT_EQ(b.origin.y, c.top);
            EXPECT_EQ(b.origin.y + b.size.height, c.bottom);
            auto* label = dynamic_cast<Gtk::Label*>(button.get_child());
            ASSERT_NE(label, nullptr);
            // No caption is shortened with an ellipsis at any density.
            EXPECT_FALSE(pango_layout_is_ellipsized(label->get_layout()->gobj())) << label->get_text();
        }
        form.reset();
        Form1 = nullptr;
        test::Pump(20);
    }
}

} // namespace
