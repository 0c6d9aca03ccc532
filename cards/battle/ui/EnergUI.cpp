/*
 * Shows the energy as "left/total" and switches the panel between a lit and an idle look. Init
 * pushes the panel and fills the bag that the other methods find their parts in, so it comes
 * first. ChangeNum then writes the text, plays the sound and picks Enable or Disable from the
 * number left.
 */
#include "cards/battle/ui/EnergUI.h"

#include "cards/battle/ui/BattleUi.h"
#include "engine/anim/Animator.h"

namespace {
const std::string& R() { return EnergUI::kResource; }
}  // namespace

void EnergUI::Init() {
    energUI = BattleUi::Push(R(), energUIBag, [] { DestroyInstance(); });
    if (energUI) BattleUi::Show(energUIBag, R(), "Energz", true);
}

void EnergUI::ChangeNum(int min, int max) {
    BattleUi::SetText(energUIBag, R(), "EnergyaText", std::to_string(min) + "/" + std::to_string(max));
    BattleUi::Sound("c_Sound energy");
    // 2 of 3 writes "2/3" and lights the panel; 0 of 3 writes "0/3" and puts it out.
    if (min != 0) Enable();
    else Disable();
}

void EnergUI::Enable() {
    BattleUi::Show(energUIBag, R(), "Energz", false);
    if (eng::GameObject* glow = BattleUi::Part(energUIBag, R(), "Energytx")) {
        glow->SetActive(true);
        if (auto* a = glow->GetComponent<eng::Animator>()) a->SetEnabled(true);
    }
    BattleUi::PlayState(BattleUi::Part(energUIBag, R(), "EnergyaText"), R(), "EnergyaText", "EnergyaText");
}

void EnergUI::Disable() {
    BattleUi::Show(energUIBag, R(), "Energz", true);
    if (eng::GameObject* glow = BattleUi::Part(energUIBag, R(), "Energytx")) {
        // The reverse of Enable: the animator stops while its object is still active.
        if (auto* a = glow->GetComponent<eng::Animator>()) a->SetEnabled(false);
        glow->SetActive(false);
    }
    BattleUi::PlayState(BattleUi::Part(energUIBag, R(), "EnergyaText"), R(), "EnergyaTextIdle", "EnergyaTextIdle");
}
