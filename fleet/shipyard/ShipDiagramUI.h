#pragma once
// The picture of a ship model with its name and description.
#include "data/rows/fleet/ShipConf.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/res/ComponentRegistry.h"

class ShipDiagramUI : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(ShipDiagramUI)
public:
    const ShipConf& Data() const { return data_; }
    // Setting the model redraws the panel.
    void SetData(const ShipConf& ship);
    void InitUI();

    eng::Ref<eng::GameObject> icon, title_text, descTxt, nameTxt;

private:
    ShipConf data_;
};
