#pragma once
// The shipyard's hub: the yard master's welcome and the four doors (build ships, level up,
// build equipment, sell).
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/res/ComponentRegistry.h"

class BasePortWelcome;

class ShipYardUI : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(ShipYardUI)
public:
    eng::Ref<eng::GameObject> title_text;
    eng::Ref<eng::GameObject> BuildShipBtn, ShipLevelUPBtn, BuildEquipBtn, SeilShipBtn;
    eng::Ref<eng::GameObject> npcChatTxt, npcNameTxt, portNpc;
    std::shared_ptr<BasePortWelcome> baseInfo;

    void Awake() override;
    // The ship-building panel, or the yard master's "no ships here" line.
    void InitShipPanel();
    void ShowDiag();
    void addListeners();
};
