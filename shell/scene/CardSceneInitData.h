#pragma once
// What the scene "Card" (a classic duel) reads when it starts, and the chats the duel hands back
// to the pub. Process-wide, never saved.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/rows/cards/Card.h"

class Npcdeck;

// NULL_ is the "no duel" value (NULL itself is taken by the C library).
enum class CardBattleType : int32_t { NULL_ = 0, recruitSailor = 1, normalBattle = 2, marketBattle = 4, sideTask = 5 };

class CardSceneInitData {
public:
    CardSceneInitData() = delete;

    inline static CardBattleType cardBattleType = CardBattleType::NULL_;
    inline static std::optional<std::vector<Card>> enemyCard;  // the enemy's deck
    inline static int32_t money = 0;  // the stake
    inline static int32_t maxRound = 3;
    inline static int32_t startRound = 1;
    inline static std::shared_ptr<Npcdeck> npcdeck;
    inline static std::optional<std::string> dropCardId;    // the card a won normal duel can give
    inline static std::optional<std::string> talkIdOnPort;  // shown in the pub after the duel
    inline static std::optional<std::string> chatIdOnPort;

    // Sets up a duel against deck row `battleId`; a deck named "8000" takes the text of
    // `enemyName`. A normal duel also picks the card of the current port as its prize (the first
    // "card" row, in table order, whose "port" is PortSceneInitData.portTypeId); with none the
    // previous prize stays. False, after an error line, when the deck row does not read: nothing
    // is changed then.
    static bool InitBattle(const std::string& battleId, CardBattleType cardBattleType, const std::string& enemyName);
};
