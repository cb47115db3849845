#include "GroupArrangement.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using platform::ArrangeGroups;
using platform::ButtonSize;
using platform::GroupSpec;
using platform::LayoutColumns;

// The groups of the first page: "Velkor Software" (index 1) and "Navigace" (index 3).
const std::vector<GroupSpec> kHome = {{1, 4, 248, 90}, {3, 254, 243, 70}};

struct WidthCase {
    int pageWidth;
    std::vector<int> left;
    std::vector<bool> collapsed;
};

// Short descriptions in test names and failures instead of the cases' raw bytes.
void PrintTo(const WidthCase& c, std::ostream* os) { *os << "page width " << c.pageWidth; }

class HomePageWidths : public ::testing::TestWithParam<WidthCase> {};

TEST_P(HomePageWidths, CollapseFromTheRightUntilTheRowFits)
{
    const auto& c = GetParam();
    const auto a = ArrangeGroups(kHome, c.pageWidth, 0);
    EXPECT_EQ(a.left, c.left);
    EXPECT_EQ(a.collapsed, c.collapsed);
}

INSTANTIATE_TEST_SUITE_P(
    Table, HomePageWidths,
    ::testing::Values(
        // 4 + 248 + 2 + 243 = 497 is the full row.
        WidthCase{1279, {4, 254}, {false, false}},
        WidthCase{497, {4, 254}, {false, false}},
        WidthCase{496, {4, 254}, {false, true}},
        // 4 + 248 + 2 + 70 = 324 with "Navigace" collapsed.
        WidthCase{324, {4, 254}, {false, true}},
        WidthCase{323, {4, 96}, {true, true}},
        // Nothing fits: everything stays collapsed, nothing is dropped.
        WidthCase{50, {4, 96}, {true, true}},
        WidthCase{0, {4, 96}, {true, true}}),
    [](const auto& info) { return "Width" + std::to_string(info.param.pageWidth); });

TEST(ArrangeGroups, OrdersByGroupIndexThenStoredLeftWhateverTheStoredOrder)
{
    // "Další": "Program" is stored first, both have index 2; "Systém" has the smaller stored left.
    const std::vector<GroupSpec> more = {{2, 131, 102, 60}, {2, 4, 125, 60}};
    auto a = ArrangeGroups(more, 800, 0);
    EXPECT_EQ(a.order, (std::vector<std::size_t>{1, 0}));
    EXPECT_EQ(a.left, (std::vector<int>{131, 4}));

    // A lower group index wins over a lower stored left.
    const std::vector<GroupSpec> mixed = {{5, 4, 50, 20}, {1, 500, 60, 20}, {3, 4, 70, 20}};
    a = ArrangeGroups(mixed, 800, 0);
    EXPECT_EQ(a.order, (std::vector<std::size_t>{1, 2, 0}));
    EXPECT_EQ(a.left, (std::vector<int>{138, 4, 66}));
}

TEST(ArrangeGroups, ScrollOffsetMovesTheRowButNotTheCollapseDecision)
{
    const auto still = ArrangeGroups(kHome, 400, 0);
    const auto scrolled = ArrangeGroups(kHome, 400, 30);
    EXPECT_EQ(scrolled.collapsed, still.collapsed);
    EXPECT_EQ(scrolled.left, (std::vector<int>{-26, 224}));
}

TEST(ArrangeGroups, ShrinkingAndGrowingCollapseAndRestoreInMirrorOrder)
{
    const std::vector<GroupSpec> four = {{1, 0, 100, 30}, {2, 0, 80, 40}, {3, 0, 120, 50}, {4, 0, 90, 35}};
    std::vector<std::vector<bool>> down, up;
    for (int w = 460; w >= 0; --w)
        down.push_back(ArrangeGroups(four, w, 0).collapsed);
    for (int w = 0; w <= 460; ++w)
        up.push_back(ArrangeGroups(four, w, 0).collapsed);
    std::reverse(up.begin(), up.end());
    EXPECT_EQ(down, up);

    // Narrowing only ever adds collapsed groups, and always the rightmost expanded one.
    int last = 0;
    for (const auto& c : down) {
        int count = 0;
        bool seenCollapsed = false;
        for (bool g : c) {
            count += g;
            EXPECT_FALSE(seenCollapsed && !g) << "an expanded group right of a collapsed one";
            seenCollapsed = seenCollapsed || g;
        }
        EXPECT_GE(count, last);
        last = count;
    }
    EXPECT_EQ(last, 4);
}

TEST(ArrangeGroups, NoGroupsIsAnEmptyRow)
{
    const auto a = ArrangeGroups({}, 300, 0);
    EXPECT_TRUE(a.order.empty());
    EXPECT_TRUE(a.left.empty());
}

struct ColumnCase {
    const char* name;
    std::vector<ButtonSize> buttons;
    std::vector<int> columnOf;
    std::vector<int> y;
    std::vector<int> columnWidths;
};

void PrintTo(const ColumnCase& c, std::ostream* os) { *os << c.name << ", " << c.buttons.size() << " buttons"; }

class ButtonColumns : public ::testing::TestWithParam<ColumnCase> {};

// A group's content is 67 px high at 96 dpi; small silver buttons are 22 px, plain ones the picture + 8.
TEST_P(ButtonColumns, StartANewColumnBeforeTheCaptionStripOrAfterThreeRows)
{
    const auto& c = GetParam();
    const auto layout = LayoutColumns(c.buttons, 67, 3, 0);
    std::vector<int> columnOf, y;
    for (const auto& p : layout.places) {
        columnOf.push_back(p.column);
        y.push_back(p.y);
    }
    EXPECT_EQ(columnOf, c.columnOf);
    EXPECT_EQ(y, c.y);
    EXPECT_EQ(layout.columnWidths, c.columnWidths);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ButtonColumns,
    ::testing::Values(
        ColumnCase{"VelkorSoftware",
                   {{70, 22}, {110, 22}, {105, 22}, {80, 22}, {65, 22}, {120, 22}},
                   {0, 0, 0, 1, 1, 1},
                   {0, 22, 44, 0, 22, 44},
                   {110, 120}},
        ColumnCase{"Navigace",
                   {{50, 24}, {55, 24}, {90, 24}, {45, 24}, {95, 58}},
                   {0, 0, 1, 1, 2},
                   {0, 24, 0, 24, 0},
                   {55, 90, 95}},
        ColumnCase{"Program", {{90, 32}, {85, 32}}, {0, 0}, {0, 32}, {90}},
        ColumnCase{"System", {{120, 58}}, {0}, {0}, {120}},
        // A button taller than the content still gets a column of its own.
        ColumnCase{"Oversized", {{30, 20}, {40, 80}, {20, 20}}, {0, 1, 2}, {0, 0, 0}, {30, 40, 20}},
        // Four tiny buttons: the row limit, not the height, starts the second column.
        ColumnCase{"RowLimit", {{10, 5}, {10, 5}, {10, 5}, {12, 5}}, {0, 0, 0, 1}, {0, 5, 10, 0}, {10, 12}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ButtonColumns, ColumnsStandSideBySideWithTheGap)
{
    const std::vector<ButtonSize> b = {{50, 40}, {60, 40}, {30, 40}};
    const auto layout = LayoutColumns(b, 67, 3, 3);
    EXPECT_EQ(layout.places[0].x, 0);
    EXPECT_EQ(layout.places[1].x, 53);
    EXPECT_EQ(layout.places[2].x, 116);
    EXPECT_EQ(layout.width, 146);
}

} // namespace
