// The link panel as a screen reader meets it over AT-SPI: the banner and the four buttons are
// buttons read out by what they show.
#include "support/AtSpi.h"
#include "support/GuiTest.h"

#include "linkpanel/Unit1.h"

#include <algorithm>

namespace {

TEST(PanelAccessibility, TheBannerAndEveryButtonAreButtonsNamedAfterWhatTheyShow)
{
    auto form = platform::Application::BuildForm<TForm1>(Form1);
    test::App().GtkApp()->add_window(form->Window());
    form->Show();
    ASSERT_TRUE(test::PumpUntil([&] { return form->Window().get_mapped(); }));
    test::Pump(100);

    const auto tree = test::AccessibleTree();
    EXPECT_EQ(test::UnnamedControls(tree), std::vector<std::string>{}) << test::Describe(tree);
    // The banner and the first button both read "Velkor Software".
    EXPECT_EQ(std::count_if(tree.begin(), tree.end(),
                            [](const auto& n) { return n.role == "push button" && n.name == "Velkor Software"; }),
              2)
        << test::Describe(tree);
    for (const char* caption : {"Brindola", "Tavrinex", "Orvessa"}) {
        const auto* node = test::FindNode(tree, "push button", caption);
        ASSERT_NE(node, nullptr) << caption;
        EXPECT_TRUE(node->Has("focusable")) << caption;
    }

    form.reset();
    Form1 = nullptr;
    test::Pump(20);
}

} // namespace
