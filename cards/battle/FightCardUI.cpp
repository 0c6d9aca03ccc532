/*
 * Runs the fight phase as a chain of delayed callbacks, where each step starts an animation, takes
 * its length and schedules the next step after it. FightPlayCard walks the played cards by slot
 * number, with FightPlayCardHelp making the hits of each one. Past the last card, DropOurCard
 * clears the board and the state changes to enemyFight. FightEnemyCard follows the same pattern
 * for the enemy's intent and ends by closing the board and moving the player's cards to the drop
 * list. A hit that reports a kill ends its chain with Win or Lose.
 */
#include "cards/battle/FightCardUI.h"

#include "cards/RogueLikeCardSceneManager.h"
#include "cards/battle/RlcardScreen.h"

namespace {
std::string Slot(int k) { return "playercard_" + std::to_string(k); }
}  // namespace

void FightCardUI::Init() {
    manager_.screen().FightCardUI_Init();
    playerCardNum = 0;
}

void FightCardUI::ShowPlayCard(const std::shared_ptr<RogueLikeCard>& card) {
    // Slots count from 1, so the number is raised before painting. FightPlayCard and DropOurCard
    // both use this count as their upper bound.
    playerCardNum += 1;
    manager_.AddOurBattleCard(card);
    // The slot plays its own landing sound.
    manager_.screen().PaintPlayCard(playerCardNum, *card, nullptr);
}

void FightCardUI::RefreshPlayCard(const std::shared_ptr<RogueLikeCard>& card) {
    const int k = manager_.GetNewBattleCardIndex(card);
    // Indexes start at 1 here, and 0 leaves nothing to repaint.
    if (k == 0) return;
    manager_.screen().PaintPlayCard(k, *card, manager_.GetCardState(card));
}

void FightCardUI::ShowEnemyCard() {
    if (!manager_.rLcardenemyskillconf) return;
    manager_.screen().PaintEnemyCard(*manager_.rLcardenemyskillconf);
}

void FightCardUI::FightPlayCard(int num) {
    RogueLikeCardSceneManager& m = manager_;
    // num is a slot number starting at 1, so passing the last card ends the player's part. Both
    // counts are checked because the list is indexed with num - 1 below.
    if (num > playerCardNum || num > static_cast<int>(m.ourBattleCard.size())) {
        m.After(0.2f, [&m] {
            const float t = m.board().DropOurCard(1);
            m.After(t, [&m] { m.SetState(NewCardState::enemyFight); });
        });
        return;
    }
    m.screen().MoveToOutfight(num);
    std::shared_ptr<RogueLikeCard> card = m.ourBattleCard[static_cast<size_t>(num - 1)];
    auto skill = m.SkillOf(card);
    const RogueLikeCardConf& conf = card->GetConf();
    float w = 0;
    // A stage 3 card with neither attack nor defence skips the fight clip, so w stays 0.
    if (!(skill && skill->stage == 3 && conf.atk == 0 && conf.def == 0))
        w = m.screen().BoardTrigger(Slot(num), "fight", Slot(num) + "b");
    // The callback runs after this method has returned, so it holds its own shared pointer to the
    // card and a copy of num.
    m.After(w, [&m, card, num] {
        auto skill = m.SkillOf(card);
        if (skill) m.CalculatePlayerSkill(2, skill, card);
        const float h = m.board().FightPlayCardHelp(card, 0);
        if (m.gameOver) return;
        m.After(h, [&m, card, num] {
            NewBattleCardState* s = m.GetCardState(card);
            const NewBattleCardState plain;
            if (!s) s = const_cast<NewBattleCardState*>(&plain);
            m.AddplayerArmor(m.GetArmorNum(card->GetConf().def + s->addDef, false) * s->doubledefown);
            float wait;
            if (RogueLikeCardSceneManager::Exhausts(m.SkillOf(card)))
                wait = m.screen().BoardTrigger(Slot(num), "remove", "playercard_1e");
            else
                wait = m.screen().BoardTrigger(Slot(num), "down", Slot(num) + "c");
            m.After(wait, [&m, card, num] {
                NewBattleCardState* st = m.GetCardState(card);
                // Each replay uses up one playtime. A card with playtime 2 drops to 1 and runs
                // through the same slot again; on the second pass the test fails and the chain
                // moves to num + 1.
                if (st && st->playtime >= 2) {
                    st->playtime -= 1;
                    m.board().FightPlayCard(num);
                } else {
                    m.board().FightPlayCard(num + 1);
                }
            });
        });
    });
}

float FightCardUI::FightPlayCardHelp(const std::shared_ptr<RogueLikeCard>& card, int i) {
    RogueLikeCardSceneManager& m = manager_;
    auto skill = m.SkillOf(card);
    // A card without its skill row makes no hit.
    const int times = skill ? skill->times : 0;
    // This also protects the reads of skill further down: without a skill times is 0, so the
    // method returns here for any i from 0 up.
    if (i >= times) return 0.01f;
    const NewBattleCardState plain;
    const NewBattleCardState* s = m.GetCardState(card);
    if (!s) s = &plain;
    const int hurt = m.GetHurtNum(card->GetConf().atk + s->addFight, false) * s->doubleatkown;
    float t = 0.01f;
    if (hurt > 0) {
        // The overlay plays the strike sound while the battle is still open.
        t = m.screen().AttackPlayerUI_Init();
        if (m.enemyArmor < hurt) m.screen().EnemyBGUI_SJ();
        // Heals half the computed hit, rounded down but at least 1: a hit of 7 gives 3, and a hit
        // of 1 gives 1.
        if (s->suckblood) m.PlayerAddHp(std::max(1, static_cast<int>(hurt * 0.5)));
    } else if (skill->stage == 2) {
        if (skill->target == 1) t = m.screen().AttackbuffUI_Init(false);
        else if (skill->target == 2) t = m.screen().AttackbuffUI_Init(true);
    }
    const bool penetrate = skill->alg == 8;
    m.After(t, [&m, card, i, hurt, penetrate] {
        // The next hit is scheduled only if this one doesn't end the battle, so no further hits
        // follow Win.
        if (m.enemyGetHurt(hurt, penetrate, true)) {
            m.Win();
            return;
        }
        m.board().FightPlayCardHelp(card, i + 1);
    });
    // The caller waits this long before the card's armor is added. With t = 0.3 and times = 2 that
    // is 1.6, which leaves 0.5 per hit on top of the delays. The recursive call ignores the value.
    return (t + 0.5f) * static_cast<float>(times);
}

