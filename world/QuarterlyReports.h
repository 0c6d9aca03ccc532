#pragma once
// This quarter's price effect: a row of "QuarterlyEffect", drawn anew at each quarter's start.
#include <cstdint>
#include <optional>
#include <string>

class QuarterlyReports {
public:
    // ---- saved, in this order ----
    std::optional<std::string> effId;  // none between quarters' draws
    float goodsFloot = 0;

    QuarterlyReports() = default;
    // effId = a random whole number 1001..1031 as text.
    void SetQualrterlyId();
    void ResetFloat() { effId.reset(); }
    // 1 + the row's effect for its goods group, 1 for any other group or with no effect drawn;
    // none, after one error line, when this quarter's row cannot be read.
    std::optional<float> GetGoodsFloat(int32_t type) const;
    // GetGoodsFloat of the player's own quarter, whatever instance it is asked of.
    std::optional<float> GetSeason(int32_t type) const;

    template <class Self, class V> static void SaveMembers(Self& self, V& v) {
        v("effId", self.effId);
        v("goodsFloot", self.goodsFloot);
    }
};
