#pragma once
// A number that rises over a ship and fades: hull damage ("battle/Weapon/NumericalValue2", "-250")
// and the gains and damages of skills ("battle/Weapon/NumericalValue1", " +120"). The number is a
// world object at the ship; its text, on a screen canvas, is kept over that point while it lives
// and it goes after 0.95 of its animation.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/time/Coroutine.h"

class HurtNumber : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(HurtNumber)
public:
    static constexpr const char* kDamagePrefab = "battle/Weapon/NumericalValue2";
    static constexpr const char* kGainPrefab = "battle/Weapon/NumericalValue1";

    bool isDamage = true;
    float count = 0;

    // The number object, at (x + r, y + 0.1, z) with r drawn from -0.2..0; null when its resource
    // is missing (an error line; the battle goes on).
    static eng::GameObject* Show(float count, eng::Vec3 position, bool isDamage);
    // "-" + count for a damage, " +" + count for a gain, the count in its shortest decimal form.
    static std::string Label(float count, bool isDamage);

    void Start() override;
    void LateUpdate() override;

    eng::Coroutine DestroyAfter(float seconds);

private:
    eng::Ref<eng::GameObject> label_;
    float age_ = 0;
};
