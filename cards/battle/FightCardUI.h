#pragma once
// The battle board's hit sequences: the player's played cards strike one after another, then the
// enemy plays its intent. The board's visuals go through the screen seam; the chains of delays and
// the order of the rule effects live here.
#include <memory>

#include "cards/RogueLikeCard.h"

class RogueLikeCardSceneManager;

class FightCardUI {
public:
    explicit FightCardUI(RogueLikeCardSceneManager& manager) : manager_(manager) {}

    int playerCardNum = 0;

    void Init();
    void ShowPlayCard(const std::shared_ptr<RogueLikeCard>& card);
    void RefreshPlayCard(const std::shared_ptr<RogueLikeCard>& card);
    void ShowEnemyCard();
    void FightPlayCard(int num);
    float FightPlayCardHelp(const std::shared_ptr<RogueLikeCard>& card, int i);
    float DropOurCard(int num);
    void FightEnemyCard(int num, bool canNotShow);
    float FightEnemyCardHelp(int i);

private:
    RogueLikeCardSceneManager& manager_;
};
