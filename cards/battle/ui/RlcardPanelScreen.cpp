/*
 * Passes the battle's screen calls on to the panels, most of them singletons reached through
 * GetInstance. Calls that touch the fight board, a weapon or a dealt card first need the running
 * battle from BattleUi, and do nothing when there is none. Cards arrive as plain references, so
 * Own turns them back into the battle's shared objects before a panel sees them. Where the panel's
 * call yields a float it is handed back as it is; otherwise the answer is a fixed 0.01. Nothing is
 * kept here between calls.
 */
#include "cards/battle/ui/RlcardPanelScreen.h"

#include "cards/RogueLikeCardSceneManager.h"
#include "cards/battle/FightCardUI.h"
#include "cards/battle/ui/AttackEnemyUI.h"
#include "cards/battle/ui/AttackPlayerUI.h"
#include "cards/battle/ui/AttackPoisonUI.h"
#include "cards/battle/ui/AttackbuffUI.h"
#include "cards/battle/ui/BattleUi.h"
#include "cards/battle/ui/CardBuffUI.h"
#include "cards/battle/ui/CardWarehouseUI.h"
#include "cards/battle/ui/EnemyBGUI.h"
#include "cards/battle/ui/EnemyDialogueUI.h"
#include "cards/battle/ui/EnemyShieldUI.h"
#include "cards/battle/ui/EnergUI.h"
#include "cards/battle/ui/LifesliderUI.h"
#include "cards/battle/ui/MagicWeaponUI.h"
#include "cards/battle/ui/NewcardbattleUI.h"
#include "cards/battle/ui/PlayerShieldUI.h"
#include "cards/battle/ui/StatusAUI.h"
#include "cards/battle/ui/StatusBUI.h"
#include "shell/ui/UIManager.h"

namespace {
auto Main() { return NewcardbattleUI::GetInstance(); }
// Null when no battle is running, so callers test it before use.
RogueLikeCardSceneManager* M() { return BattleUi::Battle(); }

// The battle's own card object for a dealt card: the panels key their slots by it.
std::shared_ptr<RogueLikeCard> Own(const RogueLikeCard& card, int handSlot) {
    // Matches by address, not by the card's values: two equal cards in a pile stay distinct, and a
    // copy of a card is never found and gives null.
    RogueLikeCardSceneManager* m = M();
    if (!m) return nullptr;
    // A slot number above 0 is tried first, but counts only if that hand slot holds this very
    // object. Otherwise the search goes on through the piles, so a stale slot number costs nothing
    // but the check.
    if (handSlot > 0)
        if (auto c = m->HandSlot(handSlot); c && c.get() == &card) return c;
    // The piles are held by pointer so that the loop reads the battle's own lists instead of
    // copying them. The first match in this order ends the search.
    for (const auto* pile : {&m->ourRoundCard, &m->ourBattleCard, &m->ourRLCardList, &m->ourRLCardDropList})
        for (const auto& c : *pile)
            if (c.get() == &card) return c;
    return nullptr;
}
}  // namespace

float RlcardPanelScreen::EnemyBGUI_Init() {
    EnemyBGUI::GetInstance()->Init();
    // Init yields no float that is used here, so the fixed 0.01 stands in for it; the same holds
    // for the other calls that end this way.
    return 0.01f;
}
float RlcardPanelScreen::EnemyBGUI_FP() { return EnemyBGUI::GetInstance()->FP(); }
float RlcardPanelScreen::EnemyBGUI_FPb() { return EnemyBGUI::GetInstance()->FPb(); }
float RlcardPanelScreen::EnemyBGUI_SJ() { return EnemyBGUI::GetInstance()->SJ(); }
float RlcardPanelScreen::EnemyBGUI_GJ() { return EnemyBGUI::GetInstance()->GJ(); }

