#pragma once
// Both sides' HP gauges: a live gauge set at once and a trailing one that follows over 0.8 s, the
// count, and the change rising above it. It computes nothing: the rules tell it each change.
#include <string>

#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class LifesliderUI : public SingletonBase<LifesliderUI> {
public:
    inline static const std::string kResource = "Battle/lifeslider";

    eng::Ref<eng::GameObject> lifesliderUI;
    DecendantsBag lifesliderUIBag;

    void Init();
    float PlayerHpChange(int num);
    float EnemyHpChange(int num);
    // The length of "enemyHurtText": the results wait it.
    float GetEndTime();

private:
    float HpChange(const std::string& side, int num, int cur, int max);
};
