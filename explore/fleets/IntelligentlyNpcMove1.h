#pragma once
// The steering of a war fleet's record: the same step and detour as IntelligentlyNpcMove on the
// record's own position and detour state, at the record's speed (already scaled units per frame)
// for both. The detour keeps the heading; a move says whether the record is on screen.
class MerchantSaveState;
class PathFleetData;

class IntelligentlyNpcMove1 {
public:
    IntelligentlyNpcMove1() = delete;
    static void IntelligentlyMoveBy(PathFleetData& fleetData, float offX, float offY);
    static bool MoveBody(MerchantSaveState& saveState, float dx, float dy);
    static void ChangeDirection(PathFleetData& fleetData);
    // Both viewport coordinates of the world point within [0, 1] on the main camera.
    static bool InScreen(float x, float y);
};
