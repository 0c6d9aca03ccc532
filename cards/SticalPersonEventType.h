#pragma once
// The kinds of the card-run NPC's events; the player state keeps the two offered when a run
// begins. Saved as the number.
#include <cstdint>

#include "data/save/SaveEnum.h"

enum class SticalPersonEventType : int32_t {
    swithOneByTwo = 1,
    swithOneBySix = 2,
    swithAddLittle = 3,
    hpAddLittle = 4,
    giveConstipation = 5,
    giveConstipationByCoin = 6,
    giveConstipationByHp = 7,
    removeCardByCoin = 8,
    removeCard = 9,
    restoreHpOrLevelup = 10,
    restoreHpByCoin = 11,
    levelupCard = 12,
    addMaxHp = 13,
    addCard = 14,
    addCardByHp = 15,
    BeginGiveConstipationByHp = 16,
};

// A new kind widens this range.
template <> struct SaveJson::SaveEnum<SticalPersonEventType> : SaveJson::EnumRange<1, 16> {};
