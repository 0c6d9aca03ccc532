#pragma once
// A shell of a fan (skill 3811, the carp king's water shots): no target of its own; it flies 30 units
// along its heading at 1200 px/s and strikes the first opponent of the list that comes within 60 px.
#include <vector>

#include "battle/projectiles/BulletBase.h"

class SectorCannonAttack : public BulletBase {
    ENG_COMPONENT_NOCOPY(SectorCannonAttack)
public:
    double m_attackRange = 60;
    int32_t angle = 0;
    eng::Vec3 v{1, 1, 0};
    eng::Vec3 endPosition;
    std::vector<eng::Ref<eng::GameObject>> enemys;

    void Start() override;
    void Update() override;
    void SetEffectScale(float scale) { effectScale = scale; }
    void GeTarget();
    void SetEnemy(bool isPlayerSide);
    void CauseHarm();
    bool Damage(BattleShipController* target, bool audioPlay) override;
};
