#pragma once
// A royal fleet guarding a spot for its nation: it hunts players whose standing with that nation
// is below -3000, warning them as the chase begins, and attacks on contact.
#include <memory>

#include "engine/res/ComponentRegistry.h"
#include "explore/fleets/PathMoveObject.h"
#include "world/sections/MapRoyals.h"

class IntelligentlyNpcMove;

class Royalship : public PathMoveObject {
    ENG_COMPONENT(Royalship)
public:
    // Table "kfleet", read on the first royal fleet and kept for the process.
    inline static JsonDataManager::Table kfleetJD;

    std::string logoid;
    eng::Vec3 m_originalPos{};
    MoveState m_state = MoveState::guard;  // not saved: a rebuilt fleet guards
    int durationTime = 0;
    eng::Ref<IntelligentlyNpcMove> npcMove;
    std::shared_ptr<MapRoyals> mapRoyal;

    void Init(std::shared_ptr<MapRoyals> royals);
    void Start() override;
    void Update() override;

    bool JudgeFight() override;
    using PathMoveObject::CanAttack;
    bool CanAttack() override { return CanAttack(Global::judgeMerchantFight); }
    void ShowDiag() override;

    void JudgeFrame(const std::string& frame);
    void CreatWave(const std::string& frame);

private:
    bool Hostile() const;
};
