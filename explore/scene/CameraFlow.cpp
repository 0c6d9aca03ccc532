/*
 * Moves the camera to the ship's x and 1.13 below its y, if a ship is set.
 */
#include "explore/scene/CameraFlow.h"

#include "engine/core/Transform.h"

REGISTER_COMPONENT(CameraFlow);

void CameraFlow::Update() {
    eng::GameObject* ship = player.get();
    if (!ship) return;
    const eng::Vec3 p = ship->transform()->position();
    gameObject()->transform()->SetPosition({p.x, p.y - 1.13f, -10});
}
