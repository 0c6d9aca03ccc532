#pragma once
// One set of rarity bands for card offers, a row of table "roguelikecarddrop".
#include <optional>
#include <string>
#include <vector>

#include "data/rows/Cells.h"

class RogueLikeCardBag;

class RoguelikecarddropConf {
public:
    inline static const std::string kTable = "roguelikecarddrop";
    inline static const std::string kUncovered = "掉落卡牌的逻辑错误!需要检查!";

    std::string id;
    std::string carddrop_1;
    std::string carddrop_2;
    std::string carddrop_3;
    int32_t carddrop_4 = 0;  // how many offered cards may come levelled
    int32_t cdtype = 0;
    float cdp1 = 0;
    float cdp2 = 0;
    float cdp3 = 0;
    std::vector<std::string> areadrop;

    RoguelikecarddropConf() = default;
    static std::optional<RoguelikecarddropConf> ById(const std::string& id);
    bool Init(const rows::Json& row);
    void Read(rows::RowReader& r);

    // The first row of `cdtype` for the current place: the sea map's area in street runs, the
    // trial's area in trial runs, nothing otherwise. None when no row applies (an error line).
    static std::optional<RoguelikecarddropConf> GetEnemyDrop(int cdtype);
    static std::optional<RoguelikecarddropConf> GetEnemyDrop(int cdtype, const std::string& place);
    // One rarity drawn with the port's seed; none (an error line) for a port the run has no seed for.
    std::optional<std::string> GetRandomRank(const std::string& portId, const RogueLikeCardBag& bag) const;
    // The rarity a draw in [0, 10000) falls on.
    std::string RankOf(int draw) const;
    // A band's width in ten-thousandths.
    static int Width(float p) { return static_cast<int>(p * 10000.0f + 0.5f); }
};
