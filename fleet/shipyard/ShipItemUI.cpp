/*
 * Ties one list cell to its ship and loads both pictures by paths built from the ship's rank and
 * id.
 */
#include "fleet/shipyard/ShipItemUI.h"

#include "data/fleet/Ship.h"
#include "fleet/shipyard/BaseShipUI.h"

REGISTER_COMPONENT(ShipItemUI);

void ShipItemUI::setData(eng::GameObject* cell, std::shared_ptr<Ship> ship) {
    Item = cell;
    data = std::move(ship);
    icon = cell ? cell->FindDeep("icon") : nullptr;
    // The fields are set first, so a null ship clears data but leaves the old pictures.
    if (!cell || !data) return;
    if (!data->shipConf.rank.empty()) BaseShipUI::SetSprite(cell, "icon/qualityIcon/" + data->shipConf.rank);
    if (icon) BaseShipUI::SetSprite(icon.get(), "icon/shipIcon/" + data->shipConf.id);
}
