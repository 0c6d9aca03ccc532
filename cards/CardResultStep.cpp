/*
 * Turns the HP left at the end of a duel into a verdict and writes its consequences into the
 * player's data and the static scene data. ResultOf gives the verdict, Settle applies it, and
 * FinishGameBtn loads the port scene. Settle must run once per duel and before the scene change,
 * since each call counts another duel and moves the wager again.
 */
#include "cards/CardResultStep.h"

#include "data/player/UserData.h"
#include "data/rows/cards/Card.h"
#include "data/rows/cards/Npcdeck.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "shell/scene/CardSceneInitData.h"
#include "shell/scene/LoadingSceneManager.h"
#include "shell/util/MathUtil.h"
#include "world/Map.h"

CardResult CardResultStep::ResultOf(int32_t playerHp, int32_t enemyHp) {
    if (playerHp > enemyHp) return CardResult::win;
    if (playerHp < enemyHp) return CardResult::lose;
    return CardResult::pin;
}

namespace {
bool ToInt(const std::string& s, int32_t& out) {
    try {
        size_t used = 0;
        const long v = std::stol(s, &used);
        // stol stops quietly at the first character it cannot use, so "3x" would read as 3 without
        // the length check. Empty or oversized text throws and ends in the catch.
        if (used != s.size() || v < INT32_MIN || v > INT32_MAX) return false;
        out = static_cast<int32_t>(v);
        return true;
    } catch (...) {
        return false;
    }
}

void GiftsAndDropCard(CardResultStep::Report& report, UserData& user) {
    const CardBattleType kind = CardSceneInitData::cardBattleType;
    const bool wager = kind == CardBattleType::normalBattle;
    rows::Dict<std::string> gift;
    if (CardSceneInitData::npcdeck) gift = CardSceneInitData::npcdeck->GetGift();
    std::optional<std::string> drop = CardSceneInitData::dropCardId;
    // A gift entry named "card" holds a card id, not a count. It replaces the scene's drop card,
    // and the loop below passes over it.
    if (auto c = gift.find("card"); c != gift.end()) drop = c->second;
    for (const auto& [id, value] : gift) {
        if (id == "card") continue;
        int32_t n = 0;
        if (!ToInt(value, n)) {
            tLog::LogError("CardResultStep: gift \"" + id + "\" has no count (\"" + value + "\"); skipped", "");
            continue;
        }
        user.ChangeMaterialNum(id, n, false);
    }
    // An unknown id counts as no drop card, so a wager still goes on to the hint at the end.
    if (drop && !Card::ById(*drop)) {
        tLog::LogError("CardResultStep: no \"card\" row for the drop card \"" + *drop + "\"; skipped", "");
        drop.reset();
    }
    // The materials are handed out above, so returning here for an owned card costs the player
    // none of them.
    if (drop && user.HasCard(*drop)) {
        // Already owned: a hint of another card, or nothing at all.
        if (wager) CardResultStep::CheackOtherCardInfoInArea();
        return;
    }
    if (drop) {
        report.shownCard = drop;
        if (wager) {
            user.AddCard(*drop, true);
            CardSceneInitData::chatIdOnPort = "chatId_281";
        }
        // A task's card is added by the port when the task moves on.
        return;
    }
    // Reached only without a usable drop card. A found hint has already set chatIdOnPort, so the
    // fixed line is for a false result.
    if (wager && !CardResultStep::CheackOtherCardInfoInArea()) CardSceneInitData::chatIdOnPort = "chatId_280";
}
}  // namespace

CardResultStep::Report CardResultStep::Settle(CardResult result) {
    Report report;
    report.result = result;
    // Set before the player check, so the verdict is passed on even without player data.
    PortSceneInitData::cardResult = result;
    UserData* user = Grid::userData.get();
    const CardBattleType kind = CardSceneInitData::cardBattleType;
    if (user) {
        switch (result) {
            case CardResult::win:
                ++user->cardWinTimes;
                if (CardSceneInitData::money != 0) user->ChangeMoney(CardSceneInitData::money, true);
                break;
            case CardResult::lose:
                ++user->cardLoseTimes;
                // Widened first so that the negation is done in 64 bits.
                if (CardSceneInitData::money != 0) user->ChangeMoney(-static_cast<int64_t>(CardSceneInitData::money), true);
                break;
            // A draw counts as a loss but moves no money.
            case CardResult::pin: ++user->cardLoseTimes; break;
            case CardResult::none: break;
        }
        // A won wager takes the first branch, so the deck's lose line is set only for a wager lost
        // or drawn.
        if (result == CardResult::win && kind != CardBattleType::marketBattle && kind != CardBattleType::recruitSailor)
            GiftsAndDropCard(report, *user);
        else if (result != CardResult::none && kind == CardBattleType::normalBattle && CardSceneInitData::npcdeck)
            CardSceneInitData::talkIdOnPort = CardSceneInitData::npcdeck->lose;
    }
    // Each port's prize is its own: no later wager or task duel inherits this one.
    CardSceneInitData::dropCardId.reset();
    return report;
}

bool CardResultStep::CheackOtherCardInfoInArea() {
    if (!Grid::map) {
        tLog::Log("CardResultStep::CheackOtherCardInfoInArea: no section loaded; no hint", "", 1);
        return false;
    }
    const std::string& area = Grid::map->mapConf.area;
    JsonDataManager::Table table = JsonDataManager::getData(Card::kTable);
    if (!table || !table->is_object()) return false;
    std::vector<std::string> infos;
    for (const auto& [id, row] : table->items()) {
        if (!row.is_object()) continue;
        const auto a = row.find("area");
        if (a == row.end() || !a->is_string() || a->get<std::string>() != area) continue;
        // Without player data no card counts as owned, and every card of the area can give its
        // hint.
        if (Grid::userData && Grid::userData->HasCard(id)) continue;
        const auto g = row.find("getinfo");
        if (g == row.end() || !g->is_string()) {
            tLog::LogError("CardResultStep: card \"" + id + "\" has no \"getinfo\" hint; skipped", "");
            continue;
        }
        infos.push_back(g->get<std::string>());
    }
    if (infos.empty()) return false;
    // The empty list has returned above, so there is an entry to draw.
    CardSceneInitData::chatIdOnPort = infos[MathUtil::GetIntRandom(0, static_cast<int>(infos.size()), true)];
    return true;
}

void CardResultStep::FinishGameBtn() { LoadingSceneManager::LoadingScene("Port"); }
