/*
 * Works out a round on plain card values. Join collects effects into one list with absolute sides,
 * Sort orders that list by speed, effectStart applies it to the cards and HP in place, and Compare
 * then reads the resulting pow. Because effects are applied in list order, sorting has to come
 * before effectStart, and each effect sees the values left by the earlier ones.
 */
#include "cards/duel/DuelRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// Results are computed in 64 bits and pinned to the int32 limits here, so a large product
// saturates instead of wrapping.
int32_t Clamp(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}
}  // namespace

bool DuelRules::TriggerMet(const Card& card, const Card& other) { return card.trigger == "5" || card.trigger == other.job; }

void DuelRules::Join(const Card& card, bool isPlayer, std::vector<CardEffect>& skill) {
    for (CardEffect e : card.effect) {
        const bool own = e.target == 1;
        // For the enemy's card, target 1 becomes kEnemy and anything else kPlayer. getEffect
        // compares against these absolute sides, so effects must pass through Join first.
        e.target = isPlayer ? (own ? kPlayer : kEnemy) : (own ? kEnemy : kPlayer);
        skill.push_back(e);
    }
}

void DuelRules::Sort(std::vector<CardEffect>& skill) {
    std::stable_sort(skill.begin(), skill.end(), [](const CardEffect& a, const CardEffect& b) { return a.speed < b.speed; });
}

int32_t DuelRules::Para(const CardEffect& e) {
    const double t = std::trunc(static_cast<double>(e.para));
    // NaN and infinity count as 0. Finite values lose their fraction, 2.9 giving 2 and -2.9 giving
    // -2, and are clamped while still double, because casting an out-of-range double to an integer
    // is undefined.
    if (!std::isfinite(t)) return 0;
    return Clamp(static_cast<int64_t>(std::clamp(t, -2147483648.0, 2147483647.0)));
}

int32_t DuelRules::getEffect(const std::vector<CardEffect>& skill, int32_t type, size_t index, int32_t target, const Card& p,
                             const Card& e, int32_t playerHp, int32_t enemyHp) {
    if (index >= skill.size()) return kNoChange;
    const CardEffect& ef = skill[index];
    if (ef.target != target || ef.type != type || ef.paratype < 1 || ef.paratype > 6) return kNoChange;
    if (type < 1 || type > 3) return kNoChange;
    // `t` is the card on the side being asked about and `o` its opponent; paratypes 1 to 4
    // multiply one of their stats.
    const Card& t = target == kPlayer ? p : e;
    const Card& o = target == kPlayer ? e : p;
    const int64_t n = Para(ef);
    switch (ef.paratype) {
        case 1: return Clamp(int64_t{t.atk} * n);
        case 2: return Clamp(int64_t{t.pow} * n);
        case 3: return Clamp(int64_t{o.atk} * n);
        case 4: return Clamp(int64_t{o.pow} * n);
        case 5: {
            // Paratype 5 adds to the current value of whatever `type` names: atk, pow or HP. With
            // 20 HP and a para of -3 the result is 17, the new total and not the difference.
            const int64_t now = type == 1 ? t.atk : type == 2 ? t.pow : (target == kPlayer ? playerHp : enemyHp);
            return Clamp(now + n);
        }
        default: return Clamp(n);
    }
}

void DuelRules::effectStart(const std::vector<CardEffect>& skill, Card& p, Card& e, int32_t& playerHp, int32_t& enemyHp,
                            int32_t& playerHpChange, int32_t& enemyHpChange) {
    for (size_t i = 0; i < skill.size(); ++i) {
        // One effect names one thing; the six asks keep the order the values are replaced in.
        if (int32_t v = getEffect(skill, 1, i, kPlayer, p, e, playerHp, enemyHp); v != kNoChange) p.atk = v;
        if (int32_t v = getEffect(skill, 1, i, kEnemy, p, e, playerHp, enemyHp); v != kNoChange) e.atk = v;
        if (int32_t v = getEffect(skill, 2, i, kPlayer, p, e, playerHp, enemyHp); v != kNoChange) p.pow = v;
        if (int32_t v = getEffect(skill, 2, i, kEnemy, p, e, playerHp, enemyHp); v != kNoChange) e.pow = v;
        if (int32_t v = getEffect(skill, 3, i, kPlayer, p, e, playerHp, enemyHp); v != kNoChange) {
            // The difference must be taken before playerHp is overwritten: going from 20 to 17
            // adds -3 to the round's change.
            playerHpChange = Clamp(int64_t{playerHpChange} + v - playerHp);
            playerHp = v;
        }
        if (int32_t v = getEffect(skill, 3, i, kEnemy, p, e, playerHp, enemyHp); v != kNoChange) {
            enemyHpChange = Clamp(int64_t{enemyHpChange} + v - enemyHp);
            enemyHp = v;
        }
    }
}

// The side with the higher pow is returned; equal pow gives both.
DuelRules::Hit DuelRules::Compare(const Card& p, const Card& e) {
    if (p.pow > e.pow) return Hit::player;
    if (p.pow < e.pow) return Hit::enemy;
    return Hit::both;
}
