/*
 * Shows one backpack item in a panel and lets the player use it or leave. Init checks the item,
 * opens the panel, takes a pause level and binds two buttons that both end in Close, which returns
 * the level. The item is fetched through data() each time and never stored.
 */
#include "explore/hud/WindSecretTreasureUI.h"

#include "data/TimePause.h"
#include "data/player/SecretTreasure.h"
#include "data/player/UserData.h"
#include "explore/DetailUI.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"

SecretTreasure* WindSecretTreasureUI::data() {
    UserData* ud = Grid::userData.get();
    if (!ud) return nullptr;
    std::vector<SecretTreasure>& all = ud->backpack.GetAllSecretTreasures();
    // Index 7 is the eighth entry, so a list of seven or fewer gives null.
    return all.size() >= 8 ? &all[7] : nullptr;
}

void WindSecretTreasureUI::Init() {
    SecretTreasure* item = data();
    if (!item) {
        tLog::LogError("WindSecretTreasureUI::Init: the backpack has no eighth secret treasure", "");
        return;
    }
    eng::GameObject* panel = UIManager::PushUI(PanelPath, &SingletonBase<WindSecretTreasureUI>::DestroyInstance);
    if (!panel) return;
    // Taken after the push succeeded, so a failed push leaves no level behind.
    TimePause::Add();
    DetailUI::UpdateMoveUI();
    auto ui = GetInstance();
    ui->windSecretTreasureUI = panel;
    ui->WindSecretTreasureUIBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
    const DecendantsBag& bag = ui->WindSecretTreasureUIBag;
    const SecretTreasureConf* conf = item->GetConf();
    DialogParts::SetText(bag, PanelPath, "Txt", item->GetTips());
    // Two uses left of three reads "2/3"; without a row the second number is 0.
    DialogParts::SetText(bag, PanelPath, "numTxt",
                         std::to_string(item->useNumber) + "/" + std::to_string(conf ? conf->avaliableNumber : 0));
    if (item->useNumber <= 0) {
        UIHelper::SetButtonEnabled(DialogParts::Find(bag, PanelPath, "Button_Use"), false);
    } else {
        DialogParts::OnClick(bag, PanelPath, "Button_Use", [ui] {
            if (!ui->windSecretTreasureUI) return;
            // The panel closes and returns its level before the item acts, and the item is looked
            // up afresh after that.
            ui->Close();
            if (SecretTreasure* wind = data()) wind->Use();
        });
    }
    DialogParts::OnClick(bag, PanelPath, "Button_exit", [ui] {
        if (ui->windSecretTreasureUI) ui->Close();
    });
}

void WindSecretTreasureUI::Close() {
    eng::GameObject* panel = windSecretTreasureUI.get();
    if (!panel) return;
    // Emptied first, so a second call stops at the guard and the level is released once.
    windSecretTreasureUI = nullptr;
    UIManager::PopSpecifiedUI(panel);
    TimePause::Reduce();
    DetailUI::UpdateMoveUI();
}
