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
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"
#include "shell/util/PagedList.h"

class PortBuild;
namespace eng {
class Sprite;
}

class AncestorEquipBuildUI : public SingletonBase<AncestorEquipBuildUI> {
public:
    inline static const std::string PanelPath = "Port/ShipYard/BuildEquipPanel";

    eng::Ref<eng::GameObject> panel;
    DecendantsBag bag;
    eng::Ref<eng::GameObject> BackBtn;
    int currentPage = 0;
    // Indices into allEquip: an equipment row cannot be assigned, only copied into being.
    PagedList<int> pageList{{}, 0, 8};
    std::vector<EquipConf> allEquip;
    std::optional<EquipConf> equip;  // the selection
    eng::Ref<eng::GameObject> selectBox, content;
    BuildAncestorEquip buildAncestorEquip;

    static void Init(const PortBuild& building, std::vector<EquipConf> allEquip);
    void InitData();
    void SetButtonScript();
    void PageView();
    void NextPage();
    void PrePage();
    void Cancel();
    void onCellSelected(eng::GameObject* item, int num);
    void SetDefaultSelected();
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
