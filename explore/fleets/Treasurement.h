#pragma once
// A treasure fleet guarding a spot: seen from its explored tile within 150 it flees the ship,
// gives up beyond 800, and once 700 from where it started it has escaped until the new year. It
// never fights on contact; only the observe panel catches it.
#include <memory>

#include "engine/res/ComponentRegistry.h"
#include "explore/fleets/SpotFleet.h"
#include "world/sections/MapTreasures.h"

class Treasurement : public SpotFleet {
    ENG_COMPONENT(Treasurement)
public:
    // Table "tfleet", read on the first treasure fleet and kept for the process.
    inline static JsonDataManager::Table tfleetJD;

    int x = 0, y = 0;  // the placement's tile
    std::shared_ptr<MapTreasures> data;

    void Init(std::shared_ptr<MapTreasures> mapTreasures);
    void Start() override;
    void Update() override;

    bool JudgeFight() override { return false; }
    void ShowDiag() override;

private:
    void UpdateAI(eng::Vec3 player);
};
