// The rules for what a page asks of the desktop: the name a download suggests, and where a new
// window's address may go.
#include "WebKitDownloads.h"
#include "WebKitNewWindows.h"

#include <gtest/gtest.h>

namespace {

// Everything up to the last slash or backslash is dropped, then leading dots and spaces. A name of
// only dots, or one ending in a separator, becomes empty; dots and spaces inside the name stay, as
// do non-ASCII letters.
TEST(PlainFileName, KeepsOnlyAPlainNameWithoutFoldersOrLeadingDots)
{
    const std::pair<const char*, const char*> cases[] = {
        {"report.pdf", "report.pdf"},
        {"../../.bashrc", "bashrc"},
        {"/etc/passwd", "passwd"},
        {"..\\..\\autorun.inf", "autorun.inf"},
        {".profile", "profile"},
        {"...", ""},
        {" . hidden", "hidden"},
        {"dir/", ""},
        {"zpráva č. 2.txt", "zpráva č. 2.txt"},
        {"a.tar.gz", "a.tar.gz"},
    };
    for (const auto& [suggested, plain] : cases)
        EXPECT_EQ(platform::PlainFileName(suggested), plain) << suggested;
}

// Only http, https and mailto go to the desktop, with the scheme matched regardless of case. file,
// about, data, blob, javascript, engine-internal schemes, a bare path and an empty string all give
// false.
TEST(NewWindowGoesToDesktop, WebAndOutsideSchemesGoLocalAndEngineSchemesStay)
{
    const std::pair<const char*, bool> cases[] = {
        {"http://example.invalid/a?b=1", true},
        {"HTTPS://example.invalid/", true},
        {"mailto:someone@example.invalid", true},
        {"file:///etc/passwd", false},
        {"FILE:///etc/passwd", false},
        {"about:blank", false},
        {"data:text/html,<p>x</p>", false},
        {"blob:http://example.invalid/1234", false},
        {"javascript:alert(1)", false},
        {"webkit-pdfjs-viewer://pdfjs/web/viewer.html", false},
        {"resource:///org/example/x", false},
        {"/etc/passwd", false},
        {"", false},
    };
    for (const auto& [uri, goes] : cases)
        EXPECT_EQ(platform::NewWindowGoesToDesktop(uri), goes) << uri;
}

} // namespace
