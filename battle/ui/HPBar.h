#pragma once
// The four bars over a battle ship (the resource "battle/TheBlood"), bound to its record: crew and
// hull always, armour and shield only while the ship has any. They follow the record every frame,
// also while the game is paused, so a result panel shows the last blow.
//
// A bar is a world sprite with a child "Fill" whose width is the bar's share; its value (0..100)
// is read back with Value.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/res/ComponentRegistry.h"

class BattleShipController;

class HPBar : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(HPBar)
public:
    eng::Ref<BattleShipController> controller;
    eng::Ref<eng::GameObject> armorSlider, sailorSlider, shieldSlider, hpSlider;
    eng::Ref<eng::GameObject> armorSliderView, shieldSliderView;

    void Start() override;
    void Update() override;

    // current / maximum x 100; 0 when the maximum is 0 (a configured ship can have none).
    static float Percent(int64_t current, int64_t maximum);
    // Sets a bar to `value` of 100 (kept to 0..100).
    static void SetValue(eng::GameObject* slider, float value);
    // The value a bar shows; 0 for a bar without its fill.
    static float Value(const eng::GameObject* slider);

private:
    void UpdateArmourAndShield();
};
