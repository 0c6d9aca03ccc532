/*
 * Turns the two sides' status maps into rows of icons with summed values, and flashes the icon of
 * the status that just changed. Refresh reads both live maps, Group merges them under the keys
 * from TransformBuffNum, and FillRow paints a row and hands back the slot to flash. Init has to
 * push the panel first, because the rows are painted into the slots of its bag. Dim and Brighten
 * only retint those same slots.
 */
#include "cards/battle/ui/CardBuffUI.h"

#include "cards/RogueLikeCardSceneManager.h"
#include "cards/battle/ui/BattleUi.h"
#include "cards/battle/ui/NewcardbattleUI.h"
#include "cards/battle/ui/SecretWeaponAndBuffUI.h"
#include "shell/log/tLog.h"

namespace {
const std::string& R() { return CardBuffUI::kResource; }
// Slot 3 of the player is "Player03". The fixed "0" fits one digit, so raising kSlots past 9 would
// ask for "Player010".
std::string SlotName(const std::string& side, int k) { return side + "0" + std::to_string(k); }
}  // namespace

// Several statuses can share one icon: the four cases go to fixed keys, and another status uses
// its own enum value while that is below 18. A value of 18 or more gives 0, which Group and
// Refresh take as "no icon".
int CardBuffUI::TransformBuffNum(NewCardBuff b) {
    switch (b) {
        case NewCardBuff::strengthlongtime:
            return 3;
        case NewCardBuff::agilitylongtime:
            return 5;
        case NewCardBuff::parryeveryeoundshorttime:
            return 9;
        case NewCardBuff::stiffness:
            return 23;
        default:
            break;
    }
    const int v = static_cast<int>(b);
    return v < 18 ? v : 0;
}

std::vector<std::pair<int, int>> CardBuffUI::Group(const CardMap<int32_t>& buffs) {
    std::vector<std::pair<int, int>> out;
    for (const auto& [name, value] : buffs) {
        if (value == 0) continue;
        const auto b = BuffByName(name);
        // A name without an enum value gets key 0 and is skipped like a status that has no icon.
        const int key = b ? TransformBuffNum(*b) : 0;
        if (key == 0) continue;
        // A linear search keeps the order in which keys were first met. Values 2 and 3 under key 5
        // become one pair (5, 5); 2 and then -2 sum to 0, and the pair is erased.
        auto it = out.begin();
        while (it != out.end() && it->first != key) ++it;
        if (it == out.end()) {
            out.emplace_back(key, value);
        } else if ((it->second += value) == 0) {
            out.erase(it);
        }
    }
    return out;
}

void CardBuffUI::Init() {
    cardBuffUI = BattleUi::Push(R(), cardBuffUIBag, [] { DestroyInstance(); });
    if (!cardBuffUI) return;
    for (int k = 1; k <= kSlots; ++k)
        for (const char* side : {"Player", "Enemy"}) {
            eng::GameObject* slot = BattleUi::Part(cardBuffUIBag, R(), SlotName(side, k));
            if (!slot) continue;
            // Slots start hidden and are turned on by FillRow once they have a status to show.
            slot->SetActive(false);
            const bool enemy = std::string(side) == "Enemy";
            // The side is captured by value, since the handler outlives this loop. The battle is
            // looked up at the tap, so the list shows the statuses of that moment.
            BattleUi::OnTap(slot, R(), [enemy] {
                RogueLikeCardSceneManager* m = BattleUi::Battle();
                if (!m || !NewcardbattleUI::IsCanClick()) return;
                // Static, so a reference to the empty weapon list stays valid after the tap
                // handler has returned.
                static const std::vector<std::shared_ptr<SecretWeapon>> kNone;
                if (enemy) SecretWeaponAndBuffUI::GetInstance()->ShowUI(kNone, m->enemyBuff, 2, 2);
                else SecretWeaponAndBuffUI::GetInstance()->ShowUI(m->ourSecretWeaponList ? *m->ourSecretWeaponList : kNone, m->ourBuff, 2, 1);
            });
        }
}

