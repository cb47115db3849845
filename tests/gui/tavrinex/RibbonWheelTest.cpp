#include "RibbonFixture.h"

namespace ribbon_test {
namespace {

using RibbonWheel = RibbonWindow;

void Wheel(Gtk::Widget& over, int button)
{
    const auto b = OnScreen(over);
    Xdotool({"mousemove", std::to_string(b.x + b.width / 2), std::to_string(b.y + b.height / 2)});
    test::Pump(30);
    Xdotool({"click", std::to_string(button)});
    test::Pump(120);
}

TEST_F(RibbonWheel, StepsThroughTheTabsOnlyWhileTheRibbonHasTheFocus)
{
    Activate();
    // Focus in the page: the wheel belongs to whatever lies under it, the tabs stay.
    form->WebBrowser1->Widget().grab_focus();
    test::Pump(50);
    Wheel(Ribbon().Tab(0), 5);
    EXPECT_EQ(Ribbon().TabIndex(), 0);

    Click(Ribbon().Tab(0));
    ASSERT_TRUE(form->Window().get_focus() && form->Window().get_focus()->is_ancestor(Ribbon().Widget()));
    Wheel(Ribbon().Tab(0), 5);
    EXPECT_EQ(Ribbon().TabIndex(), 1);
    EXPECT_TRUE(form->RibbonPage3->Widget().get_mapped());
    Wheel(Ribbon().Tab(0), 5);  // past the last tab it stays
    EXPECT_EQ(Ribbon().TabIndex(), 1);
    Wheel(Ribbon().Tab(0), 4);
    EXPECT_EQ(Ribbon().TabIndex(), 0);
    EXPECT_TRUE(form->RibbonPage1->Widget().get_mapped());
}

} // namespace
} // namespace ribbon_test
