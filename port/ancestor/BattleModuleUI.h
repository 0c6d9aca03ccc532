#pragma once
// A module panel of ancestor science: its branches as rows of level nodes. Node k is "Button" + k,
// "icon" + k, the plain image "Image" + k + "_1" and the studied mark "Image" + k + "_2"; the node
// of a level is the branch's first node + level - 1.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "shell/ui/UIHelper.h"

namespace eng {
class Sprite;
}

class BattleModuleUI : public std::enable_shared_from_this<BattleModuleUI> {
public:
    struct Branch {
        std::string type;  // "ancestorscience" type
        int levels;
        int firstNode;
    };

    virtual ~BattleModuleUI() = default;

    DecendantsBag battleModuleBag;
    int counter = 0;  // the node whose detail window was opened last
    eng::Ref<eng::GameObject> panel;

    // Pushes the module's resource, binds its nodes and shows the studied ones.
    eng::GameObject* Init(const std::string& uiPath);
    // Marks node `counter` as studied (the sprite is not used).
    void Refresh(std::shared_ptr<eng::Sprite> icon);
    static std::shared_ptr<eng::Sprite> GetAncestorSkillIcon(const std::string& type, int level);
    static std::shared_ptr<eng::Sprite> GetAncestorSkillIcon(const std::string& id);

    virtual void SetButtonScript();
    virtual void ShowData();
    virtual const std::vector<Branch>& Branches() const = 0;

protected:
    // A studied node's plain image: the science's own icon, or hidden (the defence module).
    virtual bool HidesPlainImage() const { return false; }
    // The detail window of a branch's level.
    void ShowSkill(const Branch& branch, int lv);
    const Branch* BranchOf(const std::string& type) const;
    eng::GameObject* Part(const std::string& name) const;
};

// Building type "7": laser, missile and spear.
class RemoteModuleUI : public BattleModuleUI {
public:
    inline static const std::string PanelPath = "Common/AncestorsScienceAndTechnology/RemoteModule";
    const std::vector<Branch>& Branches() const override;
    void ShowLaserSkill(int lv) { ShowSkill(Branches()[0], lv); }
    void ShowMissleSkill(int lv) { ShowSkill(Branches()[1], lv); }
    void ShowSpearSkill(int lv) { ShowSkill(Branches()[2], lv); }
};

// Building type "8": shield and armour.
class DefenseModuleUI : public BattleModuleUI {
public:
    inline static const std::string PanelPath = "Common/AncestorsScienceAndTechnology/DefenseModule";
    const std::vector<Branch>& Branches() const override;
    void ShowShieldSkill(int lv) { ShowSkill(Branches()[0], lv); }
    void ShowArmorSkill(int lv) { ShowSkill(Branches()[1], lv); }

protected:
    bool HidesPlainImage() const override { return true; }
};

// Building type "9": the UAV and the thruster.
class MeleeModuleUI : public BattleModuleUI {
public:
    inline static const std::string PanelPath = "Common/AncestorsScienceAndTechnology/MeleeModule";
    const std::vector<Branch>& Branches() const override;
    void ShowUAVSkill(int lv) { ShowSkill(Branches()[0], lv); }
    void ShowThrusterSkill(int lv) { ShowSkill(Branches()[1], lv); }
};
