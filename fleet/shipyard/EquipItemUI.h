/*
 * Remembers which item a list cell stands for, so that selecting the cell can lead back to the
 * item through data.
 */
#pragma once
// An equipment cell of the shipyard's equipment list.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/res/ComponentRegistry.h"

class Equip;

class EquipItemUI : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(EquipItemUI)
public:
    std::shared_ptr<Equip> data;
    eng::Ref<eng::GameObject> Item;
    eng::Ref<eng::GameObject> icon;

    void setData(eng::GameObject* cell, std::shared_ptr<Equip> equip);
};
