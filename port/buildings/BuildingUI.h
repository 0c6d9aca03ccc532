#pragma once
// The building panel of a street plot, in four modes: build a public building, level it up,
// restore an ancestor building, level that up. It shows the building's figures and what the next
// step needs, and passes every accepted action to the street's PortBuildingControl.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/rows/world/PortBuildConf.h"
#include "data/save/SaveTypes.h"
#include "engine/core/GameObject.h"
#include "port/buildings/PortBuildType.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"
#include "world/PortBuild.h"

class PortInfo;
class ShipConf;

class BuildingUI : public SingletonBase<BuildingUI> {
public:
    inline static const std::string PanelPath = "Common/PortBuilding/LevelUpBuildingUI";

    int index = 0;
    bool flag = true;  // every requirement entry of the mode is held
    PortBuildType type = PortBuildType::PUB_BUILD;
    std::shared_ptr<PortInfo> portInfo;
    PortBuild portBuild;
    eng::Ref<eng::GameObject> BuildInfoPanel;
    std::optional<PortBuildConf> portBuildConf;
    DecendantsBag BuildInfoBag;

    static void InitLevelUpBuildingUI(int index, PortBuildType type, PortBuild portBuild);

    void clickBuild();
    void clickLevelUp();
    void clickRepair();
    void LevelUpAncBuild();
    void RemoveBuilding();
    void Build();
    void Skill();
    void Back();
    // Closes the panel and answers true when everything is held; else the box "Tid_649", the panel
    // stays and the answer is false.
    bool MaterialEnougth();
    // Ships of table "ship" whose "a_science" is 1 or 2 and not above the building's level.
    std::vector<ShipConf> GetAllShipConf() const;

    // The large-number format of the production figures: above 10^8, 10^7 and 10^4 the whole part
    // of the quotient (single precision) with its unit text; else the plain number.
    static std::string NumberToString(float num);

private:
    void FillMode();
    // Item lines of one map into group0, group1, ... (those the panel has).
    void Lines(const std::string& group, const SaveMap<int32_t>& items, const char* sign);
    void Requirement(const SaveMap<int32_t>& need);
    void Button(int k, const std::string& label, Global::CallBack onTap, bool enabled = true);
    void HideButton(int k);
    void Hide(const std::string& part);
    // The captain skills allow a building of level lv one more level; else the mate names the skill.
    bool Level(int lv);
};
