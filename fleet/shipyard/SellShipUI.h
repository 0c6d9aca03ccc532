#pragma once
// The yard's sale of ships from the ship bag, each at its model's price; the fleet is never offered.
#include <string>

#include "engine/res/ComponentRegistry.h"
#include "fleet/shipyard/BaseShipUI.h"

class SellShipUI : public BaseShipUI {
    ENG_COMPONENT_NOCOPY(SellShipUI)
public:
    inline static const std::string PanelPath = "Port/ShipYard/BuildShipPanel";

    // The sell panel and its back button, closed together by identity.
    eng::Ref<eng::GameObject> backPanel;

    void Awake() override;
    void AttributeAssignment() override;
    void RefreshUI() override;
    void DoBuild() override {}
    void BuildSuccess() override {}
    void HideRequirement();
    void ShowPageView();
    void Sell();
    void ConfirmSell();
};
