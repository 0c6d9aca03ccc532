/*
 * Ties an item to its list cell and draws its icon; a cell without an icon object is still given
 * its data.
 */
#include "fleet/shipyard/EquipItemUI.h"

#include "data/fleet/Equip.h"
#include "fleet/shipyard/BaseShipUI.h"

REGISTER_COMPONENT(EquipItemUI);

void EquipItemUI::setData(eng::GameObject* cell, std::shared_ptr<Equip> equip) {
    Item = cell;
    data = std::move(equip);
    icon = cell ? cell->FindDeep("icon") : nullptr;
    if (icon && data && data->equipConf) BaseShipUI::SetSprite(icon.get(), "icon/equipIcon/" + data->equipConf->id);
}
