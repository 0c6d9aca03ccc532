#pragma once
// A royal fleet guarding a spot for its nation: it hunts players whose standing with that nation
// is below -3000, warning them as the chase begins, and attacks on contact.
#include <memory>

#include "engine/res/ComponentRegistry.h"
#include "explore/fleets/SpotFleet.h"
#include "world/sections/MapRoyals.h"

class Royalship : public SpotFleet {
    ENG_COMPONENT(Royalship)
public:
    // Table "kfleet", read on the first royal fleet and kept for the process.
    inline static JsonDataManager::Table kfleetJD;

    std::shared_ptr<MapRoyals> mapRoyal;

    void Init(std::shared_ptr<MapRoyals> royals);
    void Start() override;
    void Update() override;

    bool JudgeFight() override;
    void ShowDiag() override;

private:
    bool Hostile() const;
};
