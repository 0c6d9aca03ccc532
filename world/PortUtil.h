#pragma once
// Lookups over ports, sections, sea areas and the world, loot and sea-event picks, and the small
// random helpers many features use. Only the random index and the sea-area name exist so far.
#include <optional>
#include <string>

class PortUtil {
public:
    PortUtil() = delete;

    // A uniform index from 0 to range - 1 drawn with MathUtil::GetFloatRandom(0, 1, true). The draw
    // may be exactly 1, which would give `range`, so that end folds onto the last index. Callers
    // pass a positive count; for anything else this logs an error and gives 0.
    static int GetRandIndex(int range);

    // The shown "name" of the "areaconfig" row of a sea area; none (one error line) when the row
    // is missing or has no readable name.
    static std::optional<std::string> GetAreaNameByAreaId(const std::string& areaid);
};
