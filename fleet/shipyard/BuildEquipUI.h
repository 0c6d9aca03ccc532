#pragma once
// The yard's equipment building: the offered items, their level, grade, up to four stats, the
// requirement and price; a build pays, then adds a new item to the equipment bag.
#include <memory>
#include <string>

#include "engine/res/ComponentRegistry.h"
#include "fleet/shipyard/BaseShipUI.h"
#include "fleet/shipyard/PageList2.h"

class BuildEquip;
class Equip;

class BuildEquipUI : public BaseShipUI {
    ENG_COMPONENT_NOCOPY(BuildEquipUI)
public:
    inline static const std::string PanelPath = "Port/ShipYard/BuildEquipPanel";
    static constexpr int kStatPairs = 4;

    eng::Ref<BuildEquip> buildEquip;
    std::shared_ptr<Equip> data;
    PageList2<std::shared_ptr<Equip>> equipArray;

    BuildEquipUI() { paging = &equipArray; }

    void Awake() override;
    void InitTidTxt() override;
    void onCellSelected(eng::GameObject* item) override;
    void updateCell(int index, int i, bool isNull) override;
    void AttributeAssignment() override;
    void RefreshUI() override;
    void DoBuild() override;
    void BuildSuccess() override;
    void AddLock();
    void build();
    // 4 locked, 1 materials short, 2 money short, else 0.
    int JudgeBuild();
};
