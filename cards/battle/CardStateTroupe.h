#pragma once
// The played-card effects of a round: how often each played card strikes, its multipliers and life
// steal, worked out again after every card played.
#include <map>
#include <memory>
#include <vector>

#include "cards/RogueLikeCard.h"
#include "cards/battle/NewCardTypes.h"
#include "data/rows/cards/RLcardskillconf.h"

class RogueLikeCardSceneManager;

class CardStateTroupe {
public:
    explicit CardStateTroupe(RogueLikeCardSceneManager& manager);

    // The battle's played list itself.
    std::vector<std::shared_ptr<RogueLikeCard>>& ourBattleCard;
    std::map<const RogueLikeCard*, NewBattleCardState> ourBattleCardStates;
    std::shared_ptr<RogueLikeCard> doubleatkownCard;
    int32_t doubleAtkNextRound = 1;
    int32_t doubleAtk = 1;
    std::vector<std::shared_ptr<RLcardskillconf>> skill15;

    void Init();
    void Deal();

private:
    RogueLikeCardSceneManager& manager_;
};
