#include "Exceptions.h"
#include "WebBrowser.h"

#include <gtest/gtest.h>

namespace {

TEST(TargetToUri, EscapesEveryCharacterOfALocalPathThatMeansSomethingInAnAddress)
{
    struct Case {
        const char* target;
        const char* uri;
    };
    const Case cases[] = {
        {"/opt/tavrinex/index.html", "file:///opt/tavrinex/index.html"},
        {"/home/jan/Moje programy/index.html", "file:///home/jan/Moje%20programy/index.html"},
        {"/tmp/kurz #1 100%/index.html", "file:///tmp/kurz%20%231%20100%25/index.html"},
        {"/home/jiří/index.html", "file:///home/ji%C5%99%C3%AD/index.html"},
        {"/index.html", "file:///index.html"},
        // Not UTF-8: the engine opens no such file:// address, so the local-file scheme carries it.
        {"/opt/bad\xe9\xff/index.html", "local-file:///opt/bad%E9%FF/index.html"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::TargetToUri(c.target), c.uri) << c.target;
}

// '?', '&', '=' and '_' in an address are left as they are, unlike in a local path.
TEST(TargetToUri, PassesAddressesCharacterForCharacter)
{
    const char* address = "http://help.velkor.example/index.php?page=shop.product_details&Itemid=110";
    EXPECT_EQ(platform::TargetToUri(address), address);
}

// FAIL() runs only if nothing is thrown; the catch checks just that the message contains the
// target, and any other exception type escapes the test.
TEST(TargetToUri, RefusesARelativeTargetWithAClearMessage)
{
    try {
        platform::TargetToUri("index.html");
        FAIL() << "no error";
    } catch (const platform::EOleSysError& e) {
        EXPECT_NE(std::string(e.what()).find("index.html"), std::string::npos);
    }
}

} // namespace
