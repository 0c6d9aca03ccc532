#pragma once
// The rhythm of a sea monster's weapon: it counts its attack cycles, and every third one is the
// stronger attack with a clip of its own, played on the monster's animated child.
#include <string>

#include "battle/weapons/WeaponBase.h"

class MonsterWeapon : public WeaponBase {
    ENG_COMPONENT_NOCOPY(MonsterWeapon)
public:
    int32_t atkTime = 0;
    eng::Ref<eng::GameObject> go;

    bool ThirdCycle() const { return atkTime % 3 == 0; }

protected:
    // One step of the rhythm: counts the cycle and plays the special or the ordinary clip (an empty
    // clip plays nothing); returns the release delay, that fraction of the clip's length.
    struct Clip {
        const char* trigger;
        const char* clip;
        float release;
    };
    float Cycle(Clip special, Clip ordinary);
    // The long-range set-up shared by the puffer and the dragon: the ship's cannon cool-down, range
    // and crew kill, and its "FirePoint".
    void InitLongRange(const char* effect);
    // The set-up of the whale and the carp king: cool-down and range, no crew kill, their named body.
    void InitRanged(const char* effect, const char* body);
    // The whale and the carp king fire at any distance, in any state but stunned.
    bool AnyRange();
};
