/*
 * Moves the fish of the pull game along x, between two world positions its owner sets. `Start`
 * copies a temper row into the fields and hands the two bar forces of that row to the fishing
 * manager. Afterwards `Update` runs two timers, one redrawing the direction and one the speed,
 * each also drawing its own next interval. The manager must therefore set the rank and the edges
 * before `Start` and the first `Update` run.
 */
#include "explore/fishing/FishAI.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "explore/fishing/FishingManager.h"
#include "shell/core/Grid.h"
#include "shell/util/MathUtil.h"

REGISTER_COMPONENT(FishAI);

namespace {

struct Temper {
    float startMin, startMax, speedMin, speedMax, edge, forceRight, forceLeft, faceMin, faceMax, changeMin, changeMax;
};

constexpr Temper kTempers[] = {
    {100, 150, 240, 340, 8, 3200, 1200, 85, 125, 65, 85},   // S
    {100, 150, 180, 280, 8, 3200, 1200, 145, 185, 85, 105},  // A
    {80, 130, 150, 230, 8, 2500, 1000, 205, 255, 80, 120},   // B
};

// Table values are hundredths: a face time drawn from 85 to 125 becomes 0.85 to 1.25 seconds.
float Draw(float min, float max) { return MathUtil::GetFloatRandom(min, max, true) / 100.0f; }

void Mirror(eng::GameObject* g, bool flipped) {
    eng::Vec3 s = g->transform()->localScale();
    // Takes the absolute scale first, so facing the same way twice does not flip the picture back.
    s.x = std::fabs(s.x) * (flipped ? -1.0f : 1.0f);
    g->transform()->SetLocalScale(s);
}

}  // namespace

void FishAI::Face(eng::GameObject* fish, bool right) {
    if (!fish) return;
    Mirror(fish, !right);
    // The parent's turn would mirror the mark too; its own turn undoes it.
    if (eng::GameObject* mark = fish->FindDeep("mark")) Mirror(mark, !right);
}

void FishAI::Start() {
    if (hasRank) {
        const Temper& t = kTempers[static_cast<int>(fishAIRank)];
        startSpeedMin = t.startMin;
        startSpeedMax = t.startMax;
        speedMin = t.speedMin;
        speedMax = t.speedMax;
        edgeThingkingAdd = t.edge;
        changeFaceTimeMin = t.faceMin;
        changeFaceTimeMax = t.faceMax;
        changeSpeedTimeMin = t.changeMin;
        changeSpeedTimeMax = t.changeMax;
        // Without a rank this block is skipped, and the manager keeps the forces it already had.
        if (FishingManager* m = fishingManager.get()) {
            m->ForceRight = t.forceRight;
            m->ForceLeft = t.forceLeft;
        }
    }
    speed = Draw(startSpeedMin, startSpeedMax) * FishingManager::WidthFactor();
}

void FishAI::Update() {
    if (Grid::timePause) return;
    const float dt = eng::Time::deltaTime();
    if (changeFaceTimeCounter >= changeFaceThinkingTime) {
        ChangeFaceThinking();
        changeFaceTimeCounter = 0;
    }
    if (changeSpeedTimeCounter >= changeSpeedThinkingTime) {
        changeSpeedThinking();
        changeSpeedTimeCounter = 0;
    }
    changeFaceTimeCounter += dt;
    changeSpeedTimeCounter += dt;
    eng::Vec3 p = transform()->position();
    // A speed of 2 moves 200 world units a second. At an edge the fish stands still and the turn
    // timer gains its normal dt plus 8 dt, so 0.9 seconds left to wait pass in 0.1.
    if (right && p.x + speed < rightPosition) p.x += dt * speed * 100.0f;
    else if (!right && p.x - speed > leftPosition) p.x += dt * speed * -100.0f;
    else changeFaceTimeCounter += dt * edgeThingkingAdd;
    transform()->SetPosition(p);
}

void FishAI::ChangeFaceThinking() {
    // An even draw of the new direction, not a toggle: the fish may keep its heading, even at an
    // edge, and then waits for the next draw.
    right = MathUtil::GetIntRandom(0, 100, true) < 50;
    Face(gameObject(), right);
    changeFaceThinkingTime = Draw(changeFaceTimeMin, changeFaceTimeMax);
}

void FishAI::changeSpeedThinking() {
    speed = Draw(speedMin, speedMax) * FishingManager::WidthFactor();
    changeSpeedThinkingTime = Draw(changeSpeedTimeMin, changeSpeedTimeMax);
}
