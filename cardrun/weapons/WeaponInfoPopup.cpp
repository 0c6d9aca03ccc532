/*
 * Fills and opens the popup of held relics from a list handed in by the caller. Showing it stores
 * the list, pushes the backdrop below the panel, and then refreshes the rows and the closing
 * button, which sits on the backdrop.
 */
#include "cardrun/weapons/WeaponInfoPopup.h"

#include "cardrun/weapons/SecretweaponGrant.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"

namespace {
const char* const kPanel = "SecretweaponinfoUI";
}

void WeaponInfoPopup::ShowSecretweaponinfoUI(const std::vector<std::shared_ptr<SecretWeapon>>& obj) {
    secretWeaponList = obj;
    eng::GameObject* backdrop = UIManager::PushUI(BackdropPath);
    eng::GameObject* panel = UIManager::PushUI(PanelPath);
    SecretweaponinfoPanel = panel;
    if (!backdrop || !panel) tLog::LogError("card run: the held relics popup lacks its resources", "");
    // A panel that failed to load leaves an empty bag, so RefreshUI is still called and the other
    // panel can still be set up.
    messageBGBag = backdrop ? UIHelper::BuildDecendantsBagAndReplaceTextByTid(backdrop, nullptr, false) : DecendantsBag{};
    SecretweaponinfoPanelBag = panel ? UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, false) : DecendantsBag{};
    RefreshUI();
}

void WeaponInfoPopup::RefreshUI() {
    InitWeapon();
    runpanel::OnClick(
        messageBGBag, "Button_1",
        [] {
            UIManager::PopSpecifiedUI("secretweaponinfo");
            UIManager::PopSpecifiedUI("messageBG");
        },
        kPanel);
}

void WeaponInfoPopup::InitWeapon() {
    // All rows start hidden, so a refresh with a shorter list leaves no old relic showing.
    for (int n = 1; n <= kRows; ++n) runpanel::SetActive(SecretweaponinfoPanelBag, "ImageBG_" + std::to_string(n), false, kPanel);
    // The row number follows the list position: if the third relic has no row, ImageBG_3 stays
    // hidden and the fourth still uses ImageBG_4. Relics past the eighth are not shown.
    for (size_t i = 0; i < secretWeaponList.size() && i < static_cast<size_t>(kRows); ++i) {
        const std::string n = std::to_string(i + 1);
        // A relic whose row is gone keeps its row empty.
        auto row = secretWeaponList[i] ? WeaponRow(secretWeaponList[i]->id) : nullptr;
        if (!row) continue;
        runpanel::SetActive(SecretweaponinfoPanelBag, "ImageBG_" + n, true, kPanel);
        runpanel::SetText(SecretweaponinfoPanelBag, "text_" + n + " 1", row->name, kPanel);
        runpanel::SetText(SecretweaponinfoPanelBag, "text_" + n + "_2", row->info, kPanel);
        RunSide::SetIcon(mode_, runpanel::Child(SecretweaponinfoPanelBag, "secretweapon_" + n, kPanel), row->icon);
    }
}
