// The board's panel: the played cards laid out, their triggers and clips, and "outfight", the box a
// striking card is moved into so it draws above its neighbours.
#include "cards/RogueLikeCardSceneManager.h"
#include "cards/battle/FightCardUI.h"
#include "cards/battle/ui/BattleUi.h"
#include "cards/battle/ui/NewCardFace.h"
#include "shell/ui/UIManager.h"

namespace {
std::string Slot(int k) { return "playercard_" + std::to_string(k); }

// The sound waits for the full length of the landing clip, so it comes at the clip's end.
// PaintSlot and PaintEnemySlot pass the slot's own name as the clip's name.
void LandSound(eng::GameObject* slot, const std::string& clip) {
    const float d = BattleUi::ClipLength(slot, FightCardUI::kResource, clip);
    BattleUi::After(d, [] { BattleUi::Sound("c_Fall card sound"); });
}
}  // namespace

void FightCardUI::OpenPanel() {
    // No close callback is given, so ClosePanel drops the handle and the bag itself.
    fightCardUI = BattleUi::Push(kResource, fightCardUIBag, nullptr);
}

void FightCardUI::ClosePanel() {
    if (eng::GameObject* p = fightCardUI.get()) UIManager::PopSpecifiedUI(p);
    // From here the slot methods find no panel and return early, without asking the bag for parts.
    fightCardUI = nullptr;
    fightCardUIBag.clear();
}

// With `show` false the slot is repainted as it stands, neither revealed nor given its landing
// sound. The result is 0.01 s either way, so it does not tell the length of the landing clip.
float FightCardUI::PaintSlot(int k, RogueLikeCard& card, const NewBattleCardState* state, bool show) {
    eng::GameObject* slot = fightCardUI ? BattleUi::Part(fightCardUIBag, kResource, Slot(k)) : nullptr;
    if (!slot) return 0.01f;
    if (show) slot->SetActive(true);
    NewCardFace::Paint(slot, card, state);
    if (show) LandSound(slot, Slot(k));
    return 0.01f;
}

float FightCardUI::PaintEnemySlot(const RLcardenemyskillconf& intent) {
    eng::GameObject* slot = fightCardUI ? BattleUi::Part(fightCardUIBag, kResource, "enemycard_1") : nullptr;
    if (!slot) return 0.01f;
    slot->SetActive(true);
    NewCardFace::PaintIntent(slot, intent, true);
    LandSound(slot, "enemycard_1");
    return 0.01f;
}

float FightCardUI::SlotTrigger(const std::string& name, const std::string& trigger, const std::string& clip) {
    eng::GameObject* slot = fightCardUI ? BattleUi::Part(fightCardUIBag, kResource, name) : nullptr;
    if (!slot) return 0;
    // "laid" fires no trigger; it just reports how long `clip` lasts.
    if (trigger == "laid") return BattleUi::ClipLength(slot, kResource, clip);
    return BattleUi::Trigger(slot, kResource, trigger, clip);
}

void FightCardUI::MoveSlotToOutfight(int k) {
    eng::GameObject* slot = fightCardUI ? BattleUi::Part(fightCardUIBag, kResource, Slot(k)) : nullptr;
    eng::GameObject* box = fightCardUI ? BattleUi::Part(fightCardUIBag, kResource, "outfight") : nullptr;
    if (!slot || !box) return;
    slot->transform()->SetParent(box->transform(), true);
    // Last among the box's children, so it comes after a card that was moved there earlier.
    slot->transform()->SetAsLastSibling();
}

void FightCardUI::HideSlot(int k) {
    eng::GameObject* slot = fightCardUI ? UIHelper::Get(fightCardUIBag, Slot(k)) : nullptr;
    if (slot) slot->SetActive(false);
}
