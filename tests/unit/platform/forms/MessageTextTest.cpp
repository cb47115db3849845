/*
 * Checks the texts that error boxes show. ErrorBoxText ends a message with a full stop depending
 * on its last character, OleErrorMessage picks the first usable text out of a description, a
 * system text and a numeric code, and LastResortText joins a class name and a message into two
 * sentences.
 */
#include "MessageText.h"

#include <gtest/gtest.h>

namespace {

struct BoxCase {
    const char* message;
    const char* shown;
};

// Lets the test framework print a case as its quoted message when a parameterised test fails,
// instead of as raw bytes.
void PrintTo(const BoxCase& c, std::ostream* os) { *os << '"' << c.message << '"'; }

class ErrorBoxTextTest : public ::testing::TestWithParam<BoxCase> {};

// In ASCII order '/' and the digits sort above '.', while ',', ')' and '!' sort below it, so only
// the former get a stop. Non-ASCII letters such as 'č' also get one, and an empty message stays
// empty.
TEST_P(ErrorBoxTextTest, AddsFullStopOnlyAfterCharactersSortingAboveIt)
{
    EXPECT_EQ(platform::ErrorBoxText(GetParam().message), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Messages, ErrorBoxTextTest,
                         ::testing::Values(BoxCase{"Soubor nenalezen", "Soubor nenalezen."},
                                           BoxCase{"Already ends.", "Already ends."},
                                           BoxCase{"Stop!", "Stop!"},
                                           BoxCase{"(code 5)", "(code 5)"},
                                           BoxCase{"Trailing comma,", "Trailing comma,"},
                                           BoxCase{"Ends with digit 7", "Ends with digit 7."},
                                           BoxCase{"Slash /", "Slash /."},
                                           BoxCase{"Stránka nejde otevřít", "Stránka nejde otevřít."},
                                           BoxCase{"Chyba č", "Chyba č."},
                                           BoxCase{"", ""}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(OleErrorMessage, PrefersDescriptionThenSystemTextThenCode)
{
    // Trailing spaces, CR LF and full stops are trimmed; "  .." trims to nothing, so the system
    // text is used instead.
    EXPECT_EQ(platform::OleErrorMessage("Navigation refused. \r\n", "System text", 5), "Navigation refused");
    EXPECT_EQ(platform::OleErrorMessage("  ..", "Access is denied.\r\n", 5), "Access is denied");
    // With both texts empty the code appears as eight upper-case hex digits, zero-padded: 0x1a
    // gives 0000001A.
    EXPECT_EQ(platform::OleErrorMessage("", "", static_cast<std::int32_t>(0x80004005u)), "OLE error 80004005");
    EXPECT_EQ(platform::OleErrorMessage("", "", 0x1a), "OLE error 0000001A");
}

// Each part gets a full stop, and a newline separates them.
TEST(LastResortText, NamesTheClassAndTheMessage)
{
    EXPECT_EQ(platform::LastResortText("EOleSysError", "Class not registered"),
              "Exception EOleSysError.\nClass not registered.");
}

} // namespace
