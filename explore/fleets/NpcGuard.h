#pragma once
// What the pirate, royal and treasure fleets share: the picture and wake that follow a heading,
// and the guard, chase and back states of the fleets that hunt the player.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "world/sections/MoveState.h"

class IntelligentlyNpcMove;

class NpcGuard {
public:
    NpcGuard() = delete;

    // `frame` becomes the mover's heading; the picture changes when it is a new one.
    static void ShowFrame(IntelligentlyNpcMove& npcMove, const std::string& frame);
    // The wake goes when `frame` is not the heading it was made for.
    static void JudgeFrame(IntelligentlyNpcMove& npcMove, eng::Ref<eng::GameObject>& wave, const std::string& frame);
    // A new wake for a new heading.
    static void CreatWave(IntelligentlyNpcMove& npcMove, eng::Ref<eng::GameObject>& wave, const std::string& frame);

    struct Hunter {
        IntelligentlyNpcMove& npcMove;
        eng::Ref<eng::GameObject>& wave;
        MoveState& state;
        int& durationTime;
        eng::Vec3 origin;  // the guard spot
        // In guard, after the box test: whether a player `c` scaled units away is chased.
        std::function<bool(float c)> sighted;
        // The chase begins (its talk, the counter, the log).
        std::function<void()> startChase;
    };
    // One frame of guard, chase or back toward `player` (the probe point): a chase strays at most
    // 1200 from the guard spot and ends beyond 800 from the player, lowering the chase counter.
    static void HunterStep(Hunter h, eng::Vec3 player);

    // (to - from) x 70: an offset in scaled units.
    static eng::Vec2 Scaled(eng::Vec3 from, eng::Vec3 to);
    // The section tile (row, col), 1-based, has its fog cleared.
    static bool Explored(int row, int col);
};
