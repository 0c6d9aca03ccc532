#pragma once
// A merchant fleet: it sails its route between two ports for ever, waiting 480 frames at each end,
// and never fights on contact; only the observe panel's attack (within 150) starts its battle.
#include <memory>

#include "engine/res/ComponentRegistry.h"
#include "explore/fleets/PathMoveObject.h"

class Merchant : public PathMoveObject {
    ENG_COMPONENT(Merchant)
public:
    // `fleetJD` is the whole table "mfleet"; its merchant rows read as pirate-fleet rows.
    void Init(const JsonDataManager::Table& fleetJD, std::shared_ptr<PathFleetData> mData) override;
    bool JudgeFight() override { return false; }
    using PathMoveObject::CanAttack;
    bool CanAttack() override { return CanAttack(Global::judgeMerchantFight); }

    // One frame of a merchant record, seen or not; nothing while game time is paused.
    static void UpdateAI(PathFleetData& fleetData);
};
