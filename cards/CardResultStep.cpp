#include "cards/CardResultStep.h"

#include "data/player/UserData.h"
#include "data/rows/cards/Npcdeck.h"
#include "shell/core/Grid.h"
#include "shell/scene/CardSceneInitData.h"
#include "shell/scene/LoadingSceneManager.h"

CardResult CardResultStep::ResultOf(int32_t playerHp, int32_t enemyHp) {
    if (playerHp > enemyHp) return CardResult::win;
    if (playerHp < enemyHp) return CardResult::lose;
    return CardResult::pin;
}

void CardResultStep::Settle(CardResult result) {
    PortSceneInitData::cardResult = result;
    UserData* user = Grid::userData.get();
    if (!user) return;
    switch (result) {
        case CardResult::win:
            ++user->cardWinTimes;
            if (CardSceneInitData::money != 0) user->ChangeMoney(CardSceneInitData::money, true);
            break;
        case CardResult::lose:
            ++user->cardLoseTimes;
            if (CardSceneInitData::money != 0) user->ChangeMoney(-static_cast<int64_t>(CardSceneInitData::money), true);
            break;
        case CardResult::pin: ++user->cardLoseTimes; break;
        case CardResult::none: break;
    }
    // The pub says the wager's last word on the way back: the house's lose talk, or a plain line
    // for a win (the prize card comes with the duel's own screen).
    if (CardSceneInitData::cardBattleType == CardBattleType::normalBattle) {
        if (result == CardResult::win) CardSceneInitData::chatIdOnPort = "chatId_280";
        else if (result != CardResult::none && CardSceneInitData::npcdeck)
            CardSceneInitData::talkIdOnPort = CardSceneInitData::npcdeck->lose;
    }
}

void CardResultStep::FinishGameBtn() { LoadingSceneManager::LoadingScene("Port"); }
