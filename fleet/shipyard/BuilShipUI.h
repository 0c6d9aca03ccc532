#pragma once
// The yard's ship building: the offered models, eight to a page, their figures, requirement and
// price; a build pays, then puts a new level-1 ship into the ship bag.
#include <string>

#include "data/rows/world/PortConf.h"
#include "engine/res/ComponentRegistry.h"
#include "fleet/shipyard/BaseShipUI.h"

class BuildShip;

class BuilShipUI : public BaseShipUI {
    ENG_COMPONENT_NOCOPY(BuilShipUI)
public:
    inline static const std::string PanelPath = "Port/ShipYard/BuildShipPanel";

    eng::Ref<BuildShip> buildShip;
    PortConf conf;

    void Awake() override;
    void AttributeAssignment() override;
    void RefreshUI() override;
    void DoBuild() override;
    void BuildSuccess() override;
    void AddLock();
    void build();
    // 4 locked, 1 materials short, 2 money short, 3 a full ship bag, else 0; in that order.
    int JudgeBuild();
};
