/*
 * Sets up a merchant fleet object from its record and table row, and advances merchant records by
 * a frame. Init shares the record's save state with the object, while UpdateAI is static and needs
 * the record alone.
 */
#include "explore/fleets/Merchant.h"

#include "data/rows/npc/Pfleet.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "world/sections/PathFleetData.h"

REGISTER_COMPONENT(Merchant);

void Merchant::Init(const JsonDataManager::Table& fleetJD, std::shared_ptr<PathFleetData> mData) {
    PathMoveObject::Init(fleetJD, mData);
    // Set after the base Init, so these two types are the ones that stay, even when there is no
    // record.
    fleetType = NpcTypeName_TypeId::merchantFleet;
    shipType = ShipType::Merchant;
    if (!mData) return;
    saveState = mData->merchantSaveState;
    const JsonDataManager::Json* row = RowOf(fleetJD, mData->id);
    if (auto f = row ? Pfleet::ByRow(*row, Pfleet::kMerchantTable) : std::nullopt) {
        fleet = std::make_shared<Pfleet>(std::move(*f));
        if (saveState) saveState->logoid = fleet->logoid;
    } else {
        tLog::LogError("Merchant: fleet " + mData->key + " names no readable \"mfleet\" row \"" + mData->id + "\"", "");
    }
}

void Merchant::UpdateAI(PathFleetData& fleetData) {
    if (Grid::timePause || !fleetData.merchantSaveState) return;
    MerchantSaveState& s = *fleetData.merchantSaveState;
    if (s.merchantFleetState == MoveState::onTheWay) {
        MoveOnPath(fleetData);
    } else if (s.merchantFleetState == MoveState::inPort) {
        // A count of 2 falls to 1, then 0; the third frame changes the state and the fourth makes
        // the first move.
        if (s.m_stayInPortCounter > 0) --s.m_stayInPortCounter;
        else s.merchantFleetState = MoveState::onTheWay;
    }
}
