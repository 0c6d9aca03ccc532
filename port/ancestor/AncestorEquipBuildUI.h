#pragma once
// The ancestor equipment yard of a restored science building: the equipment studied for buildings
// of its kind, eight to a page.
#include <optional>
#include <string>
#include <vector>

#include "data/rows/fleet/EquipConf.h"
#include "data/save/SaveTypes.h"
#include "engine/core/GameObject.h"
#include "fleet/BuildAncestorEquip.h"
#include "port/ancestor/YardPages.h"
#include "shell/ui/SingletonBase.h"

class PortBuild;
namespace eng {
class Sprite;
}

// Its page holds indices into allEquip: an equipment row cannot be assigned, only copied into being.
class AncestorEquipBuildUI : public SingletonBase<AncestorEquipBuildUI>, public yard::YardPages<AncestorEquipBuildUI, int> {
public:
    inline static const std::string PanelPath = "Port/ShipYard/BuildEquipPanel";

    std::vector<EquipConf> allEquip;
    std::optional<EquipConf> equip;  // the selection
    BuildAncestorEquip buildAncestorEquip;

    static void Init(const PortBuild& building, std::vector<EquipConf> allEquip);
    void InitData();
    void SetButtonScript();
    void PageView();
    void onCellSelected(eng::GameObject* item, int num);
    static std::shared_ptr<eng::Sprite> GetIcon(const EquipConf& equip);
    void RefreshUI();
    void ShowRequirement();
    // Refusals: money "Tid_648", then materials "Tid_649"; then the confirmation.
    void Build();
    void BuildOver();
    void ShowDialog();
    // 10000 / "c_sp" to one decimal, halves to even, in its shortest form; "0" without it.
    static std::string SpeedText(const EquipConf& equip);

private:
    SaveMap<int32_t> Requirement() const;
};
