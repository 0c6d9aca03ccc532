// One page of a list, including the calls a panel should never make.
#include <gtest/gtest.h>

#include <climits>
#include <numeric>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "shell/util/PagedList.h"

namespace {

TEST(PagedListTest, Pages) {
    struct Case {
        int items, pageIndex, pageSize;
        std::vector<int> page;
        // What the page reports back. This can differ from what was asked for: a refused call
        // reports zeros throughout.
        int totalCount, totalPages, shownIndex, shownSize;
        bool previous, next, error;
    };
    // 25 items at 10 a page make 3 pages, the last with 5. An index past the end gives an empty
    // page with true totals and no error. An empty source reports size 0 although 10 was asked
    // for. The INT_MAX rows fail if the page start, index + 1 or the rounding up of the page count
    // overflows an int. A zero or negative size and a negative index are errors, even with no
    // items.
    const std::vector<Case> cases = {
        {25, 0, 10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 25, 3, 0, 10, false, true, false},
        {25, 1, 10, {10, 11, 12, 13, 14, 15, 16, 17, 18, 19}, 25, 3, 1, 10, true, true, false},
        {25, 2, 10, {20, 21, 22, 23, 24}, 25, 3, 2, 10, true, false, false},
        {20, 1, 10, {10, 11, 12, 13, 14, 15, 16, 17, 18, 19}, 20, 2, 1, 10, true, false, false},
        {0, 0, 10, {}, 0, 0, 0, 0, false, false, false},
        {25, 3, 10, {}, 25, 3, 3, 10, true, false, false},
        {25, INT_MAX, 10, {}, 25, 3, INT_MAX, 10, true, false, false},
        {3, 0, INT_MAX, {0, 1, 2}, 3, 1, 0, INT_MAX, false, false, false},
        {25, 0, 0, {}, 0, 0, 0, 0, false, false, true},
        {25, 1, -10, {}, 0, 0, 0, 0, false, false, true},
        {25, -1, 10, {}, 0, 0, 0, 0, false, false, true},
        {0, 0, 0, {}, 0, 0, 0, 0, false, false, true},
    };
    for (const Case& c : cases) {
        std::vector<int> source(static_cast<size_t>(c.items));
        // Each item equals its own position, so the page's contents show directly where it starts.
        std::iota(source.begin(), source.end(), 0);
        eng::LogCapture log;
        PagedList<int> page(source, c.pageIndex, c.pageSize);
        std::string what = std::to_string(c.items) + " items, page " + std::to_string(c.pageIndex) + " of " +
                           std::to_string(c.pageSize);
        EXPECT_EQ(std::vector<int>(page.begin(), page.end()), c.page) << what;
        EXPECT_EQ(page.TotalCount, c.totalCount) << what;
        EXPECT_EQ(page.TotalPages, c.totalPages) << what;
        EXPECT_EQ(page.PageIndex, c.shownIndex) << what;
        EXPECT_EQ(page.PageSize, c.shownSize) << what;
        EXPECT_EQ(page.HasPreviousPage(), c.previous) << what;
        EXPECT_EQ(page.HasNextPage(), c.next) << what;
        // Compared with a flag, so a needless error in a valid row fails as well.
        EXPECT_EQ(log.Contains("[error] PagedList"), c.error) << what << ": " << log.text();
    }
}

}  // namespace
