/*
 * Runs the guard, chase and back states of a hunting fleet and keeps its picture and wake in step
 * with its heading. Hunter holds references to the owner's state, timer and wake, so HunterStep
 * changes the originals although it takes Hunter by value. The picture's heading (frame) and the
 * wake's (oldFrame) are kept apart, because a fleet can turn without sailing.
 */
#include "explore/fleets/NpcGuard.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "explore/fleets/FleetHeading.h"
#include "explore/fleets/IntelligentlyNpcMove.h"
#include "explore/map/WaveUtil.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/display/SpriteUtil.h"
#include "shell/scene/BattleSceneInitData.h"
#include "world/Map.h"

void NpcGuard::ShowFrame(IntelligentlyNpcMove& npcMove, const std::string& frame) {
    if (frame == npcMove.frame) return;
    npcMove.frame = frame;
    SpriteUtil::ChangeShipSpriteRendererSprite(npcMove.gameObject()->GetComponent<eng::SpriteRenderer>(), npcMove.logoid,
                                               frame);
}

// Only removes the wake: a guarding fleet turns toward the player but does not move, so it gets no
// new one.
void NpcGuard::JudgeFrame(IntelligentlyNpcMove& npcMove, eng::Ref<eng::GameObject>& wave, const std::string& frame) {
    if (frame == npcMove.oldFrame) return;
    if (wave) eng::Object::Destroy(wave.get());
    wave.reset();
}

void NpcGuard::CreatWave(IntelligentlyNpcMove& npcMove, eng::Ref<eng::GameObject>& wave, const std::string& frame) {
    if (frame == npcMove.oldFrame) return;
    if (wave) eng::Object::Destroy(wave.get());
    wave.reset();
    npcMove.oldFrame = frame;
    eng::GameObject* made = nullptr;
    WaveUtil::creatWave(npcMove.gameObject(), npcMove.logoid, frame, made);
    wave = made;
}

eng::Vec2 NpcGuard::Scaled(eng::Vec3 from, eng::Vec3 to) {
    return {(to.x - from.x) * Global::TilePixel, (to.y - from.y) * Global::TilePixel};
}

// Row 1, column 1 is tiles[0][0]. A missing map or a place outside it counts as unexplored, and
// the column is checked against its own row's length.
bool NpcGuard::Explored(int row, int col) {
    Map* m = Grid::map.get();
    if (!m || row < 1 || col < 1 || row > static_cast<int>(m->tiles.size())) return false;
    const auto& line = m->tiles[static_cast<size_t>(row - 1)];
    return col <= static_cast<int>(line.size()) && line[static_cast<size_t>(col - 1)].explore;
}

void NpcGuard::HunterStep(Hunter h, eng::Vec3 player) {
    eng::Transform* t = h.npcMove.transform();
    const eng::Vec3 at = t->position();
    const eng::Vec2 off = Scaled(at, player);
    const float c = off.magnitude();
    switch (h.state) {
        case MoveState::guard: {
            const std::string frame = FleetHeading::Toward(at, player);
            ShowFrame(h.npcMove, frame);
            JudgeFrame(h.npcMove, h.wave, frame);
            ++h.durationTime;
            // The timer must pass 30, so the first check can come on the 31st guard frame. It runs
            // on while the player is outside the box, so after a long wait the check comes as soon
            // as the player enters.
            if (std::fabs(off.x) <= Global::PirateGuardViewRange && std::fabs(off.y) <= Global::PirateGuardViewRange &&
                h.durationTime > 30) {
                // Reset before the check, so a player who is not sighted is checked again only 31
                // frames later.
                h.durationTime = 0;
                if (h.sighted(c)) {
                    // Runs while the state is still guard. It has to raise the chase counter,
                    // since both ways out of chase lower it by one.
                    h.startChase();
                    h.state = MoveState::chase;
                }
            }
            break;
        }
        case MoveState::chase: {
            ShowFrame(h.npcMove, FleetHeading::Toward(at, player));
            // Tested before the player's distance, so a fleet too far from its spot goes back even
            // when the player is also out of range.
            if (Scaled(h.origin, at).magnitude() > Global::PirateMaxMoveRange) {
                h.state = MoveState::back;
                --BattleSceneInitData::chaseNumber;
            } else if (c > Global::PirateChaseViewRange) {
                // It guards from where it stands now.
                h.state = MoveState::guard;
                --BattleSceneInitData::chaseNumber;
            } else {
                h.npcMove.IntelligentlyMoveBy(off.x, off.y);
                // Uses the mover's own heading, because a detour step may just have turned it away
                // from the player.
                CreatWave(h.npcMove, h.wave, h.npcMove.frame);
            }
            break;
        }
        case MoveState::back: {
            ShowFrame(h.npcMove, FleetHeading::Toward(at, h.origin));
            const eng::Vec2 home = Scaled(at, h.origin);
            // A small tolerance, since float steps may not land exactly on the spot.
            if (home.magnitude() <= 0.01f) {
                h.state = MoveState::guard;
            } else {
                h.npcMove.IntelligentlyMoveBy(home.x, home.y);
                CreatWave(h.npcMove, h.wave, h.npcMove.frame);
            }
            break;
        }
        default: break;
    }
}
