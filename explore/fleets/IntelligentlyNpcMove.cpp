/*
 * Moves one fleet object a step per frame and gets it round land. IntelligentlyMoveBy tries the
 * wanted step, and a blocked one starts a detour. While m_windMoving is set, later calls ignore
 * their offset and go to ChangeDirection, until the counter runs out or land blocks the detour as
 * well; the next call then tries the wanted step again.
 */
#include "explore/fleets/IntelligentlyNpcMove.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "explore/fleets/FleetHeading.h"
#include "explore/fleets/NpcSteering.h"
#include "explore/map/TileMapUtil.h"
#include "shell/core/Global.h"
#include "shell/display/SpriteUtil.h"
#include "shell/log/tLog.h"
#include "shell/util/MathUtil.h"

REGISTER_COMPONENT(IntelligentlyNpcMove);

void IntelligentlyNpcMove::Start() { directionIndex = MathUtil::GetIntRandom(0, 8, true); }

double IntelligentlyNpcMove::StepLength() const {
    // The 60 is the table's frames per second, not the game's; 0.7 is the single-precision tile.
    return sp * Global::SPEED_TO_PIXEL / 60 * static_cast<double>(0.7f);
}

// The 0.7 is not applied here, so a detour step is the longer one: sp 10 gives 160 / 60, about
// 2.67 scaled units, against about 1.87 from StepLength.
double IntelligentlyNpcMove::DetourLength() const { return Global::SPEED_TO_PIXEL * sp / Global::GAME_FPS; }

void IntelligentlyNpcMove::IntelligentlyMoveBy(float offX, float offY) {
    if (m_windMoving) {
        ChangeDirection();
        return;
    }
    // A false result ends the frame with neither a move nor a detour.
    if (!NpcSteering::ClampStep(offX, offY, StepLength(), "IntelligentlyNpcMove")) return;
    if (MoveBody(offX, offY)) return;
    NpcSteering::StartDetour(m_windMoving, directionIndex, m_windMovingCounter);
}

bool IntelligentlyNpcMove::MoveBody(float dx, float dy) {
    const eng::Vec3 p = transform()->position();
    const eng::Vec3 to{p.x + dx / Global::TilePixel, p.y + dy / Global::TilePixel, 0};
    // Only the end point is tested, and before the position is written, so a blocked step leaves
    // the object where it was.
    if (TileMapUtil::CheckCollide(to)) return false;
    transform()->SetPosition(to);
    return true;
}

void IntelligentlyNpcMove::ChangeDirection() {
    --m_windMovingCounter;
    const eng::Vec2 v = NpcSteering::DetourDirection(directionIndex);
    const std::string heading = FleetHeading::FromAngle(MathUtil::getAngle1(v.x, v.y));
    if (heading != frame) {
        frame = heading;
        SpriteUtil::ChangeShipSpriteRendererSprite(gameObject()->GetComponent<eng::SpriteRenderer>(), logoid, frame);
    }
    const double len = DetourLength();
    if (!MoveBody(static_cast<float>(v.x * len), static_cast<float>(v.y * len))) {
        // The next direction is one further round, with 7 wrapping to 0.
        directionIndex = (directionIndex + 1) % 8;
        m_windMoving = false;
    }
    if (m_windMovingCounter <= 0) m_windMoving = false;
}