float FightCardUI::DropOurCard(int num) {
    RogueLikeCardSceneManager& m = manager_;
    if (num > playerCardNum || num > static_cast<int>(m.ourBattleCard.size())) return 0.01f;
    std::shared_ptr<RogueLikeCard> card = m.ourBattleCard[static_cast<size_t>(num - 1)];
    // An exhausting card isn't moved to the drop list here; the walk goes straight on to the next
    // slot in the same call.
    if (RogueLikeCardSceneManager::Exhausts(m.SkillOf(card))) {
        DropOurCard(num + 1);
        return 0;
    }
    const float d = m.screen().BoardTrigger(Slot(num), "drop", Slot(num) + "d");
    // The next card starts after 0.1 without waiting for this one's drop clip, so the clips can
    // overlap. Hiding the slot waits for the full clip length d.
    m.After(0.1f, [&m, card, num] {
        m.MovePlayerCardToDropList(card, false);
        m.board().DropOurCard(num + 1);
    });
    m.After(d, [&m, num] { m.screen().HideBoardSlot(num); });
    return 0.1f * static_cast<float>(playerCardNum);
}

void FightCardUI::FightEnemyCard(int, bool canNotShow) {
    RogueLikeCardSceneManager& m = manager_;
    // Shared ending for the enemy's action, reached both when there is nothing to show and after
    // the last clip. It is copied into each nested callback because this method has returned by
    // then.
    auto toHand = [&m] {
        m.screen().FightCardUI_Close();
        m.After(0.01f, [&m] { m.MoveAllPlayerCardToDropList(); });
    };
    if (canNotShow || !m.rLcardenemyskillconf) {
        toHand();
        return;
    }
    const float g = m.screen().EnemyBGUI_GJ();
    m.After(g * 0.5f, [&m, toHand] {
        // The intent is read again because it may have changed during the delay. From here the
        // callbacks carry this copy, while FightEnemyCardHelp reads the manager's current one.
        EnemySkillRef intent = m.rLcardenemyskillconf;
        if (!intent) return toHand();
        m.screen().ClearEnemyCard(1);
        m.board().ShowEnemyCard();
        m.CalculateEnemySkill(1, intent);
        const float laid = m.screen().BoardTrigger("enemycard_1", "laid", "enemycard_1");
        m.After(laid + 0.2f, [&m, intent, toHand] {
            const float f = m.screen().BoardTrigger("enemycard_1", "fight", "enemycard_1b");
            m.After(f, [&m, intent, toHand] {
                m.CalculateEnemySkill(2, intent);
                const float h = m.board().FightEnemyCardHelp(0);
                if (m.gameOver) return;
                m.After(h, [&m, intent, toHand] {
                    m.AddenemyArmor(m.GetArmorNum(m.SkillNumber(*intent, "defense", intent->defense), true));
                    // With cdstate 3 or 4 the card plays the remove clip in place of down, and the
                    // drop clip is skipped, so drop is 0 and toHand runs at once.
                    const bool once = intent->cdstate == 3 || intent->cdstate == 4;
                    const float down = once ? m.screen().BoardTrigger("enemycard_1", "remove", "enemycard_1e")
                                            : m.screen().BoardTrigger("enemycard_1", "down", "enemycard_1c");
                    m.After(down + 0.2f, [&m, once, toHand] {
                        const float drop = once ? 0.0f : m.screen().BoardTrigger("enemycard_1", "drop", "enemycard_1d");
                        if (drop <= 0) return toHand();
                        m.After(drop, toHand);
                    });
                });
            });
        });
    });
}

float FightCardUI::FightEnemyCardHelp(int i) {
    RogueLikeCardSceneManager& m = manager_;
    EnemySkillRef intent = m.rLcardenemyskillconf;
    if (!intent || i >= intent->times) return 0.01f;
    // Worked out anew for each hit, so a change between two hits that affects the number shows in
    // the later one.
    const int hurt = m.GetHurtNum(m.SkillNumber(*intent, "attacknum", intent->attacknum), true);
    float t = 0.01f;
    if (hurt > 0) {
        t = m.screen().AttackEnemyUI_Init(1);
    } else if (intent->stage == 2) {
        // The flags are the reverse of those in FightPlayCardHelp, since target is read from the
        // side that acts: 1 passes true here and false there.
        if (intent->target == 1) t = m.screen().AttackbuffUI_Init(true);
        else if (intent->target == 2) t = m.screen().AttackbuffUI_Init(false);
    }
    m.After(t, [&m, i, hurt] {
        if (m.playerGetHurt(hurt, false, true)) {
            m.Lose();
            return;
        }
        m.board().FightEnemyCardHelp(i + 1);
    });
    return (t + 0.5f) * static_cast<float>(intent->times);
}
