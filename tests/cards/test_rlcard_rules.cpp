// The card-run battle's arithmetic and effects on a bare manager: damage, armour, healing, skills,
// intents with their cooldowns, statuses and secret weapons.
#include <algorithm>

#include "engine/core/Log.h"
#include "shell/util/MathUtil.h"
#include "tests/cards/RlcardFixture.h"

namespace {
using B = NewCardBuff;
// One status change in a case table; the side it goes to is given separately, so a table can be
// replayed with the sides swapped.
struct BuffSet {
    B buff;
    int amount;
};
// Changes go through ChangeBuff in the order listed, so its filters apply and the statuses take
// their slots in that order.
void Give(RogueLikeCardSceneManager& m, const std::vector<BuffSet>& buffs, bool enemy) {
    for (const BuffSet& b : buffs) m.ChangeBuff(b.buff, b.amount, enemy);
}
// Builds a skill row without the table. In the tests here target 1 acts on the player and target 2
// on the enemy, and stage must match the step passed to CalculatePlayerSkill. nextskill is left
// alone, so a chain has to be linked by hand.
std::shared_ptr<RLcardskillconf> PlayerSkill(int target, int stage, int objects, int alg, int num, int times = 1) {
    auto s = std::make_shared<RLcardskillconf>();
    s->id = "t";
    s->target = target;
    s->stage = stage;
    s->objects = objects;
    s->alg = alg;
    s->num = num;
    s->times = times;
    return s;
}
// Sets just what choosing an intent needs. The row has no effect of its own, so it suits
// GetEnemySkill and GetTalk.
EnemySkillRef EnemySkill(const std::string& id, int cd, int cdstate) {
    auto s = std::make_shared<RLcardenemyskillconf>();
    s->id = id;
    s->cd = cd;
    s->cdstate = cdstate;
    return s;
}
}  // namespace

