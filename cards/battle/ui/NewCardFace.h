#pragma once
// Where the battle panels meet the card faces and the card detail: the battle face (attack in
// "pow_text", armour in "atk_text"), the viewer's cell (attack in "atk_text", armour in
// "def_text") and the detail panel.
#include <memory>
#include <string>

#include "cards/RogueLikeCard.h"
#include "engine/core/GameObject.h"
#include "shell/ui/UIHelper.h"

class RLcardenemyskillconf;
struct NewBattleCardState;

class NewCardFace {
public:
    NewCardFace() = delete;
    static void Paint(eng::GameObject* face, RogueLikeCard& card, const NewBattleCardState* state);
    static void PaintIntent(eng::GameObject* face, const RLcardenemyskillconf& intent, bool practical);
    static void PaintView(eng::GameObject* cell, const std::shared_ptr<RogueLikeCard>& card);
    // The pile viewer's detail: the card, its texts, and only the close button.
    static void PaintDetailReadOnly(eng::GameObject* panel, const DecendantsBag& bag, const std::string& resource,
                                    const std::shared_ptr<RogueLikeCard>& card);
    static void OpenDetail(const std::shared_ptr<RogueLikeCard>& card, int num);
    static void OpenIntentDetail(const std::shared_ptr<RLcardenemyskillconf>& intent, int num);
};