// Null comes back when the flash key is 0 or is not in this row. Keys from Group are never 0, so
// passing 0 cannot match a slot by accident.
eng::GameObject* CardBuffUI::FillRow(const std::string& side, const std::vector<std::pair<int, int>>& keys, int flashKey) {
    eng::GameObject* flash = nullptr;
    for (int k = 1; k <= kSlots; ++k) {
        eng::GameObject* slot = UIHelper::Get(cardBuffUIBag, SlotName(side, k));
        if (!slot) continue;
        if (k > static_cast<int>(keys.size())) {
            slot->SetActive(false);
            continue;
        }
        const auto& [key, sum] = keys[static_cast<size_t>(k - 1)];
        // Built from the slot rather than the panel, because the part names "01" and "Text01" are
        // the same in each slot.
        DecendantsBag parts = UIHelper::BuildDecendantsBag(slot, nullptr, false);
        BattleUi::SetSprite(UIHelper::Get(parts, "01"), "buff_" + std::to_string(key));
        BattleUi::SetText(parts, R() + "/" + slot->name, "Text01", std::to_string(sum));
        if (!slot->activeSelf()) slot->SetActive(true);
        if (key == flashKey) flash = slot;
    }
    return flash;
}

float CardBuffUI::Refresh(NewCardBuff changed, bool isEnemy) {
    if (!cardBuffUI) return 0.01f;
    RogueLikeCardSceneManager* m = BattleUi::Battle();
    if (!m) return 0.01f;
    auto player = Group(m->ourBuff);
    auto enemy = Group(m->enemyBuff);
    // More shown statuses than places: the first nine stand, the rest wait for a place.
    if ((player.size() > kSlots || enemy.size() > kSlots) && overflowLoggedFor_ != m) {
        // The battle's address is remembered so that the error is logged once for it and not on
        // each later refresh.
        overflowLoggedFor_ = m;
        tLog::LogError("card battle: more than " + std::to_string(kSlots) + " statuses to show on one side; the first " +
                           std::to_string(kSlots) + " are shown",
                       "");
    }
    // With 11 grouped statuses the last two are cut here, so a change to one of them finds no slot
    // and Refresh returns 0.01.
    if (player.size() > kSlots) player.resize(kSlots);
    if (enemy.size() > kSlots) enemy.resize(kSlots);
    const int key = TransformBuffNum(changed);
    // The other side is given key 0, so a status that both sides carry flashes on the changed side
    // alone.
    eng::GameObject* p = FillRow("Player", player, isEnemy ? 0 : key);
    eng::GameObject* e = FillRow("Enemy", enemy, isEnemy ? key : 0);
    eng::GameObject* flash = isEnemy ? e : p;
    if (key == 0 || !flash) return 0.01f;
    return BattleUi::Trigger(flash, R(), "change", "cardbuff");
}

// Tints the icons to 0.784 grey, about 200 of 255, at full alpha. Does nothing while the panel is
// not open.
void CardBuffUI::Dim(float time) {
    if (!HasInstance() || !GetInstance()->cardBuffUI) return;
    for (int k = 1; k <= kSlots; ++k)
        for (const char* side : {"Player", "Enemy"})
            if (eng::GameObject* slot = UIHelper::Get(GetInstance()->cardBuffUIBag, SlotName(side, k)))
                BattleUi::TweenColour(slot->FindDeep("01"), 0.784f, 0.784f, 0.784f, 1, time);
}

// Takes the tint back to plain white, undoing Dim.
void CardBuffUI::Brighten(float time) {
    if (!HasInstance() || !GetInstance()->cardBuffUI) return;
    for (int k = 1; k <= kSlots; ++k)
        for (const char* side : {"Player", "Enemy"})
            if (eng::GameObject* slot = UIHelper::Get(GetInstance()->cardBuffUIBag, SlotName(side, k)))
                BattleUi::TweenColour(slot->FindDeep("01"), 1, 1, 1, 1, time);
}
