/*
 * Lets the battle code drive its panels through the RlcardScreen interface without knowing the
 * panel classes. The class has no fields: panels and the battle are looked up anew on each call,
 * so an object of it carries nothing over from one battle to the next. The overrides return a
 * float, either the panel's own or a fixed small value.
 */
#pragma once
// The game's side of the battle's screen seam: every call goes to its panel. The result panels
// (CardWindowsUI::Win, CardLoseUI::Lose) are not this screen's and keep the seam's own answer.
#include "cards/battle/RlcardScreen.h"

class RlcardPanelScreen : public RlcardScreen {
public:
    float EnemyBGUI_Init() override;
    float EnemyBGUI_FP() override;
    float EnemyBGUI_FPb() override;
    float EnemyBGUI_SJ() override;
    float EnemyBGUI_GJ() override;

    float NewcardbattleUI_Init() override;
    float RefreshRound(int num) override;
    // The card must be the battle's own object, not a copy, because it is looked up by address.
    // The number is the hand slot.
    float PaintOurCard(const RogueLikeCard& card, int num) override;
    float RefreshEnemyCard(const RLcardenemyskillconf& intent, int num) override;
    float ClearSelect() override;
    // Takes a slot number, while ClearOurCard below finds the card object first and clears by
    // that.
    float ClearOurCardSlot(int num) override;
    float ClearOurCard(const RogueLikeCard& card, int num) override;
    float ClearEnemyCard(int num) override;
    float CanClick(bool show) override;
    float CanNotClick(bool show) override;
    float PopDetail() override;

    float FightCardUI_Init() override;
    float FightCardUI_Close() override;
    // `state` may be null, and the board is then told so by an extra flag.
    float PaintPlayCard(int slot, const RogueLikeCard& card, const NewBattleCardState* state) override;
    float PaintEnemyCard(const RLcardenemyskillconf& intent) override;
    // Gives 0 when no battle is running.
    float BoardTrigger(const std::string& slot, const std::string& trigger, const std::string& clip) override;
    float MoveToOutfight(int slot) override;
    float HideBoardSlot(int slot) override;

    float AttackPlayerUI_Init() override;
    float AttackEnemyUI_Init(int times) override;
    float AttackbuffUI_Init(bool isAttackEnemy) override;

    // The counts are accepted to fit the interface but are not read.
    float LifesliderUI_Init(int cur, int max, int enemyCur, int enemyMax) override;
    float PlayerHpChange(int change) override;
    float EnemyHpChange(int change) override;
    float LifesliderUI_GetEndTime() override;
    float EnemyShieldUI_ChangeNum(int change) override;
    float PlayerShieldUI_ChangeNum(int change) override;
    float EnergUI_Init() override;
    float EnergUI_ChangeNum(int remain, int base) override;
    float CardWarehouseUI_Init() override;
    float CardWarehouseUI_ChangeNum(int draw, int discard) override;
    float CardWarehouseUI_ShowAnim() override;
    float CardBuffUI_Init() override;
    float CardBuffUI_Refresh(const std::string& buff, bool isEnemy) override;
    float MagicWeaponUI_Init() override;
    // `place` counts from 1 and alone picks the weapon; the name in `weapon` is not read.
    float MagicWeaponUI_Refresh(int place, const std::string& weapon, bool flash) override;

    float StatusAUI_Init() override;
    float StatusBUI_Init(bool isEnemy, CallBack callback) override;
    float EnemyDialogueUI_Init(const std::string& line) override;
    float AttackPoisonUI_Init() override;
    float AttackPoisonUI_AttackPlayer() override;
    float AttackPoisonUI_AttackEnemy() override;
    float AttackPoisonUI_GetAttackTime() override;
};
