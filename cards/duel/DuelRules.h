#pragma once
// The arithmetic of one classic duel round, apart from the screen and its timing: which effects
// join, in what order, what each computes, and who hits whom.
#include <cstdint>
#include <vector>

#include "data/rows/cards/Card.h"
#include "data/rows/cards/CardEffect.h"

class DuelRules {
public:
    DuelRules() = delete;

    static constexpr int32_t kNoChange = -100;
    static constexpr int32_t kPlayer = 0;
    static constexpr int32_t kEnemy = 1;

    // A card's effects join the round when its trigger is "5" or the opposing card's job.
    static bool TriggerMet(const Card& card, const Card& other);
    // Appends the card's effects in its own order, each target turned absolute: 1 in the table is
    // the side that played it.
    static void Join(const Card& card, bool isPlayer, std::vector<CardEffect>& skill);
    // Ascending speed; equal speeds keep the merged order (player's first), so a run replays.
    static void Sort(std::vector<CardEffect>& skill);
    // The truncated number of an effect (toward zero, held inside int32).
    static int32_t Para(const CardEffect& e);

    // What effect `index` gives to (`type`, side `target`), or kNoChange.
    static int32_t getEffect(const std::vector<CardEffect>& skill, int32_t type, size_t index, int32_t target,
                             const Card& p, const Card& e, int32_t playerHp, int32_t enemyHp);
    // Every effect in order: the six computations each, HP changes added to the round changes.
    static void effectStart(const std::vector<CardEffect>& skill, Card& p, Card& e, int32_t& playerHp, int32_t& enemyHp,
                            int32_t& playerHpChange, int32_t& enemyHpChange);

    enum class Hit { player = 1, enemy = 2, both = 3 };
    static Hit Compare(const Card& p, const Card& e);
};
