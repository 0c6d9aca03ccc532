#pragma once
// Orders crew lists by the fleet ship each sailor serves on: no ship (-1) first, then ship 0, 1, ...
// Written against GetShipIndex() alone, so it takes sailors by value or through any pointer.
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

class SortUtil {
public:
    SortUtil() = delete;

    // Stable: sailors of one ship keep their order. GetShipIndex is asked once per sailor, as it
    // may have to search the fleet.
    template <class SailorList> static void SortSailorListByJudgeShipIndex(SailorList& sailorBag) {
        if (sailorBag.size() < 2) return;
        std::vector<std::pair<int, size_t>> keys;
        keys.reserve(sailorBag.size());
        size_t i = 0;
        for (auto& sailor : sailorBag) keys.emplace_back(ShipIndexOf(sailor), i++);
        std::stable_sort(keys.begin(), keys.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<typename SailorList::value_type> sorted;
        sorted.reserve(sailorBag.size());
        for (const auto& k : keys) sorted.push_back(std::move(sailorBag[k.second]));
        std::move(sorted.begin(), sorted.end(), sailorBag.begin());
    }

private:
    template <class S> static int ShipIndexOf(S& sailor) {
        if constexpr (requires { sailor.GetShipIndex(); }) return sailor.GetShipIndex();
        else return sailor->GetShipIndex();
    }
};
