/*
 * Looks for the first reason why a loaded trial state does not fit the tables and the board, and
 * changes nothing. Refusal checks the area, then the run's ports and their entries, then the cells
 * of the area's ports.
 */
#include "cardrun/trial/TrialStateCheck.h"

#include <cmath>

#include "cards/TryTrainbag.h"
#include "data/rows/cards/Roguelikecardbattleconf.h"
#include "data/rows/cards/RoguelikecardeventConf.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/core/Global.h"

namespace {

// A table that is missing or is no object counts as lacking the row.
bool HasRow(const std::string& table, const std::string& id) {
    auto t = JsonDataManager::getData(table);
    return t && t->is_object() && t->contains(id);
}

// Five columns of five cells, 20 apart, with even columns raised by 10: i=1, j=2 gives (20, 40)
// and i=2, j=2 gives (40, 50).
bool OnTheBoard(const eventPos& p) {
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            if (std::fabs(p.x - 20.0f * i) < 1e-3f && std::fabs(p.y - (20.0f * j + (i % 2 == 0 ? 10.0f : 0.0f))) < 1e-3f)
                return true;
    return false;
}

}  // namespace

std::optional<std::string> TrialStateCheck::Refusal(const TryTrainbag& state) {
    const RogueLikeCardBag* run = state.rogueLikeCardBag.get();
    // Without a run there is nothing to compare, so the state is accepted.
    if (!run) return std::nullopt;
    bool listed = false;
    for (int area : Global::eventAreaList) listed = listed || std::to_string(area) == state.curAreaId;
    if (!listed) return "the run's area \"" + state.curAreaId + "\" is no trial area";
    for (const auto& [port, what] : run->eventDic) {
        if (!HasRow("port", port)) return "port \"" + port + "\" is no \"port\" row";
        const SticalType kind = RogueLikeCardBag::GetTypeByEvent(what);
        // An entry of any other kind is refused.
        const bool known = kind == SticalType::battle      ? HasRow(Roguelikecardbattleconf::kTrialTable, what)
                           : kind == SticalType::randEvent ? HasRow(RoguelikecardeventConf::kTrialTable, what)
                                                           : false;
        if (!known) return "port \"" + port + "\" holds \"" + what + "\", which the trial tables lack";
    }
    for (const std::string& port : run->GetPortByArea(state.curAreaId)) {
        const eventPos* cell = state.eventPosDic.get(port);
        if (!cell) return "port \"" + port + "\" of the area has no cell";
        if (!OnTheBoard(*cell))
            return "port \"" + port + "\" stands off the board (" + std::to_string(cell->x) + ", " + std::to_string(cell->y) + ")";
    }
    return std::nullopt;
}
