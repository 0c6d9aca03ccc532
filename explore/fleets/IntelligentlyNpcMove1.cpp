/*
 * Steers a fleet that is only a record: its position, detour state and on-screen flag all live in
 * its MerchantSaveState, so no scene object is needed. IntelligentlyMoveBy either tries the step
 * or, during a detour, gives the frame to ChangeDirection, and both move through MoveBody. A
 * record without a save state is left alone.
 */
#include "explore/fleets/IntelligentlyNpcMove1.h"

#include "engine/render/Camera.h"
#include "explore/fleets/NpcSteering.h"
#include "explore/map/TileMapUtil.h"
#include "shell/core/Global.h"
#include "world/sections/PathFleetData.h"

bool IntelligentlyNpcMove1::InScreen(float x, float y) {
    eng::Camera* cam = eng::Camera::main();
    // Without a main camera every point counts as off screen.
    if (!cam) return false;
    const eng::Vec3 v = cam->WorldToViewportPoint({x, y, 0});
    return v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1;
}

void IntelligentlyNpcMove1::IntelligentlyMoveBy(PathFleetData& fleetData, float offX, float offY) {
    if (!fleetData.merchantSaveState) return;
    MerchantSaveState& s = *fleetData.merchantSaveState;
    if (s.m_windMoving) {
        ChangeDirection(fleetData);
        return;
    }
    if (!NpcSteering::ClampStep(offX, offY, fleetData.sp, "IntelligentlyNpcMove1")) return;
    if (MoveBody(s, offX, offY)) return;
    NpcSteering::StartDetour(s.m_windMoving, s.directionIndex, s.m_windMovingCounter);
}

bool IntelligentlyNpcMove1::MoveBody(MerchantSaveState& s, float dx, float dy) {
    const float x = s.x + dx / Global::TilePixel, y = s.y + dy / Global::TilePixel;
    if (TileMapUtil::CheckCollide({x, y, 0})) return false;
    s.x = x;
    s.y = y;
    // The flag is refreshed only by a successful move, so a blocked fleet keeps its last value
    // even if the camera has moved since.
    s.inScreen = InScreen(x, y);
    return true;
}

void IntelligentlyNpcMove1::ChangeDirection(PathFleetData& fleetData) {
    if (!fleetData.merchantSaveState) return;
    MerchantSaveState& s = *fleetData.merchantSaveState;
    // A blocked step uses up a count too.
    --s.m_windMovingCounter;
    const eng::Vec2 v = NpcSteering::DetourDirection(s.directionIndex);
    const double len = fleetData.sp;
    if (!MoveBody(s, static_cast<float>(v.x * len), static_cast<float>(v.y * len))) {
        s.directionIndex = (s.directionIndex + 1) % 8;
        s.m_windMoving = false;
    }
    if (s.m_windMovingCounter <= 0) s.m_windMoving = false;
}
