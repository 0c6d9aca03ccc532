/*
 * Slides ship drawings sideways to their end points and tells the header when all have arrived.
 * SetPosition must run before the first Step, since a remaining distance of 0 counts as arrived.
 * Each drawing lowers the header's counter on arrival, and MoveFinished ends the slide once it
 * reads 0.
 */
#include "fleet/drawing/MoveShip.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "fleet/ShipMainUI.h"
#include "world/PortUtil.h"

REGISTER_COMPONENT(MoveShip);
REGISTER_COMPONENT(MoveFinished);

namespace {
float SqrDistance(eng::Vec3 a, eng::Vec3 b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}
}  // namespace

void MoveShip::SetPosition(bool isCurrentShip) {
    ShipMainUI& header = *ShipMainUI::GetInstance();
    eng::Transform* t = gameObject()->transform();
    if (isCurrentShip) {
        // With neither direction set, or the marker missing, the end is the drawing's own position
        // and it arrives on its first step.
        eng::GameObject* to = PortUtil::moveToLeft ? header.leftPos.get() : PortUtil::moveToRight ? header.rightPos.get() : nullptr;
        end = to ? to->transform()->position() : t->position();
    } else {
        end = PortUtil::endPos;
        eng::Vec3 p = t->position();
        // The height is set at once because Step moves along x alone.
        p.y = end.y;
        t->SetPosition(p);
    }
    inverseMoveTime = 1.0f / moveTime;
    flag = end.x - t->position().x > 0 ? 1.0f : -1.0f;
    sqrRemainingDistance = SqrDistance(t->position(), end);
}

void MoveShip::Arrive() {
    // Stops later steps, so that each drawing is counted down once.
    isOver = true;
    if (ShipMainUI::HasInstance()) --ShipMainUI::GetInstance()->counter;
}

void MoveShip::Step(float dt) {
    if (isOver) return;
    // Already where it should be: it arrives now, or the slide would wait for it forever.
    if (sqrRemainingDistance <= std::numeric_limits<float>::denorm_min()) {
        Arrive();
        return;
    }
    eng::Transform* t = gameObject()->transform();
    const float x = t->position().x;
    // With the default values a frame of 0.02 seconds moves 30 units. A step that would reach the
    // end is replaced by one landing slightly past it, so the arrival test below holds despite
    // rounding.
    float step = inverseMoveTime * flag * dt * ratio;
    if (flag > 0 && x + step >= end.x) step = end.x - x + 0.001f;
    else if (flag < 0 && x + step <= end.x) step = end.x - x - 0.01f;
    t->Translate({step, 0, 0});
    const float nx = t->position().x;
    sqrRemainingDistance = SqrDistance(t->position(), end);
    if ((flag < 0 && nx <= end.x) || (flag > 0 && nx >= end.x)) Arrive();
}

void MoveShip::Update() { Step(eng::Time::deltaTime()); }

void MoveFinished::Update() {
    if (!ShipMainUI::HasInstance()) return;
    ShipMainUI& header = *ShipMainUI::GetInstance();
    if (ShipMainUI::isMoving && header.counter == 0) {
        // Cleared first, so one slide is finished once.
        ShipMainUI::isMoving = false;
        header.FinishedMoving();
    }
}
