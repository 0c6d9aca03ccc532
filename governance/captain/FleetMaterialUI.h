#pragma once
// The materials and fish tab of the captain window: three lists (common materials, rare
// materials, fish), eighteen cells. The material lists are copied when the tab is built; the fish
// list is the player's fish bag itself.
#include <string>
#include <vector>

#include "data/save/SaveTypes.h"
#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class FleetMaterialUI : public SingletonBase<FleetMaterialUI> {
public:
    inline static const std::string PanelPath = "Common/Leadinformation/FleetMaterial";
    static constexpr int kCells = 18;

    eng::Ref<eng::GameObject> fleetMaterialUI;
    DecendantsBag FleetMaterialUIDecendantsBag;
    std::vector<std::string> commonType{"A", "B", "C", "D"};
    std::vector<std::string> rareType{"S", "SS"};
    SaveMap<int32_t> commonMaterials;
    SaveMap<int32_t> rareMaterials;
    // The live bags of Grid.userData (null while there is no game).
    SaveMap<int32_t>* seaFish = nullptr;
    SaveMap<int32_t>* allMaterials = nullptr;
    // The list on show: kind 1 common, 2 rare, 3 fish (0 before the first).
    int showingKind = 0;

    static void InitFleetMaterialUI();
    void InitData();
    // Shows one list under the title `info` (a text id); any other kind keeps the list shown last.
    void Refresh(const std::string& info, int kind);

private:
    const SaveMap<int32_t>* Showing() const;
};