TEST_F(RlcardTest, HitDamageAndArmourCountTheStatusesInTheirOrder) {
    struct Case {
        const char* name;
        int base;
        std::vector<BuffSet> player, enemy;  // the player attacks
        int hurt;
    };
    // 0.7f lies a little below 0.7. In double, 20 times it is 13.9999998 and cuts to 13; in float
    // the product rounds to 14 first. Widening the type would therefore lower some hits by one. In
    // the first row, 10 + 2 strength gives 12, times 0.7f is 8.4, cut to 8. Vulnerability 1 and 2
    // both turn 7 into 10, so its amount does not scale the hit.
    const std::vector<Case> cases = {
        {"strength then weakness in float: 12 x 0.7f", 10, {{B::strengthlongtime, 2}, {B::weakness, 1}}, {}, 8},
        {"20 x 0.7f is 14 (double would give 13)", 20, {{B::weakness, 1}}, {}, 14},
        {"10 x 0.7f is 7 (double would give 6)", 10, {{B::weakness, 1}}, {}, 7},
        {"weakness before vulnerability", 10, {{B::weakness, 1}}, {{B::vulnerability, 1}}, 10},
        {"vulnerable defender", 7, {}, {{B::vulnerability, 2}}, 10},
        {"strength below 0 stops at 0", 3, {{B::strengthshorttime, -5}}, {}, 0},
        {"hurt1 last", 3, {{B::strengthshorttime, -5}, {B::hurt1, 1}}, {}, 1},
        {"a base of 0 is 0 whatever", 0, {{B::hurt1, 1}, {B::strengthlongtime, 4}}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RogueLikeCardSceneManager& m = Bare();
        Give(m, c.player, false);
        Give(m, c.enemy, true);
        // The flag names the attacker: false is the player, whose strength and weakness count,
        // against the vulnerability of the enemy.
        EXPECT_EQ(m.GetHurtNum(c.base, false), c.hurt);
        // The same rules for the enemy's hits, the sides swapped.
        RogueLikeCardSceneManager& e = Bare();
        Give(e, c.player, true);
        Give(e, c.enemy, false);
        EXPECT_EQ(e.GetHurtNum(c.base, true), c.hurt);
    }
    RogueLikeCardSceneManager& m = Bare();
    // 5 - 9 is clamped to 0, then the lasting 2 is added, giving 2. Summing first would give -2
    // and end at 0.
    Give(m, {{B::agilityshorttime, -9}, {B::agilitylongtime, 2}}, false);
    EXPECT_EQ(m.GetArmorNum(5, false), 2) << "short agility clamps at 0 before the long one";
    m.ChangeBuff(B::def1, 1, false);
    // def1 fixes the gain at 1 whatever agility gives, but a base of 0 is settled earlier and
    // stays 0.
    EXPECT_EQ(m.GetArmorNum(5, false), 1);
    EXPECT_EQ(m.GetArmorNum(0, false), 0);
}

TEST_F(RlcardTest, HitsGoThroughArmourPiercingStiffnessThornsAndTheHealCap) {
    {
        RogueLikeCardSceneManager& m = Bare();
        m.enemyArmor = 3;
        // The second argument makes the hit piercing, the third marks it as a normal hit and not a
        // skill's damage. Armour 3 takes 3 of the 5 and the other 2 come off the HP.
        m.enemyGetHurt(5, false, true);
        Frames(2);
        EXPECT_EQ(m.enemyArmor, 0);
        EXPECT_EQ(m.curenemyHp, 98);
        // The enemy's armour is shown through PlayerShieldUI and the player's through
        // EnemyShieldUI, as the last block checks. The names run opposite to the sides.
        EXPECT_EQ(screen->ArgsOf("PlayerShieldUI::ChangeNum"), std::vector<std::string>{"-3"});
        EXPECT_EQ(screen->ArgsOf("LifesliderUI::EnemyHpChange"), std::vector<std::string>{"-2"});
    }
    // The blocks share one recording screen, so old calls are dropped before the next block counts
    // its own.
    screen->calls.clear();
    {
        RogueLikeCardSceneManager& m = Bare();
        m.enemyArmor = 8;
        m.enemyGetHurt(5, false, true);
        Frames(2);
        EXPECT_EQ(m.enemyArmor, 3);
        EXPECT_EQ(m.curenemyHp, 100);
        EXPECT_EQ(screen->ArgsOf("PlayerShieldUI::ChangeNum"), std::vector<std::string>{"-5"});
        // A hit fully taken by armour still reports an HP change, of 0.
        EXPECT_EQ(screen->ArgsOf("LifesliderUI::EnemyHpChange"), std::vector<std::string>{"0"});
    }
    {
        RogueLikeCardSceneManager& m = Bare();
        m.enemyArmor = 10;
        m.enemyGetHurt(6, true, true);
        EXPECT_EQ(m.enemyArmor, 10) << "a piercing hit leaves the armour";
        EXPECT_EQ(m.curenemyHp, 94);
    }
    {
        RogueLikeCardSceneManager& m = Bare();
        // Stiffness sits on the attacker, here the enemy, and cuts its hit of 9 down to 1.
        m.ChangeBuff(B::stiffness, 1, true);
        m.playerGetHurt(9, false, true);
        EXPECT_EQ(m.curourHp, 69) << "a stiff attacker's hit is 1";
        m.playerGetHurt(0, false, true);
        EXPECT_EQ(m.curourHp, 69) << "and a hit of 0 stays 0";
    }
    {
        // Thorns answer first, through the attacker's armour; a skill's damage sets off none.
        RogueLikeCardSceneManager& m = Bare();
        m.ChangeBuff(B::thorns, 3, false);
        screen->calls.clear();
        // The enemy loses 3 to the thorns and the player still takes the full 5: answering a hit
        // does not reduce it.
        m.playerGetHurt(5, false, true);
        EXPECT_EQ(m.curenemyHp, 97);
        EXPECT_EQ(m.curourHp, 65);
        // The same hit with the last flag off costs the player HP but leaves the enemy at 97.
        m.playerGetHurt(5, false, false);
        EXPECT_EQ(m.curenemyHp, 97);
        // Venom poisons only on a normal hit.
        m.ChangeBuff(B::veneniferous, 2, true);
        m.playerGetHurt(1, false, false);
        EXPECT_EQ(m.Buff(B::poisoning, false), 0);
        m.playerGetHurt(1, false, true);
        // The poison comes from the amount of the status, 2, and not from the damage done, 1.
        EXPECT_EQ(m.Buff(B::poisoning, false), 2);
    }
    {
        RogueLikeCardSceneManager& m = Bare();
        m.curourHp = 65;
        screen->calls.clear();
        m.PlayerAddHp(10);
        EXPECT_EQ(m.curourHp, 70);
        // The display gets the HP really gained: 65 + 10 stops at 70, so it shows 5 and not 10.
        EXPECT_EQ(screen->ArgsOf("LifesliderUI::PlayerHpChange"), std::vector<std::string>{"5"});
        m.ourArmor = 3;
        // Taking 4 from an armour of 3 stops at 0, and the display gets the 3 really lost.
        m.AddplayerArmor(-4);
        EXPECT_EQ(m.ourArmor, 0);
        EXPECT_EQ(screen->ArgsOf("EnemyShieldUI::ChangeNum"), std::vector<std::string>{"-3"});
    }
}

TEST_F(RlcardTest, ArmourExpiresUnlessAParryStatusHoldsIt) {
    RogueLikeCardSceneManager& m = Bare();
    // The amount is the number of expiries it holds off: 2 keeps the 6 armour through two calls
    // and the third clears it.
    m.ChangeBuff(B::shorttimedontlossparry, 2, false);
    m.ourArmor = 6;
    m.ArmorExpire(false);
    m.ArmorExpire(false);
    EXPECT_EQ(m.ourArmor, 6);
    m.ArmorExpire(false);
    EXPECT_EQ(m.ourArmor, 0) << "kept twice, lost at the third";
    m.ChangeBuff(B::dontlossparry, 1, true);
    m.enemyArmor = 4;
    // Unlike the short status, dontlossparry is not used up: an amount of 1 outlasts three
    // expiries.
    for (int i = 0; i < 3; ++i) m.ArmorExpire(true);
    EXPECT_EQ(m.enemyArmor, 4);
}

TEST_F(RlcardTest, PlayerSkillsRunTheirChainFromItsLastRow) {
    RogueLikeCardSceneManager& m = Bare();
    auto head = PlayerSkill(2, 1, 2, 1, 1);   // weakness
    // Linked behind the weakness row, yet applied before it: the chain is worked from its tail,
    // and the refresh calls below show that order.
    head->nextskill = PlayerSkill(2, 1, 3, 1, 2);  // vulnerability
    m.CalculatePlayerSkill(1, head, nullptr);
    EXPECT_EQ(screen->ArgsOf("CardBuffUI::Refresh"), (std::vector<std::string>{"vulnerability enemy", "weakness enemy"}));
    // The step must equal the stage of the row; otherwise the statuses stay as they were.
    m.CalculatePlayerSkill(2, head, nullptr);
    EXPECT_EQ(m.Buff(B::weakness, true), 1) << "a stage-1 chain does nothing at step 2";

    // Multiplying strength; gains by cards played.
    m.ChangeBuff(B::strengthlongtime, 2, false);
    // With alg 2 the amount is a factor: 2 strength times 3 gives 6, where adding would give 5.
    m.CalculatePlayerSkill(1, PlayerSkill(1, 1, 6, 2, 3), nullptr);
    EXPECT_EQ(m.Buff(B::strengthlongtime, false), 6);
    m.ourBattleCard = {std::make_shared<RogueLikeCard>("monster_001", false), std::make_shared<RogueLikeCard>("monster_002", false)};
    // With alg 3 the gain follows the number of cards laid, two here, even though num is 0.
    m.CalculatePlayerSkill(1, PlayerSkill(1, 1, 15, 3, 0), nullptr);
    EXPECT_EQ(m.Buff(B::strengthshorttime, false), 2);
    // Self-damage to exactly 0 does not end the battle there.
    m.curourHp = 4;
    // 4 HP less 4 leaves 0, the edge case: the skill itself must not call the result.
    m.CalculatePlayerSkill(1, PlayerSkill(1, 1, 9, 1, 4), nullptr);
    EXPECT_FALSE(m.gameOver);
    EXPECT_EQ(m.curourHp, 0);
}

TEST_F(RlcardTest, CanCardBeShowOutTable) {
    // monster_001 costs 1 with def 2; monster_002 costs 1 with def 0.
    struct Case {
        const char* name;
        const char* card;
        int energy;
        std::vector<BuffSet> buffs;
        bool onePlayed;
        bool ok;
    };
    // Under allcardcost0 a card of cost 1 is still refused at 0 energy: the status waives the
    // payment, not the check on the printed cost. cannotparry looks at the card's def, so it stops
    // monster_001 and lets monster_002 through.
    const std::vector<Case> cases = {
        {"enough energy", "monster_001", 1, {}, false, true},
        {"too little energy", "monster_001", 0, {}, false, false},
        {"too little energy under allcardcost0", "monster_001", 0, {{B::allcardcost0, 1}}, false, false},
        {"cannotshowcard", "monster_002", 3, {{B::cannotshowcard, 1}}, false, false},
        {"cannotparry and armour", "monster_001", 3, {{B::cannotparry, 1}}, false, false},
        {"cannotparry, no armour", "monster_002", 3, {{B::cannotparry, 1}}, false, true},
        {"onlyonecardcanshow, first", "monster_002", 3, {{B::onlyonecardcanshow, 1}}, false, true},
        {"onlyonecardcanshow, second", "monster_002", 3, {{B::onlyonecardcanshow, 1}}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RogueLikeCardSceneManager& m = Bare();
        m.remainPower = c.energy;
        Give(m, c.buffs, false);
        // onlyonecardcanshow goes by the cards already laid in ourBattleCard, so one card put
        // there stands for an earlier play.
        if (c.onePlayed) m.ourBattleCard.push_back(std::make_shared<RogueLikeCard>("monster_003", false));
        EXPECT_EQ(m.CanCardBeShowOut(std::make_shared<RogueLikeCard>(c.card, false)), c.ok);
    }
}

TEST_F(RlcardTest, CooldownRhythmsByCdstate) {
    struct Case {
        const char* name;
        // A skill with cdstate 0 starts ready and comes back after cd rounds. States 1 to 3 wait
        // out cd first, 3 then playing once. State 4 plays once too, here at once because its cd
        // is 0.
        int cd, cdstate;
        std::vector<int> rounds;  // the rounds (1..9) in which the skill is the intent
    };
    // Each case: the skill under test beside a filler that is always pickable; forced draws pick
    // the skill under test whenever it is in the list (index 1 after the filler).
    const std::vector<Case> cases = {
        {"cd 2 cdstate 0 played every other round", 2, 0, {1, 3, 5, 7, 9}},
        {"cd 1 cdstate 0 every round", 1, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"cd 3 cdstate 1 first in round 3", 3, 1, {3, 6, 9}},
        {"cd 3 cdstate 2 forced in round 3, 6, 9", 3, 2, {3, 6, 9}},
        {"cd 3 cdstate 3 once, in round 3", 3, 3, {3}},
        {"cd 0 cdstate 4 once", 0, 4, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RogueLikeCardSceneManager& m = Bare();
        EnemySkillRef filler = EnemySkill("filler", 0, 0), skill = EnemySkill("skill", c.cd, c.cdstate);
        m.enemySkillPool = {filler, skill};
        for (const auto& s : m.enemySkillPool) {
            // Mirrors the start of a battle: a skill with both cd and cdstate set begins on
            // cooldown at cd - 1, the rest begin in the list. For cd 3 that is 2, which falls to 1
            // in round 1 and 0 in round 2, so round 3 can pick it.
            if (s->cd != 0 && s->cdstate != 0) m.enemyskillCD.emplace(m.CdKey(s), s->cd - 1);
            else m.enemyskillList.push_back(s);
        }
        std::vector<int> got;
        for (int round = 1; round <= 9; ++round) {
            const bool listed = std::find(m.enemyskillList.begin(), m.enemyskillList.end(), skill) != m.enemyskillList.end();
            // Pick the last entry of the list as it will stand after the cooldown step.
            int size = static_cast<int>(m.enemyskillList.size());
            // An entry already at 0 comes back to the list during the coming call, so it is
            // counted in beforehand.
            for (const auto& [k, left] : m.enemyskillCD) size += left <= 0;
            (void)listed;
            // With two entries the forced draw is 19999, with one it is 9999. The results rest on
            // this highest draw landing on the last entry, which is the skill under test when it
            // is listed.
            MathUtil::ForceDraws({static_cast<double>(10000 * size - 1)});
            EnemySkillRef intent = m.GetEnemySkill();
            while (MathUtil::ForcedDrawsLeft()) MathUtil::GetIntRandom(0, 1 << 30, true);  // a forced intent drew nothing
            // The rows are compared by pointer, so the filler cannot be mistaken for the skill.
            if (intent == skill) got.push_back(round);
        }
        EXPECT_EQ(got, c.rounds);
    }
}

TEST_F(RlcardTest, TwoRowsOfOneIdKeepTheirOwnCooldowns) {
    RogueLikeCardSceneManager& m = Bare();
    // Both rows carry the same id, so a cooldown stored under the id alone would lock b as soon as
    // a is played.
    EnemySkillRef a = EnemySkill("same", 2, 0), b = EnemySkill("same", 2, 0);
    m.enemySkillPool = {a, b};
    m.enemyskillList = {a, b};
    MathUtil::ForceDraws({0});
    EXPECT_EQ(m.GetEnemySkill(), a);
    // Draw 0 takes the first entry of the list, and with a on cooldown that is b.
    MathUtil::ForceDraws({0});
    EXPECT_EQ(m.GetEnemySkill(), b) << "a on cooldown, b still pickable";
}

TEST_F(RlcardTest, NoPickableSkillGivesNoIntentAndOneError) {
    RogueLikeCardSceneManager& m = Bare();
    // cd 0 makes it ready at once and cdstate 4 lets it be used once, so the pool is empty from
    // the second call on.
    EnemySkillRef once = EnemySkill("once", 0, 4);
    m.enemySkillPool = {once};
    m.enemyskillList = {once};
    EXPECT_EQ(m.GetEnemySkill(), once);
    eng::LogCapture log;
    EXPECT_EQ(m.GetEnemySkill(), nullptr);
    // Asked twice without an intent, to show that the second call returns null without another log
    // line.
    EXPECT_EQ(m.GetEnemySkill(), nullptr);
    const std::string& t = log.text();
    const std::string line = "has no skill it can play this round";
    EXPECT_NE(t.find(line), std::string::npos);
    EXPECT_EQ(t.find(line), t.rfind(line)) << "one error per battle";
}

TEST_F(RlcardTest, EnemyLinesAtTheirThresholds) {
    struct Case {
        const char* enemy;
        std::string type;
        int hp;  // of 100
        std::string intent;
        int cd;
        const char* line;
    };
    // The first two rows mark the border: at 20 of 100 enemy_3 speaks its first line, at 19 the
    // other. For enemy_4 at 90 HP, an intent with cd 3 replaces the line that cd 0 gives. enemy_1
    // stays silent even at 10 HP with cd 3.
    const std::vector<Case> cases = {
        {"enemy_3", "2", 20, "x", 0, "可笑的冒险者…面对一个和你同样渺小的人…胜利又有什么意义呢？"},
        {"enemy_3", "2", 19, "x", 0, "你就这么想要快点结束战斗吗…"},
        {"enemy_3", "2", 50, "x", 0, ""},
        {"enemy_61", "3", 90, "x", 0, "触摸虚影的感觉如何？"},
        {"enemy_61", "3", 30, "x", 0, "有趣的冒险者…看样子那些蠢笨的信徒说的没错…"},
        {"enemy_61", "3", 10, "enemyskill_81", 0, "我们重新再来一次…你觉得怎么样？"},
        {"enemy_4", "3", 90, "x", 0, "哦？新来的冒险者吗…有趣有趣~"},
        {"enemy_4", "3", 10, "x", 0, "不…时机尚未成熟…主人还没有真正降临，希望主人不要怪罪下来…"},
        {"enemy_4", "3", 90, "x", 3, "哈哈哈！这是主人给我的力量…湮灭吧，愚蠢的冒险者…"},
        {"enemy_1", "1", 10, "x", 3, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.enemy) + " " + std::to_string(c.hp));
        // A new manager for each row, because a line that has been spent is not spoken again.
        RogueLikeCardSceneManager& m = Bare(70, 100);
        m.roguelikecardbattleconf.id = c.enemy;
        m.roguelikecardbattleconf.type = c.type;
        m.curenemyHp = c.hp;
        m.rLcardenemyskillconf = EnemySkill(c.intent, c.cd, 0);
        EXPECT_EQ(m.GetTalk(), c.line);
    }
    // The first-wound line is spent even when a later rule replaced it.
    RogueLikeCardSceneManager& m = Bare(70, 100);
    m.roguelikecardbattleconf.id = "enemy_4";
    m.roguelikecardbattleconf.type = "3";
    m.curenemyHp = 90;
    m.rLcardenemyskillconf = EnemySkill("x", 3, 0);
    // The result is dropped on purpose. This call speaks the line for the cd 3 intent, but also
    // spends the first-wound line.
    m.GetTalk();
    m.rLcardenemyskillconf = EnemySkill("x", 0, 0);
    // On a new manager this same state, 90 HP and cd 0, gives the first-wound line, as the table
    // shows.
    EXPECT_EQ(m.GetTalk(), "");
}

TEST_F(RlcardTest, StatusChangesPassTheNobadbuffFilterBothWaysAndReuseFreedSlots) {
    RogueLikeCardSceneManager& m = Bare();
    m.ChangeBuff(B::weakness, 2, true);
    // Given after the weakness, which it would otherwise have blocked.
    m.ChangeBuff(B::nobadbuff, 1, true);
    eng::LogCapture log;
    m.ChangeBuff(B::weakness, 1, true);
    m.ChangeBuff(B::weakness, -2, true);
    EXPECT_EQ(m.Buff(B::weakness, true), 2) << "nobadbuff blocks gains and losses";
    m.RemoveAllBadBuff();
    // Clearing the bad statuses goes through the same filter, so nobadbuff protects them from
    // removal too.
    EXPECT_EQ(m.Buff(B::weakness, true), 2);
    m.ChangeBuff(B::thorns, 1, true);
    EXPECT_EQ(m.Buff(B::thorns, true), 1) << "a good status passes";

    // A status that lapses leaves its slot to the next new one.
    RogueLikeCardSceneManager& p = Bare();
    p.ChangeBuff(B::thorns, 1, false);
    p.ChangeBuff(B::weakness, 1, false);
    p.ChangeBuff(B::agilitylongtime, 1, false);
    // Thorns, weakness and agility hold slots 1 to 3. Weakness falls to 0 and frees the second,
    // which poisoning then takes; appending it would put it after agilitylongtime.
    p.ChangeBuff(B::weakness, -1, false);
    p.ChangeBuff(B::poisoning, 3, false);
    std::vector<std::string> order;
    for (const auto& [k, v] : p.ourBuff) order.push_back(k);
    EXPECT_EQ(order, (std::vector<std::string>{"thorns", "poisoning", "agilitylongtime"}));
}

TEST_F(RlcardTest, EndOfTurnPassTicksClearsAndActsReadingAmountsAfresh) {
    RogueLikeCardSceneManager& m = Bare();
    m.gameOver = true;  // the hand-over to the enemy's turn does nothing
    // The place of strengthshorttimenextround in this list matters: it comes after
    // strengthshorttime, so the 2 it grants arrive once the old 3 have been cleared.
    Give(m,
         {{B::weakness, 2}, {B::strengthshorttime, 3}, {B::strengthlongtime, 3}, {B::parryeveryeound, 5}, {B::strengtheveryround, 1},
          {B::strengthshorttimenextround, 2}},
         false);
    // The first argument picks the pass: 0 is the end of the turn, 1 its start. The flag is the
    // side, false for the player.
    m.DealWithBuff(0, false);
    // The pass waits between statuses, so its results are read after some frames and not right
    // after the call.
    Frames(20);
    EXPECT_EQ(m.Buff(B::weakness, false), 1);
    EXPECT_EQ(m.Buff(B::strengthshorttime, false), 2) << "cleared, then the next-round strength came after it";
    // 3 plus the 1 that strengtheveryround adds.
    EXPECT_EQ(m.Buff(B::strengthlongtime, false), 4);
    EXPECT_EQ(m.ourArmor, 5);
    EXPECT_EQ(m.Buff(B::strengthshorttimenextround, false), 0);

    // Poison strikes at the start of the turn and falls at its end.
    RogueLikeCardSceneManager& p = Bare(5);
    p.ChangeBuff(B::poisoning, 4, false);
    p.DealWithBuff(1, false);
    // The flag is up as soon as the call returns, while the HP is read after some frames.
    EXPECT_TRUE(p.playPoisoning);
    Frames(5);
    // 5 HP less 4 poison leaves 1, and the poison stays at 4 because this pass does not lower it.
    EXPECT_EQ(p.curourHp, 1);
    EXPECT_EQ(p.Buff(B::poisoning, false), 4);
    RogueLikeCardSceneManager& q = Bare(5);
    // Poison equal to the HP brings it to exactly 0, which must count as a loss.
    q.ChangeBuff(B::poisoning, 5, false);
    q.DealWithBuff(1, false);
    Frames(5);
    EXPECT_TRUE(q.gameOver);
    EXPECT_EQ(q.newCardState, NewCardState::endgame);
    Frames(5);
    // The extra frames would let a second loss panel show, so a count of 1 also proves that the
    // end is not run twice.
    EXPECT_EQ(screen->Count("CardLoseUI::Lose"), 1u);
}

TEST_F(RlcardTest, AnEmptyPassHandsOverAtOnce) {
    RogueLikeCardSceneManager& m = Bare();
    m.DealWithBuff(0, false);
    // Checked before a frame has run, to show that the hand-over does not open the status panel
    // inside the call.
    EXPECT_EQ(screen->Count("StatusBUI::Init"), 0u);
    Frames(2);
    EXPECT_EQ(screen->Count("StatusBUI::Init"), 1u) << "only the enemy turn's own 0.01 s";
}

TEST_F(RlcardTest, APassOfThreeKeptStatusesWaitsForEach) {
    RogueLikeCardSceneManager& k = Bare();
    Give(k, {{B::thorns, 1}, {B::strengthlongtime, 1}, {B::agilitylongtime, 1}}, false);
    // Handing out the statuses was recorded as well; the count must start at the pass.
    screen->calls.clear();
    k.DealWithBuff(0, false);
    // At 60 frames a second a 0.01 s wait is shorter than a frame and still takes a whole one.
    // Three statuses thus use up three frames, and the enemy's turn opens its panel in the next
    // two.
    Frames(3);
    EXPECT_EQ(screen->Count("StatusBUI::Init"), 0u) << "three kept statuses wait 0.01 s each";
    Frames(2);
    EXPECT_EQ(screen->Count("StatusBUI::Init"), 1u);
}

TEST_F(RlcardTest, SecretWeaponsAtTheirSteps) {
    {
        // 7 of 70 is not below a tenth in float; 6 of 70 heals to 35.
        RogueLikeCardSceneManager& m = Bare(70);
        run->AddSecretWeapon("secretweapon_15");
        // The counter is the weapon's charge: 1 means it can still save the player, 0 that it is
        // spent.
        run->GetWeaponById("secretweapon_15")->num = 1;
        m.curourHp = 7;
        m.CalculatePlayerSecretWeapon(2);
        EXPECT_EQ(m.curourHp, 7);
        m.curourHp = 6;
        m.CalculatePlayerSecretWeapon(2);
        // 35 is half of the 70 maximum: the HP is set to it, not increased by it.
        EXPECT_EQ(m.curourHp, 35);
        EXPECT_EQ(run->GetWeaponById("secretweapon_15")->num, 0);
        m.curourHp = 6;
        m.CalculatePlayerSecretWeapon(2);
        EXPECT_EQ(m.curourHp, 6) << "once per run";
    }
    // The run is shared by the blocks, so the weapons of one must go before the next adds its own.
    run->SecretWeaponList.clear();
    {
        RogueLikeCardSceneManager& m = Bare();
        run->AddSecretWeapon("secretweapon_5");
        std::vector<int> energy;
        for (int round = 1; round <= 3; ++round) {
            // The round is set by hand because RefreshPower is called here without a turn being
            // played.
            m.roundNum = round;
            m.RefreshPower();
            energy.push_back(m.remainPower);
        }
        // The weapon counts rounds: two at the usual 3 energy, a third at 4, and then its counter
        // is back at 0.
        EXPECT_EQ(energy, (std::vector<int>{3, 3, 4}));
        EXPECT_EQ(run->GetWeaponById("secretweapon_5")->num, 0);
    }
    run->SecretWeaponList.clear();
    {
        RogueLikeCardSceneManager& m = Bare(70, 2);
        run->AddSecretWeapon("secretweapon_4");
        // -1 tells the caller that the battle ended inside the step, as it does here because the
        // enemy's 2 HP do not survive it.
        EXPECT_EQ(m.CalculatePlayerSecretWeapon(1), -1);
        EXPECT_TRUE(m.gameOver);
    }
    run->SecretWeaponList.clear();
    {
        RogueLikeCardSceneManager& m = Bare();
        for (const char* w : {"secretweapon_3", "secretweapon_12", "secretweapon_14"}) run->AddSecretWeapon(w);
        // Step 4 comes before RefreshPower, because the weapons must have raised the energy first:
        // 3 plus one from each of the three gives 6.
        m.CalculatePlayerSecretWeapon(4);
        m.RefreshPower();
        EXPECT_EQ(m.remainPower, 6);
        EXPECT_EQ(std::count_if(m.ourRLCardList.begin(), m.ourRLCardList.end(), [](const CardRef& c) { return c->id == "curse_003"; }), 2);
    }
}

namespace {
// Fields are written as strings, the form the table uses, and the id is both key and field.
// nextskill "0" ends the chain after this row.
void AddModifier(SampleCopy::OJson& t, const std::string& id, int objects, int num) {
    t[id] = {{"id", id},       {"skill", "rlskill_1_name"}, {"skillinfo", "rlskill_1_info"}, {"target", "1"},
             {"stage", "3"},   {"objects", std::to_string(objects)}, {"alg", "1"}, {"num", std::to_string(num)},
             {"times", "1"},   {"nextskill", "0"}, {"remove", "0"}};
}
}  // namespace

TEST_F(RlcardTest, DealWorksOutThePlayedCardModifiers) {
    // Both tables are edited before a manager or a card is created, so the new rows are in place
    // when they are looked up.
    Edit("roguelikecardskill", [](SampleCopy::OJson& t) {
        AddModifier(t, "t13", 13, 0);
        AddModifier(t, "t29", 29, 2);
        AddModifier(t, "t15", 15, 0);
        AddModifier(t, "t30", 30, 0);
    });
    Edit("roguelikecardconf", [](SampleCopy::OJson& t) {
        t["monster_011"]["skillid"] = "t13";
        t["monster_012"]["skillid"] = "t29";
        t["monster_013"]["skillid"] = "t15";
        t["monster_014"]["skillid"] = "t30";
    });
    // Card states are looked up by the card object, so the checks go through ourBattleCard and not
    // through a new card of the same id.
    auto card = [](const char* id) { return std::make_shared<RogueLikeCard>(id, false); };
    {
        RogueLikeCardSceneManager& m = Bare();
        m.ourBattleCard = {card("monster_002"), card("monster_011"), card("monster_003")};
        m.cardStateTroupe->Deal();
        EXPECT_EQ(m.GetCardState(m.ourBattleCard[0])->playtime, 2);
        // The card that carries the modifier plays once itself; the two beside it play twice.
        EXPECT_EQ(m.GetCardState(m.ourBattleCard[1])->playtime, 1);
        EXPECT_EQ(m.GetCardState(m.ourBattleCard[2])->playtime, 2);
    }
    {
        RogueLikeCardSceneManager& m = Bare();
        m.ourBattleCard = {card("monster_002"), card("monster_012")};
        m.cardStateTroupe->Deal();
        EXPECT_EQ(m.GetCardState(m.ourBattleCard[1])->addFight, 2);
        // practicalAtk already includes the bonus: 5 of its own plus addFight 2.
        EXPECT_EQ(m.GetCardState(m.ourBattleCard[1])->practicalAtk, 7);
    }
    {
        RogueLikeCardSceneManager& m = Bare();
        m.ourBattleCard = {card("monster_002"), card("monster_003"), card("monster_013")};
        m.cardStateTroupe->Deal();
        // One strength for each of the three cards laid, the carrier included.
        EXPECT_EQ(m.Buff(B::strengthshorttime, false), 3);
        m.ourBattleCard.push_back(card("monster_004"));
        m.cardStateTroupe->Deal();
        // Deal runs again after a play, so it must replace its earlier bonus: four cards give 4,
        // where adding up would give 3 + 4 = 7.
        EXPECT_EQ(m.Buff(B::strengthshorttime, false), 4);
    }
    {
        RogueLikeCardSceneManager& m = Bare();
        m.ourBattleCard = {card("monster_002"), card("monster_014")};
        m.cardStateTroupe->Deal();
        // In its own round the modifier leaves the card before it alone; the doubling is due a
        // round later.
        EXPECT_EQ(m.GetCardState(m.ourBattleCard[0])->doubleatkown, 1);
        // Init starts the next round and has to carry the pending doubling over while it drops the
        // old card states.
        m.cardStateTroupe->Init();  // round 2
        m.ourBattleCard = {card("monster_002")};
        m.cardStateTroupe->Deal();
        EXPECT_EQ(m.GetCardState(m.ourBattleCard[0])->doubleatkown, 2);
        m.cardStateTroupe->Init();  // round 3
        m.cardStateTroupe->Deal();
        // The same card object is dealt again, but the doubling lasted one round and is back to 1.
        EXPECT_EQ(m.GetCardState(m.ourBattleCard[0])->doubleatkown, 1);
    }
}

TEST_F(RlcardTest, TheRestartSkillEndsTheBattleWithTheRunsHpWrittenBack) {
    RogueLikeCardSceneManager& m = Bare(70);
    // Set apart from the 70 the run began with, so that the write-back shows.
    m.curourHp = 30;
    auto restart = std::make_shared<RLcardenemyskillconf>();
    restart->id = "restart";
    restart->target = 1;
    restart->stage = 1;
    restart->objects = 33;
    // Step 2 does not match stage 1, so even a skill this drastic must leave the battle running.
    m.CalculateEnemySkill(2, restart);
    EXPECT_EQ(m.newCardState, NewCardState::none) << "not its step";
    m.CalculateEnemySkill(1, restart);
    EXPECT_EQ(m.newCardState, NewCardState::endgame);
    EXPECT_EQ(run->curhp, 30);
    EXPECT_FALSE(m.gameOver) << "a new battle follows, not a result";
}

TEST_F(RlcardTest, EnemySkillsOnThePlayer) {
    struct Case {
        const char* name;
        int objects, alg, num, played;
        std::vector<BuffSet> before;
        int armor;
        B buff;
        int amount;
        int hp;
    };
    // Poison by cards played adds (5 - played) times num: 2 played give 3 x 2 = 6, 5 give 0, and 6
    // give -2, which is kept as a negative amount. The burst deals poison times num, 3 x 2 = 6,
    // and uses the poison up. An armour break stronger than the armour does not pass the rest on
    // to the HP.
    const std::vector<Case> cases = {
        {"poison by cards played: 2 played", 17, 5, 2, 2, {}, 0, B::poisoning, 6, 70},
        {"poison by cards played: 5 played", 17, 5, 2, 5, {}, 0, B::poisoning, 0, 70},
        {"poison by cards played: 6 played", 17, 5, 2, 6, {}, 0, B::poisoning, -2, 70},
        {"armour break takes the armour, no HP", 1, 9, 5, 0, {}, 3, B::none, 0, 70},
        {"armour break with no armour hits", 1, 9, 5, 0, {}, 0, B::none, 0, 65},
        {"poison burst", 17, 7, 2, 0, {{B::poisoning, 3}}, 0, B::poisoning, 0, 64},
        {"weakness doubled", 2, 2, 2, 0, {{B::weakness, 2}}, 0, B::weakness, 4, 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RogueLikeCardSceneManager& m = Bare(70);
        Give(m, c.before, false);
        m.ourArmor = c.armor;
        // The skill looks at how many cards have been laid, so copies of one card are enough.
        for (int i = 0; i < c.played; ++i) m.ourBattleCard.push_back(std::make_shared<RogueLikeCard>("monster_002", false));
        auto s = std::make_shared<RLcardenemyskillconf>();
        // For an enemy skill, target 2 is the player.
        s->target = 2;
        s->stage = 1;
        s->objects = c.objects;
        s->alg = c.alg;
        s->num = c.num;
        m.CalculateEnemySkill(1, s);
        // Rows with B::none have no status to check and are judged by armour and HP alone.
        if (c.buff != B::none) EXPECT_EQ(m.Buff(c.buff, false), c.amount);
        // Holds for the whole table: one row starts with armour, and its break takes all 3.
        EXPECT_EQ(m.ourArmor, 0);
        EXPECT_EQ(m.curourHp, c.hp);
    }
}
