/*
 * Moves the battle camera between the whole field and two zoom steps on one ship. ObserveShip and
 * Recover change just the mode and target; Update asks Goal what they mean in position and size,
 * then starts a new glide from wherever the camera is now.
 */
#include "battle/camera/BattleCameraFlow.h"

#include "engine/render/Camera.h"
#include "shell/core/Grid.h"

REGISTER_COMPONENT(BattleCameraFlow);

void BattleCameraFlow::ObserveShip(eng::GameObject* ship) {
    if (observeModel == ObserveModel::lookDown) observeModel = ObserveModel::ZoomInShip;
    else observeModel = ObserveModel::ZoomInShipAmazing;
    target = ship;
}

void BattleCameraFlow::Recover() {
    if (observeModel == ObserveModel::ZoomInShipAmazing) observeModel = ObserveModel::ZoomInShip;
    else if (observeModel == ObserveModel::ZoomInShip) observeModel = ObserveModel::lookDown;
}

bool BattleCameraFlow::Goal(eng::Vec3& position, float& size) const {
    if (observeModel == ObserveModel::lookDown) {
        position = {0, 0, -10};
        size = cameraSizeMax;
        return true;
    }
    const eng::GameObject* ship = target.get();
    // When the followed ship is gone, Update returns before killing move_, so the last glide is
    // left to run out.
    if (!ship) return false;
    const eng::Vec3 at = ship->transform()->position();
    // The close-up shrinks the offset to 0.6, the same ratio as the default sizes 6 and 10, so the
    // ship keeps its place on screen: 4.5 / 10 equals 2.7 / 6.
    const float k = observeModel == ObserveModel::ZoomInShip ? 1.0f : 0.6f;
    position = {at.x + k * cameraOffsetX, at.y + k * cameraOffsetY, -10};
    size = observeModel == ObserveModel::ZoomInShip ? cameraSizeMin : cameraSizeMinAmazing;
    return true;
}

void BattleCameraFlow::Update() {
    if (Grid::timePause) return;
    eng::Vec3 goal;
    float size = 0;
    if (!Goal(goal, size)) return;
    eng::Camera* cam = GetComponent<eng::Camera>();
    move_.Kill();
    auto sequence = eng::Tween::Sequence();
    sequence.Append(eng::Tween::Move(transform(), goal, 0.7f).SetEase(eng::Ease::OutQuart));
    if (cam) {
        // The callbacks run on later frames, so they hold a reference that can be tested, not a
        // bare pointer.
        eng::Ref<eng::Camera> camera = cam;
        sequence.Join(eng::Tween::Float(
                          [camera] { return camera ? camera->orthographicSize : 0.0f; },
                          [camera](float v) {
                              if (eng::Camera* c = camera.get()) c->orthographicSize = v;
                          },
                          size, 0.7f)
                          .SetEase(eng::Ease::OutQuart)
                          .SetTarget(cam));
    }
    sequence.SetTarget(this);
    move_ = sequence;
}

void BattleCameraFlow::OnDestroy() { move_.Kill(); }