float RlcardPanelScreen::NewcardbattleUI_Init() {
    Main()->Init();
    return 0.01f;
}
float RlcardPanelScreen::RefreshRound(int num) {
    Main()->RefreshRound(num);
    return 0.01f;
}
float RlcardPanelScreen::PaintOurCard(const RogueLikeCard& card, int num) {
    // The number serves twice: as a hint for finding the card object and as the slot to paint. A
    // card the battle does not hold paints nothing and gives 0.01.
    auto own = Own(card, num);
    return own ? Main()->RefreshOurCard(own, num) : 0.01f;
}
float RlcardPanelScreen::RefreshEnemyCard(const RLcardenemyskillconf& intent, int num) {
    Main()->RefreshEnemyCard(intent, num);
    return 0.01f;
}
float RlcardPanelScreen::ClearSelect() {
    // Clearing a selection makes sense only on a screen that exists, so without an instance the
    // call is skipped.
    if (NewcardbattleUI::HasInstance()) Main()->ClearSelect();
    return 0.01f;
}
float RlcardPanelScreen::ClearOurCardSlot(int num) {
    // Clears by slot number and needs no card object, unlike the overload-like ClearOurCard below,
    // which clears by the card itself.
    Main()->ClearOurCard(num);
    return 0.01f;
}
float RlcardPanelScreen::ClearOurCard(const RogueLikeCard& card, int num) {
    // Here the number only helps to find the object; the panel is given the card alone and looks
    // up the slot by it.
    auto own = Own(card, num);
    return own ? Main()->ClearOurCard(own) : 0.01f;
}
float RlcardPanelScreen::ClearEnemyCard(int num) {
    Main()->ClearEnemyCard(num);
    return 0.01f;
}
float RlcardPanelScreen::CanClick(bool show) {
    Main()->CanClick(show);
    return 0.01f;
}
float RlcardPanelScreen::CanNotClick(bool show) {
    Main()->CanNotClick(show);
    return 0.01f;
}
float RlcardPanelScreen::PopDetail() {
    // Closes the detail window by its resource name, so no pointer to it has to be kept here.
    UIManager::PopSpecifiedUI("cardbattleinfo");
    return 0.01f;
}

float RlcardPanelScreen::FightCardUI_Init() {
    // The board belongs to the battle, not to a singleton panel, so with no battle there is
    // nothing to open and the answer is still 0.01.
    if (RogueLikeCardSceneManager* m = M()) m->board().OpenPanel();
    return 0.01f;
}
float RlcardPanelScreen::FightCardUI_Close() {
    if (RogueLikeCardSceneManager* m = M()) m->board().ClosePanel();
    return 0.01f;
}
float RlcardPanelScreen::PaintPlayCard(int slot, const RogueLikeCard& card, const NewBattleCardState* state) {
    RogueLikeCardSceneManager* m = M();
    // Slot 0 skips the hand lookup, so the card must lie in one of the battle's four piles to be
    // painted. The board's slot number must not be passed here, since Own would read it as a hand
    // slot.
    auto own = Own(card, 0);
    // A missing state is passed on twice, as the null pointer and as a true flag in the last
    // argument.
    return m && own ? m->board().PaintSlot(slot, *own, state, state == nullptr) : 0.01f;
}
float RlcardPanelScreen::PaintEnemyCard(const RLcardenemyskillconf& intent) {
    RogueLikeCardSceneManager* m = M();
    return m ? m->board().PaintEnemySlot(intent) : 0.01f;
}
float RlcardPanelScreen::BoardTrigger(const std::string& slot, const std::string& trigger, const std::string& clip) {
    RogueLikeCardSceneManager* m = M();
    // Without a battle this gives 0, not the 0.01 of its neighbours.
    return m ? m->board().SlotTrigger(slot, trigger, clip) : 0;
}
float RlcardPanelScreen::MoveToOutfight(int slot) {
    if (RogueLikeCardSceneManager* m = M()) m->board().MoveSlotToOutfight(slot);
    return 0.01f;
}
float RlcardPanelScreen::HideBoardSlot(int slot) {
    if (RogueLikeCardSceneManager* m = M()) m->board().HideSlot(slot);
    return 0.01f;
}

float RlcardPanelScreen::AttackPlayerUI_Init() { return AttackPlayerUI::Init(); }
float RlcardPanelScreen::AttackEnemyUI_Init(int times) { return AttackEnemyUI::Init(times); }
float RlcardPanelScreen::AttackbuffUI_Init(bool isAttackEnemy) { return AttackbuffUI::Init(isAttackEnemy); }

