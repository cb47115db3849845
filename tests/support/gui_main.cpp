// Entry point of the GUI test programs: one application object, registered so GTK is up.
#include "support/GuiTest.h"

#include <gtest/gtest.h>

namespace test {
namespace {
platform::Application* app = nullptr;
}
platform::Application& App() { return *app; }
} // namespace test

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests (ctest's discovery) needs no display.
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    platform::Application application("example.velkor.GuiTest");
    test::app = &application;
    application.Initialize();
    application.SetTitle("Tavrinex 2.1");
    application.GtkApp()->register_application();
    // Keep the application alive while tests open and close windows.
    application.GtkApp()->hold();
    return RUN_ALL_TESTS();
}
