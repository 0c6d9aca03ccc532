#pragma once
// The battle board's hit sequences: the player's played cards strike one after another, then the
// enemy plays its intent. The board's visuals go through the screen seam; the chains of delays and
// the order of the rule effects live here.
#include <memory>
#include <string>

#include "cards/RogueLikeCard.h"
#include "engine/core/GameObject.h"
#include "shell/ui/UIHelper.h"

class RLcardenemyskillconf;
class RogueLikeCardSceneManager;
struct NewBattleCardState;

class FightCardUI {
public:
    explicit FightCardUI(RogueLikeCardSceneManager& manager) : manager_(manager) {}

    // The board panel of this round (cards/battle/ui/FightCardUIPanel.cpp): opened by Init, closed
    // at the end of the enemy's action.
    eng::Ref<eng::GameObject> fightCardUI;
    DecendantsBag fightCardUIBag;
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

    // ---- the panel ----
    inline static const std::string kResource = "Battle/newcardbattle-1";
    void OpenPanel();
    void ClosePanel();
    // Shows (when `show`) and paints board slot `k`; a shown card lands with its sound.
    float PaintSlot(int k, RogueLikeCard& card, const NewBattleCardState* state, bool show);
    float PaintEnemySlot(const RLcardenemyskillconf& intent);
    // The trigger on "playercard_K" or "enemycard_1"; the length of `clip` ("laid": the clip the
    // slot plays as it shows).
    float SlotTrigger(const std::string& slot, const std::string& trigger, const std::string& clip);
    void MoveSlotToOutfight(int k);
    void HideSlot(int k);

private:
    RogueLikeCardSceneManager& manager_;
};
