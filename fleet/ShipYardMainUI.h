#pragma once
// The shipyard of the current port: its hub and the panels it opens, each list panel with a back
// button of its own, closed together by identity.
#include <string>

#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"

class ShipConf;

class ShipYardMainUI : public SingletonBase<ShipYardMainUI> {
public:
    inline static const std::string ShipYardPath = "Port/ShipYard/Shipyard";
    inline static const std::string DiagramPath = "Port/ShipYard/ShipDiagram";

    eng::Ref<eng::GameObject> ShipYard;
    eng::Ref<eng::GameObject> ShipDiagram;
    eng::Ref<eng::GameObject> BuildEquipPanel;
    eng::Ref<eng::GameObject> SeilShipPanel;
    eng::Ref<eng::GameObject> shipLevelUpPanel;
    eng::Ref<eng::GameObject> BuildShipPanel;

    static void InitShipYard();
    static void InitBuildShipPanel();
    static void InitShipLevelUpPanel();
    static void InitBuildEquipPanel();
    static void InitSeilBuildPanel();
    static void InitShipDiagram(const ShipConf& ship);

private:
    // A back-button panel whose tap closes it and `panel`, by identity, leaving whatever lies between.
    static eng::GameObject* BackFor(eng::GameObject* panel);
};
