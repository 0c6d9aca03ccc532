/*
 * Asks which held relic to give up and then lets the waiting event go on. ShowFullsecretweaponUI
 * opens the panel and wires its buttons, InitData fills the toggles, and RefreshUI describes the
 * relic at index. Yes drops that relic and runs the callback; no just closes.
 */
#include "cardrun/weapons/FullBar.h"

#include <utility>

#include "cardrun/weapons/SecretweaponGrant.h"
#include "engine/ui/Toggle.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"

namespace {
const char* const kPanel = "FullsecretweaponUI";
}

void FullBar::ShowFullsecretweaponUI(Global::CallBack _callback) {
    // Called before the first use of Run(), so a subclass can settle which run is meant.
    TakeRun();
    // The handlers share ownership, which keeps this object alive while ResetSingleton lets go of
    // the singleton.
    auto self = Self();
    // The reset on close is what makes every opening start at the first relic.
    eng::GameObject* panel = UIManager::PushUI(PanelPath, [self] { self->ResetSingleton(); });
    Fullsecretweapon = panel;
    if (!panel) {
        tLog::LogError("card run: no panel \"" + PanelPath + "\"", "");
        return;
    }
    FullsecretweaponBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, false);
    eng::Ref<eng::GameObject> ref = panel;
    runpanel::OnClick(FullsecretweaponBag, "Buttonno", [ref] { UIManager::PopSpecifiedUI(ref.get()); }, kPanel);
    runpanel::OnClick(
        FullsecretweaponBag, "ButtonYes",
        [self, ref, callback = std::move(_callback)] {
            // Index and run are read before the pop, because closing resets the singleton. The
            // relic is erased before the callback, so the callback finds the place already free.
            const int drop = self->index;
            auto bag = self->Run();
            UIManager::PopSpecifiedUI(ref.get());
            if (bag && drop >= 0 && drop < static_cast<int>(bag->SecretWeaponList.size()))
                bag->SecretWeaponList.erase(bag->SecretWeaponList.begin() + drop);
            if (callback) callback();
        },
        kPanel);
    InitData();
}

void FullBar::InitData() {
    auto bag = Run();
    if (!bag) return;
    // The panel's parts are numbered 0 to 7.
    for (size_t i = 0; i < bag->SecretWeaponList.size() && i < 8; ++i) {
        const std::string n = std::to_string(i);
        auto row = WeaponRow(bag->SecretWeaponList[i]->id);
        RunSide::SetIcon(mode_, runpanel::Child(FullsecretweaponBag, "icon" + n, kPanel), row ? row->icon : "");
        eng::GameObject* toggleGo = runpanel::Child(FullsecretweaponBag, "Toggle" + n, kPanel);
        auto* toggle = toggleGo ? toggleGo->GetComponent<eng::Toggle>() : nullptr;
        if (toggle) {
            FullBar* bar = this;
            auto keep = Self();
            toggle->onValueChanged.Add([bar, keep, i, n](bool on) {
                bar->index = static_cast<int>(i);
                bar->RefreshUI();
                runpanel::SetActive(bar->FullsecretweaponBag, "Energz" + n, on, kPanel);
            });
            runpanel::SetActive(FullsecretweaponBag, "Energz" + n, toggle->isOn(), kPanel);
        }
        RefreshUI();
    }
}

void FullBar::RefreshUI() {
    auto bag = Run();
    // An index outside the list leaves the texts as they are.
    if (!bag || index < 0 || index >= static_cast<int>(bag->SecretWeaponList.size())) return;
    auto row = WeaponRow(bag->SecretWeaponList[static_cast<size_t>(index)]->id);
    runpanel::SetText(FullsecretweaponBag, "Text_6", row ? row->name : "", kPanel);
    runpanel::SetText(FullsecretweaponBag, "Text_7", row ? row->info : "", kPanel);
}
