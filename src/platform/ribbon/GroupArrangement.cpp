/*
 * Pure layout arithmetic with no shared state. ArrangeGroups sorts the groups left to right, finds
 * the fewest groups to collapse from the right so the row fits, then assigns left edges by spec
 * index. LayoutColumns fills columns top to bottom, breaking on row count or height, then turns
 * the column widths into x offsets.
 */
#include "GroupArrangement.h"

#include <algorithm>
#include <numeric>

namespace platform {

GroupArrangement ArrangeGroups(std::span<const GroupSpec> groups, int pageWidth, int scroll)
{
    const std::size_t n = groups.size();
    GroupArrangement out;
    out.order.resize(n);
    std::iota(out.order.begin(), out.order.end(), std::size_t{0});
    // stable_sort keeps spec order for groups that are equal in both keys.
    std::stable_sort(out.order.begin(), out.order.end(), [&](std::size_t a, std::size_t b) {
        if (groups[a].groupIndex != groups[b].groupIndex)
            return groups[a].groupIndex < groups[b].groupIndex;
        return groups[a].storedLeft < groups[b].storedLeft;
    });

    // Right edge of the row with the last `k` groups collapsed.
    auto rightEdge = [&](std::size_t k) {
        int x = kFirstGroupLeft;
        for (std::size_t i = 0; i < n; ++i) {
            const auto& g = groups[out.order[i]];
            // The last k groups in order use their collapsed width, and the last group adds no
            // gap. For example, with widths 50 and 60 and k = 0, the edge is 4+50+2+60 = 116.
            x += (i >= n - k ? g.collapsedWidth : g.width) + (i + 1 < n ? kGroupGap : 0);
        }
        return x;
    };
    std::size_t k = 0;
    // Tries k = 0, 1 and so on, stopping at n with every group collapsed even if the row still
    // does not fit.
    while (k < n && rightEdge(k) > pageWidth)
        ++k;

    out.left.assign(n, 0);
    out.collapsed.assign(n, false);
    // The scroll offset shifts every left edge, while the fit test above ignores it.
    int x = kFirstGroupLeft - scroll;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t g = out.order[i];
        out.collapsed[g] = i >= n - k;
        out.left[g] = x;
        x += (out.collapsed[g] ? groups[g].collapsedWidth : groups[g].width) + kGroupGap;
    }
    return out;
}

ColumnLayout LayoutColumns(std::span<const ButtonSize> buttons, int height, int rows, int columnGap)
{
    ColumnLayout out;
    out.places.resize(buttons.size());
    int y = 0, inColumn = 0, column = -1;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const auto& b = buttons[i];
        // A new column starts when there is none yet, when the current one holds rows buttons, or
        // when this button would pass height. The first button of a column always stays, even if
        // it is taller than height.
        if (column < 0 || inColumn >= rows || (inColumn > 0 && y + b.height > height)) {
            ++column;
            out.columnWidths.push_back(0);
            y = 0;
            inColumn = 0;
        }
        // x is filled in below, once all column widths are known.
        out.places[i] = {0, y, column};
        out.columnWidths[column] = std::max(out.columnWidths[column], b.width);
        y += b.height;
        ++inColumn;
    }
    std::vector<int> columnX(out.columnWidths.size());
    int x = 0;
    for (std::size_t c = 0; c < out.columnWidths.size(); ++c) {
        columnX[c] = x;
        // For example, widths 30 and 40 with gap 5 give x offsets 0 and 35, and a width of 75.
        x += out.columnWidths[c] + (c + 1 < out.columnWidths.size() ? columnGap : 0);
    }
    out.width = x;
    for (auto& p : out.places)
        p.x = columnX[p.column];
    return out;
}

} // namespace platform
