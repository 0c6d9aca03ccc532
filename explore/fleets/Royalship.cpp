/*
 * Drives a royal fleet that hunts only a player its nation holds hostile. Init binds the record
 * and its row, and has to come before Start, where the mover takes over picture and speed. Update
 * steers through NpcGuard::HunterStep, tests contact and then stores the position. Hostility is
 * asked afresh for the start of a chase, for contact and before the attack talk, so a changed
 * standing counts at once.
 */
#include "explore/fleets/Royalship.h"

#include "data/rows/npc/Kfleet.h"
#include "engine/core/Transform.h"
#include "explore/fleets/IntelligentlyNpcMove.h"
#include "explore/fleets/NpcGuard.h"
#include "explore/map/TileMapUtil.h"
#include "shell/core/Grid.h"
#include "shell/display/OrderInLayerUtil.h"
#include "shell/log/tLog.h"

REGISTER_COMPONENT(Royalship);

void Royalship::Init(std::shared_ptr<MapRoyals> royals) {
    if (!kfleetJD) kfleetJD = JsonDataManager::getData(Kfleet::kTable);
    mapRoyal = std::move(royals);
    fleetType = NpcTypeName_TypeId::royalFleet;
    shipType = ShipType::Poose;
    initDataDone = true;
    if (!mapRoyal) return;
    // The guarded spot comes from the record and not from where the object stands: Update stores
    // the place reached, so a rebuilt fleet may start away from its spot.
    m_originalPos = {mapRoyal->originPos[0], mapRoyal->originPos[1], mapRoyal->originPos[2]};
    const JsonDataManager::Json* row = RowOf(kfleetJD, mapRoyal->id);
    if (auto f = row ? Kfleet::ByRow(*row) : std::nullopt) {
        fleet = std::make_shared<Kfleet>(std::move(*f));
        logoid = fleet->logoid;
    } else {
        tLog::LogError("Royalship: royal fleet at " + std::to_string(mapRoyal->row) + "_" + std::to_string(mapRoyal->col) +
                           " names no readable \"kfleet\" row \"" + mapRoyal->id + "\"; it stands still",
                       "");
    }
}

void Royalship::Start() {
    AddMover();
}

bool Royalship::Hostile() const { return fleet && TileMapUtil::JudgeHostile(fleet->nation, -3000); }

void Royalship::Update() {
    if (Grid::timePause || !fleet || !npcMove) return;
    if (Grid::player) {
        if (auto player = PlayerPoint()) {
            NpcGuard::HunterStep({*npcMove, wave, m_state, durationTime, m_originalPos,
                                  [this](float c) { return c <= Global::PirateGuardViewRange && Hostile(); },
                                  [this] {
                                      ShowChaseDiag();
                                      ++BattleSceneInitData::chaseNumber;
                                      tLog::Log("chaseNumber1:" + std::to_string(BattleSceneInitData::chaseNumber), "", 1);
                                  }},
                                 *player);
        }
        // Contact opens a talk first, and the battle starts from that talk's callback. While the
        // chat holds the pause, Update returns early, so the talk is not opened again each frame.
        if (JudgeFight()) ShowDiag();
        // Kept as it stands: the next build of the sea map puts the fleet back exactly there.
        if (mapRoyal) {
            // Stored unscaled, without the pirates' conversion to hundredths.
            const eng::Vec3 p = transform()->position();
            mapRoyal->x = p.x;
            mapRoyal->y = p.y;
        }
    }
    OrderInLayerUtil::ChangeOrder(gameObject());
}

bool Royalship::JudgeFight() { return Hostile() && CanAttack(Global::judgeFight); }

void Royalship::ShowDiag() {
    if (Hostile()) BeginFight("kfleet_5");
}
