// The classic duel's round arithmetic: which effects join, their order, what each computes.
#include <gtest/gtest.h>

#include <vector>

#include "cards/duel/DuelRules.h"

namespace {
CardEffect Effect(int type, int target, int paratype, float para, int speed, const char* id = "e") {
    CardEffect e;
    e.type = type;
    e.target = target;
    e.paratype = paratype;
    e.para = para;
    e.speed = speed;
    e.id = id;
    return e;
}

// The default trigger "5" is met against any opponent, so a test that isn't about triggers can
// leave it out.
Card Make(const char* id, int pow, int atk, const char* job = "1", const char* trigger = "5", std::vector<CardEffect> effects = {}) {
    Card c;
    c.id = id;
    c.pow = pow;
    c.atk = atk;
    c.job = job;
    c.trigger = trigger;
    c.effect = std::move(effects);
    return c;
}

// Plays one round in the order the rules need: both triggers are judged before anything changes,
// the effects join with the player's first, then they are sorted by speed and applied. Both sides
// start at 32 HP.
struct Round {
    Card p, e;
    int32_t playerHp = 32, enemyHp = 32, playerChange = 0, enemyChange = 0;
    std::vector<CardEffect> skill;
    void Play() {
        for (bool player : {true, false}) {
            const Card& mine = player ? p : e;
            if (DuelRules::TriggerMet(mine, player ? e : p)) DuelRules::Join(mine, player, skill);
        }
        // Relies on the sort keeping the joining order among equal speeds; that is what lets the
        // player's effect go first.
        DuelRules::Sort(skill);
        DuelRules::effectStart(skill, p, e, playerHp, enemyHp, playerChange, enemyChange);
    }
};
}  // namespace

TEST(DuelRules, ParaIsTruncatedTowardZeroAndEachParatypeReadsItsSide) {
    // Paratypes are read from the target's side. Effect(1, 2, 3, 3, 1) aims at the opponent, whose
    // other side is the player, so it gives 4 * 3 = 12 and not 3 * 3 = 9. Paratype 5 adds and 6
    // sets the value outright, which is why -0.5 becomes 0, while 5.9 adds 5 and may pass 32.
    struct Case {
        const char* what;
        CardEffect effect;  // played by the player
        int pAtk, pPow, eAtk, ePow, playerHp, enemyHp;
    };
    // Player card: pow 5, atk 4; opponent: pow 6, atk 3.
    const Case cases[] = {
        {"2.7 doubles own attack", Effect(1, 1, 1, 2.7f, 1), 8, 5, 3, 6, 32, 32},
        {"-0.5 counts as 0", Effect(1, 1, 6, -0.5f, 1), 0, 5, 3, 6, 32, 32},
        {"own power times 2", Effect(2, 1, 2, 2, 1), 4, 10, 3, 6, 32, 32},
        {"other's attack onto the other", Effect(1, 2, 3, 3, 1), 4, 5, 12, 6, 32, 32},
        {"other's power onto own attack", Effect(1, 1, 4, 1, 1), 6, 5, 3, 6, 32, 32},
        {"+5 HP above 32", Effect(3, 1, 5, 5.9f, 1), 4, 5, 3, 6, 37, 32},
        {"-3 HP on the other", Effect(3, 2, 5, -3, 1), 4, 5, 3, 6, 32, 29},
        {"HP set to own attack times 2", Effect(3, 1, 1, 2, 1), 4, 5, 3, 6, 8, 32},
        {"an exact -100 changes nothing", Effect(1, 1, 6, -100, 1), 4, 5, 3, 6, 32, 32},
        {"type 4 changes nothing", Effect(4, 1, 6, 9, 1), 4, 5, 3, 6, 32, 32},
        {"paratype 7 changes nothing", Effect(1, 1, 7, 9, 1), 4, 5, 3, 6, 32, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Round r{Make("p", 5, 4, "1", "5", {c.effect}), Make("e", 6, 3)};
        r.Play();
        EXPECT_EQ(r.p.atk, c.pAtk);
        EXPECT_EQ(r.p.pow, c.pPow);
        EXPECT_EQ(r.e.atk, c.eAtk);
        EXPECT_EQ(r.e.pow, c.ePow);
        EXPECT_EQ(r.playerHp, c.playerHp);
        EXPECT_EQ(r.enemyHp, c.enemyHp);
        // The change is the difference from the starting HP even when HP was set and not added to:
        // 8 - 32 = -24.
        EXPECT_EQ(r.playerChange, c.playerHp - 32);
        EXPECT_EQ(r.enemyChange, c.enemyHp - 32);
    }
}

TEST(DuelRules, BothCardsEffectsMergeBySpeedAndEqualSpeedsKeepThePlayersFirst) {
    // The opponent's speed-1 doubling runs before the player's speed-3 "+1": (3×2)+1, not (3+1)×2.
    Round r{Make("p", 5, 4, "1", "5", {Effect(1, 2, 5, 1, 3)}), Make("e", 6, 3, "2", "5", {Effect(1, 1, 1, 2, 1)})};
    r.Play();
    EXPECT_EQ(r.e.atk, 7);
    // Equal speeds: the player's effect first, then the opponent's.
    Round s{Make("p", 5, 4, "1", "5", {Effect(1, 2, 6, 10, 2)}), Make("e", 6, 3, "2", "5", {Effect(1, 1, 5, 1, 2)})};
    s.Play();
    // The player sets the attack to 10, then the opponent adds 1. The other order would end at 10,
    // so 11 proves who went first.
    EXPECT_EQ(s.e.atk, 11);
}

TEST(DuelRules, ATriggerOtherThanFiveNeedsTheOpposingJob) {
    for (const char* job : {"2", "3"}) {
        SCOPED_TRACE(job);
        // The player's trigger is "2", so the effect joins only against an opposing job "2"; the
        // player's own job "1" plays no part.
        Round r{Make("p", 5, 4, "1", "2", {Effect(1, 1, 6, 9, 1)}), Make("e", 6, 3, job)};
        r.Play();
        EXPECT_EQ(r.p.atk, std::string(job) == "2" ? 9 : 4);
    }
}

TEST(DuelRules, OneEffectOnBothCardsHealsEachItsOwnSide) {
    // Target 1 means the side that played the card, so both go from 32 to 36 instead of one side
    // being healed twice.
    const CardEffect heal = Effect(3, 1, 5, 4, 1, "heal");
    Round r{Make("p", 5, 4, "1", "5", {heal}), Make("e", 6, 3, "2", "5", {heal})};
    r.Play();
    EXPECT_EQ(r.playerHp, 36);
    EXPECT_EQ(r.enemyHp, 36);
    // Join gets the card as const and the round works on the entries in skill, so a card can be
    // played again with its effect unchanged.
    EXPECT_EQ(r.p.effect[0].target, 1) << "the cards' own effects keep their table target";
}

TEST(DuelRules, EqualPowersHitBothWays) {
    // Attack is 4 against 3 in all three lines, yet the result follows power alone: the higher
    // attack neither breaks the tie nor saves the weaker card.
    EXPECT_EQ(DuelRules::Compare(Make("p", 5, 4), Make("e", 5, 3)), DuelRules::Hit::both);
    EXPECT_EQ(DuelRules::Compare(Make("p", 6, 4), Make("e", 5, 3)), DuelRules::Hit::player);
    EXPECT_EQ(DuelRules::Compare(Make("p", 4, 4), Make("e", 5, 3)), DuelRules::Hit::enemy);
}
