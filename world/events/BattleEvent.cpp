/*
 * Carries a regional war from its table row to its dialogues, its end date and its battle. The
 * methods reach the row through GetConf, which reads it by id when conf is empty, as after loading
 * a save. OverTime adds the row's months to triggerTime and compares the result with the player's
 * timer; the constructors leave triggerTime unset, so whoever starts the war must fill it.
 * StartBattle gathers the fleet, its type and its battle row before it touches the scene.
 */
#include "world/events/BattleEvent.h"

#include <array>
#include <memory>
#include <utility>

#include "data/player/UserData.h"
#include "data/rows/npc/BattleEventFleet.h"
#include "data/rows/npc/NpcType.h"
#include "data/rows/npc/Npcbattle.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "world/events/EventBattle.h"

namespace {
constexpr int kDiagY = 420;

// "Y-M-D" in decimal; none when it does not read as three whole numbers.
std::optional<std::array<int64_t, 3>> ReadDate(const std::string& text) {
    // Only the form is checked, not the range: "1650-13-40" is accepted.
    std::vector<std::string> parts = rows::Split(text, '-');
    if (parts.size() != 3) return std::nullopt;
    std::array<int64_t, 3> out{};
    for (size_t i = 0; i < 3; ++i) {
        std::optional<int32_t> n = rows::ReadInt(parts[i]);
        if (!n) return std::nullopt;
        out[i] = *n;
    }
    return out;
}
}  // namespace

BattleEvent::BattleEvent(const std::string& rowId) {
    if (std::optional<BattleEventConf> row = BattleEventConf::ById(rowId)) *this = BattleEvent(std::move(*row));
}

BattleEvent::BattleEvent(BattleEventConf row) : conf(std::move(row)) {
    id = conf->id;
    // Drawn here only. GetConf rereads the row without a new draw, so a loaded war keeps its
    // sections.
    area = conf->GetTriggerArea();
}

// The pointer leads into this object's conf and holds only while that is unchanged. A failed read
// is tried again at the next call.
const BattleEventConf* BattleEvent::GetConf() {
    if (!conf) conf = BattleEventConf::ById(id);
    return conf ? &*conf : nullptr;
}

// The member pointer picks which dialogue column to show. Without a row "0" is passed on, and the
// callback still goes to ShowDiag.
void BattleEvent::Show(std::string BattleEventConf::*diag, Global::CallBack callback) {
    const BattleEventConf* row = GetConf();
    ShowDiag(row ? row->*diag : "0", std::move(callback), kDiagY);
}

void BattleEvent::ShowStartDiag(Global::CallBack callback) { Show(&BattleEventConf::beginDiag, std::move(callback)); }
void BattleEvent::ShowEndDiag(Global::CallBack callback) { Show(&BattleEventConf::endDiag, std::move(callback)); }
void BattleEvent::ShowBattleStartDiag(Global::CallBack callback) {
    if (id.empty()) return;
    Show(&BattleEventConf::battleStartDiag, std::move(callback));
}
void BattleEvent::ShowBattleEndDiag(Global::CallBack callback) {
    Show(&BattleEventConf::battleEndDiag, std::move(callback));
}

bool BattleEvent::OverTime() {
    std::optional<std::array<int64_t, 3>> date = ReadDate(triggerTime);
    if (!date) {
        tLog::LogError("BattleEvent::OverTime: war " + id + " broke out on \"" + triggerTime +
                           "\", not a Y-M-D date; it closes as a defeat",
                       "");
        return true;
    }
    const BattleEventConf* row = GetConf();
    if (!row) {
        tLog::LogError("BattleEvent::OverTime: war " + id + " has no row; it closes as a defeat", "");
        return true;
    }
    // Without player state there is no date to compare with, so the war goes on.
    if (!Grid::userData) return false;
    const Timer& now = Grid::userData->timer;
    const auto [y, m, d] = *date;
    const int64_t t = m + row->persistTime;
    const int64_t endYear = y + t / 12;
    const int64_t endMonth = t % 12;
    if (endYear < now.year) return true;
    if (endYear != now.year) return false;
    // The last day still belongs to the war: begun on 1650-11-20 with 3 months, t is 14, which
    // gives month 2 of 1651, and it is over from 1651-2-21.
    return endMonth < now.month || (endMonth == now.month && d < now.day);
}

bool BattleEvent::StartBattle() {
    const BattleEventConf* row = GetConf();
    if (!row) {
        tLog::LogError("BattleEvent::StartBattle: war " + id + " has no row; no battle", "");
        return false;
    }
    std::optional<BattleEventFleet> fleet = BattleEventFleet::ById(row->fleetId);
    if (!fleet) {
        tLog::LogError("BattleEvent::StartBattle: war " + id + " has no fleet " + row->fleetId + "; no battle", "");
        return false;
    }
    std::optional<NpcType> type = NpcType::ById(fleet->npctype);
    const int32_t extra = Grid::userData ? Grid::userData->rank.extraBattleLv : 0;
    // The player's extra level shifts the battle row: minlevel 10 with 2 extra reads row "12". The
    // sum is 64-bit, so it cannot overflow.
    std::optional<Npcbattle> battle =
        type ? Npcbattle::ById(std::to_string(int64_t{fleet->minlevel} + extra)) : std::nullopt;
    if (!type || !battle) {
        tLog::LogError("BattleEvent::StartBattle: fleet " + fleet->id + " has no NPC type or battle row; no battle", "");
        return false;
    }
    EventBattle::Load(NpcTypeName_TypeId::hfleet, std::make_shared<BattleEventFleet>(std::move(*fleet)), std::move(*type),
                      std::move(*battle));
    return true;
}
