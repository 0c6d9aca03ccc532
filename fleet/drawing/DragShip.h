#pragma once
// Panning the ship drawing with one finger (or the mouse), within the markers of "ShipPos".
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/res/ComponentRegistry.h"

class DragShip : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(DragShip)
public:
    eng::Ref<eng::GameObject> rightObj, leftObj, downObj, upObj, upMouseObj;
    eng::Vec3 _vec3TargetScreenSpace{};
    eng::Vec3 LastMouseSpace{};
    eng::Vec3 viewPos{};
    bool multiFinger = false;

    void Start() override;
    void Update() override;
    // One frame's pointer movement (positive x: moved left), bounds first.
    void restrainDragPos(eng::Vec3 delta);
    void MoveChild(eng::Vec3 delta);

private:
    void SetPosition();
    bool BeyondScreen(eng::Vec2 p) const;
};
