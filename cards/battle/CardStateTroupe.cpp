/*
 * Turns the list of played cards into one NewBattleCardState per card. Init rolls the round over,
 * and Deal discards the previous states and rebuilds them from the whole list. Deal first lets
 * each stage 3 skill change its neighbours, itself or a shared flag, then applies the flags to
 * every card, and only then computes the practical attack and defence from the finished bonuses
 * and multipliers.
 */
#include "cards/battle/CardStateTroupe.h"

#include "cards/RogueLikeCardSceneManager.h"

CardStateTroupe::CardStateTroupe(RogueLikeCardSceneManager& manager) : ourBattleCard(manager.ourBattleCard), manager_(manager) {}

void CardStateTroupe::Init() {
    doubleatkownCard.reset();
    skill15.clear();
    // The factor earned last round must be taken over before the next line resets it to 1, or it
    // would be lost.
    doubleAtk = doubleAtkNextRound;
    doubleAtkNextRound = 1;
}

void CardStateTroupe::Deal() {
    ourBattleCardStates.clear();
    for (const auto& card : ourBattleCard) ourBattleCardStates[card.get()] = NewBattleCardState{};
    if (doubleatkownCard) {
        auto it = ourBattleCardStates.find(doubleatkownCard.get());
        if (it != ourBattleCardStates.end()) it->second.doubleatkown *= 2;
    }
    const int n = static_cast<int>(ourBattleCard.size());
    auto at = [&](int i) -> NewBattleCardState* {
        if (i < 0 || i >= n) return nullptr;
        return &ourBattleCardStates[ourBattleCard[static_cast<size_t>(i)].get()];
    };
    // The step of the last card: each strength-building card already played gives 1.
    auto lastCardStep = [&] {
        if (!skill15.empty()) manager_.ChangeBuff(NewCardBuff::strengthshorttime, static_cast<int>(skill15.size()), false);
    };
    bool lastStepDone = false;
    bool suck = false;
    for (int i = 0; i < n; ++i) {
        const auto& card = ourBattleCard[static_cast<size_t>(i)];
        auto skill = manager_.SkillOf(card);
        const bool last = i == n - 1;
        if (!skill || skill->stage != 3) continue;
        switch (skill->objects) {
            case 13:
                if (auto* s = at(i - 1)) s->playtime *= 2;
                if (auto* s = at(i + 1)) s->playtime *= 2;
                break;
            case 33:
                if (auto* s = at(i + 1)) s->playtime *= 2;
                break;
            case 15:
                if (last) {
                    lastCardStep();
                    lastStepDone = true;
                    // lastCardStep has already run and this skill is pushed afterwards, so it
                    // isn't counted among the earlier ones. With two entries in skill15 and n = 4,
                    // the buff changes by 2, then by 4.
                    manager_.ChangeBuff(NewCardBuff::strengthshorttime, n, false);
                    skill15.push_back(skill);
                }
                break;
            case 29: {
                auto* self = at(i);
                for (const auto& other : ourBattleCard)
                    if (other->GetConf().atk >= 1) self->addFight += skill->num;
                // The loop counts this card too when its own atk is at least 1, and this takes
                // that share back out. With num 2 and three such cards, this one included,
                // addFight ends at 4.
                self->addFight -= skill->num;
                break;
            }
            case 17:
                suck = true;
                break;
            case 24:
                if (auto* s = at(i - 1)) s->doubledefown *= 2;
                if (auto* s = at(i + 1)) s->doubledefown *= 2;
                break;
            case 34:
                if (auto* s = at(i + 1)) s->doubledefown *= 2;
                break;
            case 30:
                // A later pass in which another card is last skips this, so the factor isn't
                // doubled again for the same card.
                if (last) doubleAtkNextRound *= 2;
                break;
            default:
                break;
        }
    }
    if (n > 0 && !lastStepDone) lastCardStep();
    // Runs after the skill loop so that suck reaches the cards before the one that set it as well
    // as those after.
    for (const auto& card : ourBattleCard) {
        NewBattleCardState& s = ourBattleCardStates[card.get()];
        if (suck) s.suckblood = true;
        if (doubleAtk >= 2) s.doubleatkown *= doubleAtk;
    }
    for (const auto& card : ourBattleCard) {
        NewBattleCardState& s = ourBattleCardStates[card.get()];
        const RogueLikeCardConf& conf = card->GetConf();
        // The multiplier applies to the result of GetHurtNum, not to atk. FightPlayCardHelp
        // computes its hit with the same formula, so the two must change together.
        s.practicalAtk = manager_.GetHurtNum(conf.atk + s.addFight, false) * s.doubleatkown;
        s.practicalDef = manager_.GetArmorNum(conf.def + s.addDef, false) * s.doubledefown;
    }
}
