/*
 * Sets up a card duel from a deck row and, at each engine reset, restores this record and the
 * RogueLike one. InitBattle publishes the deck, its cards and the battle type, and for a normal
 * battle looks up the current port's card through PortCard as the drop. It writes nothing until
 * the deck has been read, so a false return leaves the earlier set-up untouched.
 */
#include "shell/scene/CardSceneInitData.h"

#include "data/rows/cards/Npcdeck.h"
#include "engine/scene/Engine.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/log/tLog.h"
#include "shell/scene/PortSceneInitData.h"
#include "shell/scene/RogueLikeCardSceneInitData.h"

namespace {
// Each test and each run starts from the process-start values of both duel records.
const bool kResetHooked = [] {
    eng::Engine::AddResetHook([] {
        CardSceneInitData::cardBattleType = CardBattleType::NULL_;
        CardSceneInitData::enemyCard.reset();
        CardSceneInitData::money = 0;
        CardSceneInitData::maxRound = 3;
        CardSceneInitData::startRound = 1;
        CardSceneInitData::npcdeck.reset();
        CardSceneInitData::dropCardId.reset();
        CardSceneInitData::talkIdOnPort.reset();
        CardSceneInitData::chatIdOnPort.reset();
        RogueLikeCardSceneInitData::enemyId.reset();
        RogueLikeCardSceneInitData::addHp = false;
        RogueLikeCardSceneInitData::recoveryHp = false;
        RogueLikeCardSceneInitData::cardBattleType = RogueLikeCardBattleType::None;
    });
    return true;
}();

// The first card row, in table order, whose "port" cell is `port`.
std::optional<std::string> PortCard(const std::optional<std::string>& port) {
    if (!port) return std::nullopt;
    JsonDataManager::Table table = JsonDataManager::getData("card");
    if (!table || !table->is_object()) return std::nullopt;
    for (const auto& [key, row] : table->items()) {
        if (!row.is_object()) continue;
        auto cell = row.find("port");
        // The string test must come before get_ref, which throws on a value of another type.
        if (cell != row.end() && cell->is_string() && cell->get_ref<const std::string&>() == *port) return key;
    }
    return std::nullopt;
}
}  // namespace

bool CardSceneInitData::InitBattle(const std::string& battleId, CardBattleType type, const std::string& enemyName) {
    std::optional<Npcdeck> deck = Npcdeck::ById(battleId);
    if (!deck) {
        tLog::LogError("CardSceneInitData::InitBattle: deck \"" + battleId + "\" does not read; no duel set up", "");
        return false;
    }
    // A deck named "8000" takes its name from the language text for `enemyName`; for other decks
    // that argument is not used.
    if (deck->name == "8000") deck->name = LanguageUtil::get(enemyName);
    // Copied before the next line moves the deck away; in the other order the cards would be read
    // from a moved-from object.
    enemyCard = deck->cards;
    npcdeck = std::make_shared<Npcdeck>(std::move(*deck));
    cardBattleType = type;
    if (type == CardBattleType::normalBattle) {
        // Without a matching card, or for another battle type, `dropCardId` keeps the value it
        // had.
        if (std::optional<std::string> drop = PortCard(PortSceneInitData::portTypeId)) dropCardId = std::move(drop);
    }
    return true;
}
