#pragma once
// Paints a card face of the card run from a run card or an enemy skill, and times the battle's
// steps on the battle's scene manager. Every card-run panel that shows a card goes through it.
#include <memory>

#include "cards/RogueLikeCard.h"
#include "shell/core/Global.h"

class CardIconManager;
class RLcardenemyskillconf;
struct NewBattleCardState;
namespace eng {
class GameObject;
}

class NewCardUIHelper {
public:
    // `state` is the card's state this round, or none for the printed values.
    static void ReplaceCardDisplay(eng::GameObject* cardUI, RogueLikeCard& rogueLikeCard, CardIconManager* cardIconManager,
                                   const NewBattleCardState* newBattleCardState);
    // `practical`: the values after the enemy's statuses (only for the current intent).
    static void ReplaceCardDisplay(eng::GameObject* cardUI, const RLcardenemyskillconf& rLcardenemyskillconf,
                                   CardIconManager* cardIconManager, bool practical);
    // `callback` after `time` seconds of game time, while the battle's scene manager lives.
    static void PlayMAndDoSomeThing(float time, Global::CallBack callback);
};
