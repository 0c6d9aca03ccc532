#pragma once
// A ship cell of the shipyard's lists: the ship it shows and its pictures.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/res/ComponentRegistry.h"

class Ship;

class ShipItemUI : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(ShipItemUI)
public:
    std::shared_ptr<Ship> data;
    eng::Ref<eng::GameObject> Item;
    eng::Ref<eng::GameObject> icon;

    // The cell's own image shows the grade, its "icon" the ship.
    void setData(eng::GameObject* cell, std::shared_ptr<Ship> ship);
};
