/*
 * Shows one science module with a common frame over it and closes the two together. Init chooses
 * the module by the building's type id and then pushes the frame, whose button leads to ShanChu.
 * The modules are held by shared pointers, which the skill panel also reads to refresh them after
 * a study.
 */
#include "port/ancestor/AncestorMainUI.h"

#include "port/ancestor/BattleModuleUI.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/ui/UIManager.h"

void AncestorMainUI::Init(const std::string& typeId) {
    auto ui = GetInstance();
    // The module first, so it lies below the frame.
    if (typeId == "7") ui->ShowRemoteModule();
    else if (typeId == "8") ui->ShowDefenseModule();
    else if (typeId == "9") ui->ShowMeleeModule();
    eng::GameObject* frame = UIManager::PushUI(PanelPath, [] { AncestorMainUI::DestroyInstance(); });
    if (!frame) return;
    ui->mainUI = frame;
    ui->mainUIBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(frame, nullptr, true);
    ui->SetButtonScript();
}

void AncestorMainUI::SetButtonScript() {
    DialogParts::OnClick(mainUIBag, PanelPath, "Btn", [] { AncestorMainUI::GetInstance()->ShanChu(); });
}

void AncestorMainUI::ShanChu() {
    // Both closed by identity: the frame's reset forgets the modules.
    std::shared_ptr<BattleModuleUI> modules[] = {remoteModule, defenseModule, meleeModule};
    // Popping the frame leads to DestroyInstance through the callback given in Init, so from here
    // on only the local array is read, not the members.
    if (eng::GameObject* f = mainUI.get()) UIManager::PopSpecifiedUI(f);
    for (auto& m : modules)
        if (m)
            if (eng::GameObject* p = m->panel.get()) UIManager::PopSpecifiedUI(p);
}

void AncestorMainUI::ShowRemoteModule() {
    // A module already held is kept; building another would push a second panel and lose the
    // pointer to the first.
    if (remoteModule) return;
    remoteModule = std::make_shared<RemoteModuleUI>();
    remoteModule->Init(RemoteModuleUI::PanelPath);
}

void AncestorMainUI::ShowDefenseModule() {
    if (defenseModule) return;
    defenseModule = std::make_shared<DefenseModuleUI>();
    defenseModule->Init(DefenseModuleUI::PanelPath);
}

void AncestorMainUI::ShowMeleeModule() {
    if (meleeModule) return;
    meleeModule = std::make_shared<MeleeModuleUI>();
    meleeModule->Init(MeleeModuleUI::PanelPath);
}
