#pragma once
// The cyclone weapon of skill 3814 and of the whale: each call raises a cyclone that rides the ship
// (the big one above it, three times the size and twice the reach); never fires by itself.
#include <string>

#include "battle/weapons/WeaponBase.h"

class MachoTornadoOnShip : public WeaponBase {
    ENG_COMPONENT_NOCOPY(MachoTornadoOnShip)
public:
    inline static const std::string kPath = "Prefabs/battle/Weapon/cyclone";

    void InitEquips() override { isLongAtk = false; }
    void Update() override {}
    void SkillFire() { Raise(false); }
    void BigSkillFire() { Raise(true); }

private:
    void Raise(bool big);
};
