/*
 * Picks the rarity band row that applies to a won battle and turns a seeded draw into one of its
 * three rarities. The one-argument GetEnemyDrop works out the current area from shared scene state
 * and passes it to the two-argument one, which scans the table; GetRandomRank then draws a number
 * and RankOf places it in a band.
 */
#include "data/rows/cards/RoguelikecarddropConf.h"

#include <algorithm>

#include "cards/RogueLikeCardBag.h"
#include "cards/TryTrainbag.h"
#include "engine/core/Log.h"
#include "shell/core/Grid.h"
#include "shell/scene/RogueLikeCardSceneInitData.h"
#include "shell/util/MathUtil.h"
#include "world/Map.h"

void RoguelikecarddropConf::Read(rows::RowReader& r) {
    r.Text("id", id);
    r.Text("carddrop_1", carddrop_1);
    r.Text("carddrop_2", carddrop_2);
    r.Text("carddrop_3", carddrop_3);
    r.Int("carddrop_4", carddrop_4);
    r.Int("cdtype", cdtype);
    r.Float("cdp1", cdp1);
    r.Float("cdp2", cdp2);
    r.Float("cdp3", cdp3);
    r.CommaList("areadrop", areadrop);
}

bool RoguelikecarddropConf::Init(const rows::Json& row) { return rows::FillFromRow(*this, kTable, row); }

std::optional<RoguelikecarddropConf> RoguelikecarddropConf::ById(const std::string& rowId) {
    RoguelikecarddropConf d;
    if (!rows::FillFromId(d, kTable, rowId)) return std::nullopt;
    return d;
}

std::optional<RoguelikecarddropConf> RoguelikecarddropConf::GetEnemyDrop(int type) {
    // Stays empty when the run type has no area or its map or bag is null, and the search then
    // goes on with that empty area.
    std::string place;
    switch (RogueLikeCardSceneInitData::cardBattleType) {
        case RogueLikeCardBattleType::Street:
            if (Grid::map) place = Grid::map->mapConf.area;
            break;
        case RogueLikeCardBattleType::RoadTrial:
            if (Grid::tryTrainbag) place = Grid::tryTrainbag->curAreaId;
            break;
        default:
            break;
    }
    return GetEnemyDrop(type, place);
}

std::optional<RoguelikecarddropConf> RoguelikecarddropConf::GetEnemyDrop(int type, const std::string& place) {
    auto table = JsonDataManager::getData(kTable);
    if (table && table->is_object()) {
        for (auto it = table->begin(); it != table->end(); ++it) {
            RoguelikecarddropConf d;
            // A row that fails to fill ends the whole search, even if a later row would match.
            if (!d.Init(*it)) return std::nullopt;
            if (d.cdtype == type && std::find(d.areadrop.begin(), d.areadrop.end(), place) != d.areadrop.end()) return d;
        }
    }
    eng::Log::Error("table \"", kTable, "\": no row of cdtype ", type, " for area \"", place, "\"");
    return std::nullopt;
}

std::string RoguelikecarddropConf::RankOf(int r) const {
    // The bands lie end to end from 0. With 0.6, 0.3 and 0.1 the widths are 6000, 3000 and 1000,
    // so 5999 gives carddrop_1, 6000 gives carddrop_2 and 9000 gives carddrop_3. Widths summing to
    // less than 10000 leave draws at the top that fall through to the error line and carddrop_1.
    const int w1 = Width(cdp1), w2 = Width(cdp2), w3 = Width(cdp3);
    if (r < w1) return carddrop_1;
    if (r < w1 + w2) return carddrop_2;
    if (r < w1 + w2 + w3) return carddrop_3;
    eng::Log::Error(kUncovered);
    return carddrop_1;
}

std::optional<std::string> RoguelikecarddropConf::GetRandomRank(const std::string& portId, const RogueLikeCardBag& bag) const {
    auto seed = bag.SeedOf(portId);
    if (!seed) return std::nullopt;
    return RankOf(MathUtil::GetIntRandomWithRegularSeed(*seed, 0, 10000));
}
