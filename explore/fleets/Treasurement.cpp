/*
 * Runs a treasure fleet that flees from the ship instead of hunting it. UpdateAI holds the two
 * states: on guard it waits for a ship close by on an explored tile, in chase it sails away until
 * it escapes or the ship falls behind. Update then either shows the talk on contact or saves
 * position and state. Init has to run before Start, which fixes the guarded spot and adds the
 * mover.
 */
#include "explore/fleets/Treasurement.h"

#include <cmath>

#include "data/TimePause.h"
#include "data/player/UserData.h"
#include "data/rows/npc/Tfleet.h"
#include "engine/core/Transform.h"
#include "explore/fleets/FleetHeading.h"
#include "explore/fleets/IntelligentlyNpcMove.h"
#include "explore/fleets/NpcGuard.h"
#include "explore/map/TileMapUtil.h"
#include "shell/chat/NpcChatControl.h"
#include "shell/core/Grid.h"
#include "shell/display/OrderInLayerUtil.h"
#include "shell/log/tLog.h"

REGISTER_COMPONENT(Treasurement);

void Treasurement::Init(std::shared_ptr<MapTreasures> mapTreasures) {
    data = std::move(mapTreasures);
    if (!tfleetJD) tfleetJD = JsonDataManager::getData(Tfleet::kTable);
    fleetType = NpcTypeName_TypeId::treasurement;
    shipType = ShipType::Treasure;
    initDataDone = true;
    if (!data) return;
    x = data->row;
    y = data->col;
    key = std::to_string(x) + "_" + std::to_string(y);
    const JsonDataManager::Json* row = RowOf(tfleetJD, data->id);
    if (auto f = row ? Tfleet::ByRow(*row) : std::nullopt) {
        fleet = std::make_shared<Tfleet>(std::move(*f));
        logoid = fleet->logoid;
    } else {
        tLog::LogError("Treasurement: treasure fleet " + *key + " names no readable \"tfleet\" row \"" + data->id +
                           "\"; it stands still",
                       "");
    }
}

void Treasurement::Start() {
    const eng::Vec3 p = transform()->position();
    // The limit on the flight is measured from where the object stands now.
    m_originalPos = {p.x, p.y, 0};
    AddMover();
}

void Treasurement::Update() {
    if (Grid::timePause || !fleet || !npcMove) return;
    if (Grid::player) {
        auto player = PlayerPoint();
        if (player) UpdateAI(*player);
        // UpdateAI destroys the object when the fleet escapes; nothing below may then judge or
        // save it.
        if (!gameObject()->alive()) return;
        if (JudgeFight()) {
            ShowDiag();
        } else if (data) {
            const eng::Vec3 p = transform()->position();
            // Hundredths cut toward zero, so -1.239 becomes -123. A frame with contact saves
            // nothing.
            data->x = static_cast<int16_t>(static_cast<int32_t>(p.x * 100));
            data->y = static_cast<int16_t>(static_cast<int32_t>(p.y * 100));
            data->state = m_state;
        }
    }
    OrderInLayerUtil::ChangeOrder(gameObject());
}

void Treasurement::UpdateAI(eng::Vec3 player) {
    const eng::Vec3 at = transform()->position();
    const eng::Vec2 off = NpcGuard::Scaled(at, player);
    const float b = off.magnitude();
    if (m_state == MoveState::guard) {
        // It shows its stern to the ship.
        const std::string frame = FleetHeading::Toward(player, at);
        NpcGuard::ShowFrame(*npcMove, frame);
        JudgeFrame(frame);
        ++durationTime;
        // A square test on each axis comes before the exact distance. The timer restarts only when
        // this test passes, so a ship arriving after a long wait is judged at once, while one that
        // stays is judged again every 31 frames.
        if (std::fabs(off.x) <= Global::PirateGuardViewRange && std::fabs(off.y) <= Global::PirateGuardViewRange &&
            durationTime > 30) {
            durationTime = 0;
            if (NpcGuard::Explored(x, y) && b <= Global::TreasurementGuardViewRange) {
                ShowDiag();
                m_state = MoveState::chase;
            }
        }
        return;
    }
    if (m_state != MoveState::chase) return;
    // Toward takes the start first and the goal second; with the ship as start, the heading leads
    // away from it. In this class the chase state means being chased.
    NpcGuard::ShowFrame(*npcMove, FleetHeading::Toward(player, at));
    // Tested before the loss of sight, so a fleet beyond its range escapes even when the ship is
    // far behind.
    if (NpcGuard::Scaled(m_originalPos, at).magnitude() > Global::TreasurementMaxMoveRange) {
        npcMove->IntelligentlyMoveBy(-off.x, -off.y);
        // Escaped until the new year.
        if (key) TileMapUtil::ClearInSection(fleetType, *key);
        eng::Object::Destroy(gameObject());
    } else if (b > Global::PirateChaseViewRange) {
        // It guards where it is now and does not sail home. m_originalPos stays, so the distance
        // already covered still counts toward the escape.
        m_state = MoveState::guard;
    } else {
        npcMove->IntelligentlyMoveBy(-off.x, -off.y);
        CreatWave(npcMove->frame);
    }
}

void Treasurement::ShowDiag() {
    NpcChatControl::PlayNpcChat(
        "tfleet_3", 420, "", "",
        [] {
            // The fleet may be destroyed before the chat ends, so nothing of it is captured. The
            // test leaves the pause level alone if the sea already runs again.
            if (Grid::timePause) TimePause::Reduce();
        },
        false, 0);
}
