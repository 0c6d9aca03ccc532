#pragma once
// The yard's level-up of fleet ships: the current level's row and the next one side by side; a
// step costs the current row's materials and gold and repairs the hull.
#include <optional>
#include <string>

#include "data/rows/fleet/UpgradegoConf.h"
#include "engine/res/ComponentRegistry.h"
#include "fleet/shipyard/BaseShipUI.h"

class ShipLevelUpUI : public BaseShipUI {
    ENG_COMPONENT_NOCOPY(ShipLevelUpUI)
public:
    inline static const std::string PanelPath = "Port/ShipYard/ShipLevelUpPanel";

    std::optional<UpgradegoConf> upInfo;
    std::optional<UpgradegoConf> upInfoNextLv;
    eng::Ref<eng::GameObject> rank, rank2, lv, lv2, edc, edc2, armor, armor2, maxRoom, maxRoom2;
    eng::Ref<eng::GameObject> shipLV;
    eng::Ref<eng::GameObject> selectItem;

    void Awake() override;
    void InitTidTxt() override;
    void onCellSelected(eng::GameObject* item) override;
    void AttributeAssignment() override;
    void RefreshUI() override;
    void DoBuild() override;
    void BuildSuccess() override;
    void levelUp();
    // 3 no next level (or no row for this level), 1 materials short, 2 money short, else 0.
    int JudegLevelUp();

private:
    // What the step that was asked about costs, kept from the row it showed.
    std::string askedMaterial;
    int64_t askedPrice = 0;
};
