#pragma once
// Pure layout rules of the ribbon: groups in a row on a page, with the rightmost ones collapsing
// into single buttons when the page is too narrow; and buttons in columns inside a group.
#include <cstddef>
#include <span>
#include <vector>

namespace platform {

struct GroupSpec {
    int groupIndex = 0;
    int storedLeft = 0;      // breaks ties between equal group indexes
    int width = 0;           // full width of the group
    int collapsedWidth = 0;  // width of the one button it collapses into
};

struct GroupArrangement {
    std::vector<std::size_t> order;  // indexes into the specs, left to right
    std::vector<int> left;           // by spec index: left edge on the page
    std::vector<bool> collapsed;     // by spec index
};

constexpr int kFirstGroupLeft = 4;
constexpr int kGroupGap = 2;

// Orders the groups by group index, then stored left; the first starts 4 px from the page's left
// edge less the scroll offset, each next one 2 px after the one before. Groups collapse one by one
// from the right end until the row fits the page width; all collapse when even that does not fit.
GroupArrangement ArrangeGroups(std::span<const GroupSpec> groups, int pageWidth, int scroll);

struct ButtonSize {
    int width = 0, height = 0;
};

struct ColumnLayout {
    struct Place {
        int x = 0, y = 0, column = 0;
    };
    std::vector<Place> places;  // by button index
    std::vector<int> columnWidths;
    int width = 0;  // all columns with the gaps between them
};

// Places buttons top to bottom in columns of at most `rows`; a button that would reach below
// `height` starts a new column. A column is as wide as its widest button.
ColumnLayout LayoutColumns(std::span<const ButtonSize> buttons, int height, int rows, int columnGap);

} // namespace platform
