#pragma once
// A missile: a curved flight at 1000 px/s along a Bezier bulge to one side, with a smoke trail; it
// hits when the curve is run through, whatever the distance; the equipment's attack.
#include "battle/projectiles/BulletBase.h"
#include "engine/render/ParticleTrail.h"

class MissileAttack : public BulletBase {
    ENG_COMPONENT_NOCOPY(MissileAttack)
public:
    float flank = 0;
    float p = 0;
    float s = 0.001f;
    float t = 0;
    eng::Vec3 p0;
    bool right = false;
    eng::Ref<eng::ParticleTrail> smoke;

    void OnCreate() override;
    // The curve's random shape: which side it bulges to, how far and how wide.
    virtual void DrawCurve();
    void Update() override;
    bool IfTouchTarget() override;
    void Move() override;
    void ChangeDirect() override;
    void DestroySelf(float delay) override;

protected:
    // The bulge's size drawn from the engine's stream: p in [pLo, pHi) and flank in [fLo, fHi), both
    // divided by `per`.
    void DrawBulge(int pLo, int pHi, int fLo, int fHi, float per);
};
