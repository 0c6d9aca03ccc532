#pragma once
// A treasure fleet guarding a spot: seen from its explored tile within 150 it flees the ship,
// gives up beyond 800, and once 700 from where it started it has escaped until the new year. It
// never fights on contact; only the observe panel catches it.
#include <memory>

#include "engine/res/ComponentRegistry.h"
#include "explore/fleets/PathMoveObject.h"
#include "world/sections/MapTreasures.h"

class IntelligentlyNpcMove;

class Treasurement : public PathMoveObject {
    ENG_COMPONENT(Treasurement)
public:
    // Table "tfleet", read on the first treasure fleet and kept for the process.
    inline static JsonDataManager::Table tfleetJD;

    std::string logoid;
    eng::Vec3 m_originalPos{};
    MoveState m_state = MoveState::guard;  // written to the placement, never read back
    int durationTime = 0;
    eng::Ref<IntelligentlyNpcMove> npcMove;
    int x = 0, y = 0;  // the placement's tile
    std::shared_ptr<MapTreasures> data;

    void Init(std::shared_ptr<MapTreasures> mapTreasures);
    void Start() override;
    void Update() override;

    bool JudgeFight() override { return false; }
    using PathMoveObject::CanAttack;
    bool CanAttack() override { return CanAttack(Global::judgeMerchantFight); }
    void ShowDiag() override;

    void JudgeFrame(const std::string& frame);
    void CreatWave(const std::string& frame);

private:
    void UpdateAI(eng::Vec3 player);
};