// The four counts of the seam are left unnamed because the gauges' Init takes no arguments;
// changing what a caller passes has no effect here.
float RlcardPanelScreen::LifesliderUI_Init(int, int, int, int) {
    LifesliderUI::GetInstance()->Init();
    return 0.01f;
}
float RlcardPanelScreen::PlayerHpChange(int change) { return LifesliderUI::GetInstance()->PlayerHpChange(change); }
float RlcardPanelScreen::EnemyHpChange(int change) { return LifesliderUI::GetInstance()->EnemyHpChange(change); }
float RlcardPanelScreen::LifesliderUI_GetEndTime() { return LifesliderUI::GetInstance()->GetEndTime(); }
float RlcardPanelScreen::EnemyShieldUI_ChangeNum(int change) { return EnemyShieldUI::GetInstance()->ChangeNum(change); }
float RlcardPanelScreen::PlayerShieldUI_ChangeNum(int change) { return PlayerShieldUI::GetInstance()->ChangeNum(change); }
float RlcardPanelScreen::EnergUI_Init() {
    EnergUI::GetInstance()->Init();
    return 0.01f;
}
float RlcardPanelScreen::EnergUI_ChangeNum(int remain, int base) {
    EnergUI::GetInstance()->ChangeNum(remain, base);
    return 0.01f;
}
float RlcardPanelScreen::CardWarehouseUI_Init() {
    CardWarehouseUI::GetInstance()->Init();
    return 0.01f;
}
float RlcardPanelScreen::CardWarehouseUI_ChangeNum(int draw, int discard) {
    CardWarehouseUI::GetInstance()->ChangeNum(draw, discard);
    return 0.01f;
}
float RlcardPanelScreen::CardWarehouseUI_ShowAnim() {
    CardWarehouseUI::GetInstance()->ShowAnim();
    return 0.01f;
}
float RlcardPanelScreen::CardBuffUI_Init() {
    CardBuffUI::GetInstance()->Init();
    return 0.01f;
}
float RlcardPanelScreen::CardBuffUI_Refresh(const std::string& buff, bool isEnemy) {
    // A name that BuffByName does not know becomes NewCardBuff::none, and the refresh still runs
    // with that value.
    const auto b = BuffByName(buff);
    return CardBuffUI::GetInstance()->Refresh(b ? *b : NewCardBuff::none, isEnemy);
}
float RlcardPanelScreen::MagicWeaponUI_Init() {
    MagicWeaponUI::GetInstance()->Init();
    return 0.01f;
}
float RlcardPanelScreen::MagicWeaponUI_Refresh(int place, const std::string&, bool flash) {
    RogueLikeCardSceneManager* m = M();
    // Places count from 1: with three weapons, place 3 reads index 2, while 0 and 4 give 0.01 and
    // touch nothing. The list pointer is tested before its size is read.
    if (!m || !m->ourSecretWeaponList || place < 1 || place > static_cast<int>(m->ourSecretWeaponList->size())) return 0.01f;
    const auto& w = (*m->ourSecretWeaponList)[static_cast<size_t>(place - 1)];
    // An entry of the list may itself be null, and then no refresh takes place. The weapon comes
    // from the battle's list by place, so the name passed in is not used.
    return w ? MagicWeaponUI::GetInstance()->Refresh(place, false, *w, flash) : 0.01f;
}

float RlcardPanelScreen::StatusAUI_Init() { return StatusAUI::Init(); }
// The callback is moved on to the panel, so it must not be used here after this call.
float RlcardPanelScreen::StatusBUI_Init(bool isEnemy, CallBack callback) { return StatusBUI::Init(isEnemy, std::move(callback)); }
float RlcardPanelScreen::EnemyDialogueUI_Init(const std::string& line) { return EnemyDialogueUI::Init(line); }
float RlcardPanelScreen::AttackPoisonUI_Init() {
    AttackPoisonUI::GetInstance()->Init();
    return 0.01f;
}
float RlcardPanelScreen::AttackPoisonUI_AttackPlayer() { return AttackPoisonUI::GetInstance()->AttackPlayer(); }
float RlcardPanelScreen::AttackPoisonUI_AttackEnemy() { return AttackPoisonUI::GetInstance()->AttackEnemy(); }
float RlcardPanelScreen::AttackPoisonUI_GetAttackTime() { return AttackPoisonUI::GetInstance()->GetAttackTime(); }
