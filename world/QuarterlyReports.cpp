/*
 * Draws one effect row for the quarter and turns it into a price factor for a goods group, read
 * either from this instance or from the player's own.
 */
#include "world/QuarterlyReports.h"

#include "data/player/UserData.h"
#include "data/rows/trade/QuarterlyEffect.h"
#include "shell/core/Grid.h"
#include "shell/util/MathUtil.h"

void QuarterlyReports::SetQualrterlyId() { effId = std::to_string(MathUtil::GetIntRandom(1001, 1032, true)); }

std::optional<float> QuarterlyReports::GetGoodsFloat(int32_t type) const {
    if (!effId || effId->empty()) return 1.0f;
    auto row = QuarterlyEffect::ById(*effId);
    if (!row) return std::nullopt;
    // An effect of 0.2 gives its own group 1.2; other groups stay at 1.
    return row->type == type ? 1.0f + row->effect : 1.0f;
}

std::optional<float> QuarterlyReports::GetSeason(int32_t type) const {
    if (!Grid::userData) return 1.0f;
    return Grid::userData->quarterlyReports.GetGoodsFloat(type);
}
