#pragma once
// The detail window of one ancestor science level: what it is, what it needs, what it costs, and
// its study button.
#include <memory>
#include <string>

#include "data/rows/research/AncestorSkillConf.h"
#include "data/save/SaveTypes.h"
#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class BattleModuleUI;
namespace eng {
class Sprite;
}

class AncestorSkillUI : public SingletonBase<AncestorSkillUI> {
public:
    inline static const std::string PanelPath = "Common/Leadinformation/SkillInfo";

    eng::Ref<eng::GameObject> skillInfo;
    DecendantsBag skillInfoBag;
    AncestorSkillConf conf;
    std::shared_ptr<eng::Sprite> icon;
    std::shared_ptr<BattleModuleUI> battleModule;
    SaveMap<int32_t> consume;

    static void Init(const AncestorSkillConf& conf, std::shared_ptr<BattleModuleUI> battleModule);
    void InitInfo();
    void ShowRequirement();
    void ShowStudyButton();
    void Study();
    // Both costs taken when both are held; else nothing.
    bool DeductMaterial();
    void Cancel();
};
