#pragma once
// The battle camera on "Main Camera": the whole field from above, or one ship followed closely in
// two steps of zoom. Every unpaused frame it starts a fresh 0.7 s glide towards its goal, so it
// trails a moving ship smoothly; the glide of the frame before is killed first, so only one lives.
#include "engine/anim/Tween.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/res/ComponentRegistry.h"

enum class ObserveModel { lookDown = 0, ZoomInShip = 1, ZoomInShipAmazing = 2 };

class BattleCameraFlow : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(BattleCameraFlow)
public:
    ObserveModel observeModel = ObserveModel::lookDown;
    eng::Ref<eng::GameObject> target;
    float cameraOffsetX = 1;
    float cameraOffsetY = 4.5f;
    float cameraSizeMin = 10;
    float cameraSizeMinAmazing = 6;
    float cameraSizeMax = 14;

    // One step in on `ship` (the close-up stays the close-up); the ship becomes the one followed.
    void ObserveShip(eng::GameObject* ship);
    // One step out.
    void Recover();

    // Where the camera is heading and at what size; false in a zoom mode without a target.
    bool Goal(eng::Vec3& position, float& size) const;

    void Update() override;
    void OnDestroy() override;

private:
    eng::SequenceHandle move_;
};
