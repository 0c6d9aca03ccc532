#pragma once
// The card-run battle's main panel: the names, the round, the hand of five, the enemy's intent, the
// three buttons, and "bg", the input gate of the whole battle screen. It decides nothing of the rules:
// it shows what the rules deal and hands taps on to the card detail or back to the rules.
#include <map>
#include <memory>
#include <string>

#include "cards/RogueLikeCard.h"
#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class RLcardenemyskillconf;
struct NewBattleCardState;

class NewcardbattleUI : public SingletonBase<NewcardbattleUI> {
public:
    inline static const std::string kResource = "Battle/newcardbattle";

    eng::Ref<eng::GameObject> newcardbattleUI;
    DecendantsBag NewcardbattleUIBag;
    std::map<std::shared_ptr<RogueLikeCard>, eng::Ref<eng::GameObject>> RogueLikeCardObBag;

    void Init();
    void RefreshRound(int num);
    // Deals the card into hand slot `num`; the length of the slot's clip "playercardselectnew_1"
    // (the rules deal the next one after it).
    float RefreshOurCard(const std::shared_ptr<RogueLikeCard>& rogueLikeCard, int num);
    void RefreshEnemyCard(const RLcardenemyskillconf& rLcardenemyskillconf, int num);
    void ClearSelect();
    void ClearOurCard(int num);
    float ClearOurCard(const std::shared_ptr<RogueLikeCard>& rogueLikeCard);
    void ClearEnemyCard(int num);
    void CanClick(bool show);
    void CanNotClick(bool show);
    // True while "bg" is hidden; every button of the other battle panels asks it first.
    static bool IsCanClick();
    static float CanBeChoose() { return 0.01f; }

    eng::GameObject* Slot(const std::string& name) const;
    eng::GameObject* panel() const { return newcardbattleUI.get(); }

private:
    void SelectOurCard(int num);
    void SelectEnemyCard(int num);
    void GiveUp();
};
