#pragma once
// The frame of the ancestor science panels, over the module of the building's type.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class BattleModuleUI;

class AncestorMainUI : public SingletonBase<AncestorMainUI> {
public:
    inline static const std::string PanelPath = "Common/AncestorsScienceAndTechnology/AncestorsScienceAndTechnology";

    std::shared_ptr<BattleModuleUI> meleeModule, remoteModule, defenseModule;
    eng::Ref<eng::GameObject> mainUI;
    eng::Ref<eng::GameObject> BackBtn;  // not set
    DecendantsBag mainUIBag;

    // Type "7" the remote module, "8" defence, "9" melee; any other type none, the frame alone.
    static void Init(const std::string& typeId);
    void SetButtonScript();
    // Closes the frame, then the module.
    void ShanChu();
    void ShowRemoteModule();
    void ShowDefenseModule();
    void ShowMeleeModule();
};
