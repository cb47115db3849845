// Local pages from a directory whose name is not UTF-8 (Latin-1 bytes, as old archives unpack) open
// in the real engine with their pictures and links; a missing one still gets the engine's error page.
#include "BrowserCommandsWindow.h"

namespace {

class NonUtf8Directory : public test::RealWindow {
protected:
    void SetUp() override
    {
        RealWindow::SetUp();
        latin1 = dir / "bad\xe9\xff";
        std::filesystem::create_directories(latin1);
        Write("index.html", "<html><head><meta charset=utf-8><link rel=stylesheet href='styl.css'></head>"
                            "<body id=start><img id=pic src='obrazek.svg'><a id=next href='doporucit.html?z=1#konec'>dál</a>"
                            "</body></html>");
        Write("doporucit.html", "<html><head><meta charset=utf-8></head><body id=doporucit>Doporučit</body></html>");
        Write("styl.css", "body { margin-top: 7px; }");
        Write("obrazek.svg",
              "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'><rect width='8' height='8'/></svg>");
    }
    void Write(const std::string& name, const std::string& text) { std::ofstream(latin1 / name) << text; }

    std::filesystem::path latin1;
};

TEST_F(NonUtf8Directory, PagesOpenWithTheirPicturesStylesAndLinks)
{
    test::RecordBoxes record;
    ASSERT_TRUE(Open((latin1 / "index.html").string())) << lastError;
    EXPECT_EQ(test::Evaluate(View(), "document.body.id"), "start");
    EXPECT_TRUE(test::PumpUntil([&] { return test::Evaluate(View(), "pic.complete && pic.naturalWidth") == "8"; }))
        << "the picture beside the page did not load";
    EXPECT_EQ(test::Evaluate(View(), "getComputedStyle(document.body).marginTop"), "7px");

    // A link of the page to its neighbour, as the user follows it.
    test::LoadWatch watch(View());
    test::Evaluate(View(), "next.click()");
    ASSERT_TRUE(WaitForEnd(watch));
    EXPECT_FALSE(watch.failed) << watch.error;
    EXPECT_EQ(test::Evaluate(View(), "document.body.id"), "doporucit");

    // The second page of the set, asked for as the command asks for it.
    ASSERT_TRUE(Open((latin1 / "doporucit.html").string())) << lastError;
    EXPECT_EQ(test::Evaluate(View(), "document.body.innerText"), "Doporučit");
    EXPECT_TRUE(record.boxes.empty());
}

TEST_F(NonUtf8Directory, AMissingPageGetsTheEnginesErrorPageAndNoMessageOfOurs)
{
    test::RecordBoxes record;
    test::LoadWatch watch(View());
    form->WebBrowser1->Navigate((latin1 / "chybi.html").string());
    ASSERT_TRUE(test::PumpUntil([&] { return watch.failed && watch.finishes >= 2; }, 30000))
        << "no error page";
    EXPECT_FALSE(watch.cancelled);
    EXPECT_TRUE(record.boxes.empty());
    EXPECT_TRUE(form->Window().get_visible());
}

} // namespace
