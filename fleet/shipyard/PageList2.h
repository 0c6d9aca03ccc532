#pragma once
// A paged copy of a list: the entries are copied once, in their order, and only the page index
// moves. The shipyard's list panels and the arrival report page with it.
#include <string>
#include <vector>

#include "engine/core/Log.h"

// The paging numbers alone, so a panel can page without knowing what its entries are.
struct PageState {
    int PageIndex = 0;
    int PageSize = 0;
    int TotalCount = 0;
    int TotalPages = 0;

    bool HasPreviousPage() const { return PageIndex > 0; }
    bool HasNextPage() const { return PageIndex + 1 < TotalPages; }
};

template <class T>
class PageList2 : public PageState {
public:
    std::vector<T> entries;

    PageList2() = default;
    // An empty source leaves every number 0; a page size below 1 is a caller's mistake: empty too,
    // with an error line.
    PageList2(const std::vector<T>& source, int pageIndex, int pageSize) {
        if (pageSize <= 0) {
            eng::Log::Error("PageList2: page size " + std::to_string(pageSize) + " (of " + std::to_string(source.size()) +
                            " items)");
            return;
        }
        if (source.empty()) return;
        entries = source;
        PageIndex = pageIndex;
        PageSize = pageSize;
        TotalCount = static_cast<int>(source.size());
        TotalPages = (TotalCount + pageSize - 1) / pageSize;
    }

    // The entry at a whole-list index, or null past the end.
    const T* At(int index) const {
        return index >= 0 && index < TotalCount ? &entries[static_cast<size_t>(index)] : nullptr;
    }
};
