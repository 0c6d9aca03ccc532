/*
 * Fills the player's weapon places from the battle's list, keeps their counters up to date and
 * tints the whole row. Init walks the list, wires the taps and hands each weapon present to
 * InitSecretWeapon, which paints the icon and calls Counter. Later calls to Refresh go through the
 * same Counter and may add the flash. Dim and Brighten share TweenAll and work without an instance
 * at hand.
 */
#include "cards/battle/ui/MagicWeaponUI.h"

#include "cards/RogueLikeCardSceneManager.h"
#include "cards/battle/ui/BattleUi.h"
#include "cards/battle/ui/NewcardbattleUI.h"
#include "cards/battle/ui/SecretWeaponAndBuffUI.h"

namespace {
const std::string& R() { return MagicWeaponUI::kResource; }
// Place 3 is "Player03" for the player and "Enemy03" for the enemy.
std::string SlotName(bool enemy, int k) { return std::string(enemy ? "Enemy0" : "Player0") + std::to_string(k); }
// The empty list given to the info panel for the enemy, or when the player has no list.
const std::vector<std::shared_ptr<SecretWeapon>> kNone;
}  // namespace

void MagicWeaponUI::Init() {
    magicWeaponUI = BattleUi::Push(R(), magicWeaponUIBag, [] { DestroyInstance(); });
    RogueLikeCardSceneManager* m = BattleUi::Battle();
    if (!magicWeaponUI || !m || !m->ourSecretWeaponList) return;
    auto& list = *m->ourSecretWeaponList;
    // Weapons past the last place are not shown: a list of 10 fills 8.
    const int n = std::min<int>(static_cast<int>(list.size()), kSlots);
    for (int k = 1; k <= n; ++k) {
        BattleUi::OnTap(BattleUi::Part(magicWeaponUIBag, R(), SlotName(false, k)), R(), [] {
            // The battle is looked up at the tap, so the info panel gets the weapons and statuses
            // of that moment. Nothing opens while the input gate is shut.
            RogueLikeCardSceneManager* b = BattleUi::Battle();
            if (!b || !NewcardbattleUI::IsCanClick()) return;
            SecretWeaponAndBuffUI::GetInstance()->ShowUI(b->ourSecretWeaponList ? *b->ourSecretWeaponList : kNone, b->ourBuff, 1, 1);
        });
        BattleUi::OnTap(BattleUi::Part(magicWeaponUIBag, R(), SlotName(true, k)), R(), [] {
            RogueLikeCardSceneManager* b = BattleUi::Battle();
            if (!b || !NewcardbattleUI::IsCanClick()) return;
            SecretWeaponAndBuffUI::GetInstance()->ShowUI(kNone, b->enemyBuff, 1, 2);
        });
        // Places count from 1 and the list from 0. An empty entry keeps its taps but gets no icon.
        if (list[static_cast<size_t>(k - 1)]) InitSecretWeapon(UIHelper::Get(magicWeaponUIBag, SlotName(false, k)), *list[static_cast<size_t>(k - 1)]);
    }
}

void MagicWeaponUI::Counter(eng::GameObject* go, SecretWeapon& w) {
    // The bag is built from this one place, because the names "Text" and "Text_bg" repeat in the
    // others.
    DecendantsBag parts = UIHelper::BuildDecendantsBag(go, nullptr, false);
    const std::string& shownum = w.GetConf().shownum;
    // The counter's plate goes with it.
    eng::GameObject* plate = UIHelper::Get(parts, "Text_bg");
    eng::GameObject* counter = UIHelper::Get(parts, "Text");
    // "0" hides plate and number, "1" shows both and writes the weapon's number. Another value
    // leaves them as they were.
    if (shownum == "0" || shownum == "1") {
        const bool on = shownum == "1";
        if (plate) plate->SetActive(on);
        if (counter) counter->SetActive(on);
        if (on) BattleUi::SetText(parts, R() + "/" + go->name, "Text", std::to_string(w.num));
    }
}

void MagicWeaponUI::InitSecretWeapon(eng::GameObject* go, SecretWeapon& w) {
    if (!go) return;
    go->SetActive(true);
    DecendantsBag parts = UIHelper::BuildDecendantsBag(go, nullptr, false);
    BattleUi::SetSprite(UIHelper::Get(parts, "b"), w.id);
    BattleUi::SetSprite(UIHelper::Get(parts, "a"), w.id);
    Counter(go, w);
}

float MagicWeaponUI::Refresh(int num, bool isEnemy, SecretWeapon& w, bool show) {
    eng::GameObject* go = BattleUi::Part(magicWeaponUIBag, R(), SlotName(isEnemy, num));
    if (!go) return 0.01f;
    // The counter is brought up to date even when no flash is wanted.
    Counter(go, w);
    if (!show) return 0.01f;
    return BattleUi::Trigger(go, R(), "enable", "MagicWeapon");
}

namespace {
void TweenAll(float c, float time) {
    // HasInstance is asked first, so a tint with no panel open ends here.
    if (!MagicWeaponUI::HasInstance() || !MagicWeaponUI::GetInstance()->magicWeaponUI) return;
    for (int k = 1; k <= MagicWeaponUI::kSlots; ++k)
        for (bool enemy : {false, true})
            if (eng::GameObject* slot = UIHelper::Get(MagicWeaponUI::GetInstance()->magicWeaponUIBag, SlotName(enemy, k)))
                for (const char* part : {"b", "a"}) BattleUi::TweenColour(slot->FindDeep(part), c, c, c, 1, time);
}
}  // namespace

// 0.784 goes to red, green and blue alike, which darkens the icon without shifting its hue; alpha
// stays 1.
void MagicWeaponUI::Dim(float time) { TweenAll(0.784f, time); }
void MagicWeaponUI::Brighten(float time) { TweenAll(1, time); }
