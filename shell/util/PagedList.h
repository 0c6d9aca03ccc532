#pragma once
// One page of a list for the paged panels. The panels build a new page whenever the player turns
// one. A page size below 1 or a negative page index is a caller's mistake: the page comes out
// empty with all numbers 0 (like an empty source) and an error line, rather than dividing by
// zero or reading before the list.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace paged_list_detail {
// Kept in one place so the line can move to the game log later.
inline void ReportError(const std::string& line) { eng::Log::Error(line); }
}  // namespace paged_list_detail

template <class T> class PagedList : public std::vector<T> {
public:
    int PageIndex = 0;
    int PageSize = 0;
    int TotalCount = 0;
    int TotalPages = 0;

    bool HasPreviousPage() const { return PageIndex > 0; }
    bool HasNextPage() const { return static_cast<int64_t>(PageIndex) + 1 < TotalPages; }

    PagedList(const std::vector<T>& source, int pageIndex, int pageSize) {
        if (pageSize <= 0 || pageIndex < 0) {
            paged_list_detail::ReportError("PagedList: no page " + std::to_string(pageIndex) + " of size " +
                                           std::to_string(pageSize) + " (of " + std::to_string(source.size()) +
                                           " items)");
            return;
        }
        if (source.empty()) return;
        const int64_t count = static_cast<int64_t>(source.size());
        TotalCount = static_cast<int>(count);
        TotalPages = static_cast<int>((count + pageSize - 1) / pageSize);
        PageIndex = pageIndex;
        PageSize = pageSize;
        // 64-bit: a far page index times the size must not overflow.
        const int64_t first = static_cast<int64_t>(pageIndex) * pageSize;
        if (first >= count) return;
        const int64_t last = std::min<int64_t>(count, first + pageSize);
        this->assign(source.begin() + first, source.begin() + last);
    }
};
