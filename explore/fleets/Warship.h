#pragma once
// A war fleet: it sails its route like a merchant, and when the player's standing with its nation
// is below -999 it chases the ship seen on screen and stops it with a talk by how low the
// standing is: beg it off, pay a bribe, or fight.
#include <memory>

#include "engine/res/ComponentRegistry.h"
#include "explore/fleets/PathMoveObject.h"

class Warship : public PathMoveObject {
    ENG_COMPONENT(Warship)
public:
    // `fleetJD` is the whole table "wfleet". A record saved while chasing chases again while the
    // standing stays low (and counts again), else it turns back.
    void Init(const JsonDataManager::Table& fleetJD, std::shared_ptr<PathFleetData> mData) override;
    bool JudgeFight() override;
    using PathMoveObject::CanAttack;
    bool CanAttack() override { return CanAttack(Global::judgeMerchantFight); }
    // Beg off from -1500 up, a bribe from -3000 to -1501, an attack below -3000.
    void ShowDiag() override;
    // The fleet leaves for the year.
    void EndDiag() override;
    // The bribe's yes: pay the player fleet's fight number, or a reminder when the money is short.
    void GiveMoney() override;

    // One frame of a war-fleet record, seen or not: route, port stay, chase and the way back.
    static void UpdateAIStatic(PathFleetData& fleetData);
    // On screen, on the way: the chase test.
    void UpdateAI(PathFleetData& fleetData);
    // A chase begins when the standing is low, the ship is inside the 300 box at a test (at most
    // every 31 frames) and within 300.
    bool JudgeChase(MerchantSaveState& saveState, float offX, float offY);

    // The standing with this fleet's nation is below `threshold`.
    bool Hostile(int32_t threshold) const;
};
