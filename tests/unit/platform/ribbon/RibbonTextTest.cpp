#include "RibbonStyle.h"

#include <gtest/gtest.h>

namespace {

struct MarkupCase {
    const char* caption;
    const char* accessKey;
    const char* markup;
};

void PrintTo(const MarkupCase& c, std::ostream* os) { *os << '"' << c.caption << "\" key \"" << c.accessKey << '"'; }

class AccessKeyMarkupTest : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(AccessKeyMarkupTest, UnderlinesTheFirstMatchingLetterAndEscapesTheRest)
{
    EXPECT_EQ(platform::AccessKeyMarkup(GetParam().caption, GetParam().accessKey), GetParam().markup);
}

INSTANTIATE_TEST_SUITE_P(
    Captions, AccessKeyMarkupTest,
    ::testing::Values(MarkupCase{"Zpět", "Z", "<u>Z</u>pět"},
                      // The stored key may differ in case from the caption's letter.
                      MarkupCase{"Výjmout", "j", "Vý<u>j</u>mout"}, MarkupCase{"Najít další", "a", "N<u>a</u>jít další"},
                      MarkupCase{"Šipka", "š", "<u>Š</u>ipka"}, MarkupCase{"Domů", "ů", "Dom<u>ů</u>"},
                      MarkupCase{"Tipy a triky", "I", "T<u>i</u>py a triky"},
                      // Characters that mean something in markup or to GTK's mnemonics stay literal.
                      MarkupCase{"Tom & <Jerry>", "J", "Tom &amp; &lt;<u>J</u>erry&gt;"},
                      MarkupCase{"a_b", "b", "a_<u>b</u>"}, MarkupCase{"__x", "", "__x"},
                      // No key, or a key the caption lacks: nothing is underlined.
                      MarkupCase{"Konec", "", "Konec"}, MarkupCase{"Konec", "q", "Konec"},
                      MarkupCase{"", "a", ""}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(StyleClass, StyleNamesBecomeCssClasses)
{
    EXPECT_EQ(platform::StyleClass("Ribbon - Silver"), "ribbon-silver");
    EXPECT_EQ(platform::StyleClass("Platform Default"), "platform-default");
    EXPECT_EQ(platform::StyleClass(""), "");
}

} // namespace
