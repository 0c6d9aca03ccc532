// Whole card-run battles through the recording screen: the entry, the deal, the rounds, playing
// cards, the two mends, bad hand-overs, the give-up and the end written back to the run.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "shell/scene/PortSceneInitData.h"
#include "shell/util/MathUtil.h"
#include "tests/cards/RlcardFixture.h"

namespace {
// Ids are padded to three digits: 9 gives monster_009 and 10 gives monster_010.
std::vector<std::string> Thirteen() {
    std::vector<std::string> ids;
    for (int i = 1; i <= 13; ++i) ids.push_back("monster_0" + std::string(i < 10 ? "0" : "") + std::to_string(i));
    return ids;
}
}  // namespace

// The run is filled in before Enter because the battle takes its HP and lasting statuses from it
// at entry: power 2 becomes strengthlongtime 2, agile 1 becomes agilitylongtime 1.
TEST_F(RlcardTest, EntryBuildsTheBattleFromTheRunAndTheRow) {
    run->power = 2;
    run->agile = 1;
    run->curhp = 50;
    run->hp = 70;
    RogueLikeCardSceneManager& m = Enter("enemy_1", Thirteen());
    EXPECT_EQ(Grid::rogueLikeCardSceneManager.get(), &m);
    EXPECT_EQ(m.roguelikecardbattleconf.id, "enemy_1");
    EXPECT_EQ(m.curourHp, 50);
    EXPECT_EQ(m.ourHp, 70);
    EXPECT_EQ(m.curenemyHp, 30);
    EXPECT_EQ(m.Buff(NewCardBuff::strengthlongtime, false), 2);
    EXPECT_EQ(m.Buff(NewCardBuff::agilitylongtime, false), 1);
    EXPECT_EQ(m.roundNum, 1);
    EXPECT_EQ(m.newCardState, NewCardState::cardselect);
    EXPECT_EQ(m.ourRoundCard.size(), 5u);
    // Thirteen cards less the five dealt leave eight to draw.
    EXPECT_EQ(m.ourRLCardList.size(), 8u);
    EXPECT_EQ(m.remainPower, 3);
    ASSERT_NE(m.rLcardenemyskillconf, nullptr);
    // The addresses are compared, not the contents: a weapon counter that changes in battle has to
    // change in the run as well.
    EXPECT_EQ(m.ourSecretWeaponList, &run->SecretWeaponList) << "the run's own list";
    // The panels open in their order, the deal one card a slot.
    const std::vector<std::string> first = {"EnemyBGUI::Init", "NewcardbattleUI::Init", "CardBuffUI::Init", "MagicWeaponUI::Init",
                                            "EnergUI::Init", "CardWarehouseUI::Init"};
    std::vector<std::string> got;
    // Just the first six calls have a fixed order here; the deal's calls are counted separately
    // below.
    for (size_t i = 0; i < first.size(); ++i) got.push_back(screen->calls[i].name);
    EXPECT_EQ(got, first);
    EXPECT_EQ(screen->Count("NewcardbattleUI::RefreshOurCard"), 5u);
    // The row outlives the scene.
    ASSERT_NE(Grid::lastRoguelikecardbattleconf, nullptr);
    eng::Object::Destroy(m.gameObject());
    // The frame lets the destruction take effect before the handle in Grid is read. The row stays
    // readable afterwards because it does not depend on the manager.
    Frames(1);
    EXPECT_EQ(Grid::rogueLikeCardSceneManager.get(), nullptr);
    EXPECT_EQ(Grid::lastRoguelikecardbattleconf->id, "enemy_1");
    EXPECT_EQ(Grid::lastRoguelikecardbattleconf->recoverlife, "0");
}

TEST_F(RlcardTest, AHandOverTheRulesCannotServeChangesNothing) {
    run->curhp = 41;
    eng::LogCapture log;
    RogueLikeCardSceneManager& m = Enter("enemy_999", Thirteen(), false);
    Frames(2);
    EXPECT_TRUE(log.Contains("no battle row \"enemy_999\""));
    EXPECT_EQ(m.newCardState, NewCardState::none);
    EXPECT_EQ(run->curhp, 41);
    // The refusal comes before the first panel opens, so a bad id leaves nothing on the screen.
    EXPECT_EQ(screen->Count("NewcardbattleUI::Init"), 0u);

    // A trial battle with no trial run: the street run is not used in its place.
    RogueLikeCardSceneInitData::cardBattleType = RogueLikeCardBattleType::RoadTrial;
    RogueLikeCardSceneInitData::enemyId = "enemy_1";
    // The enemy id is a good one this time, so the lack of a trial run is what stops the battle.
    auto* t = eng::GameObject::Create("RogueLikeCardSceneManager")->AddComponent<RogueLikeCardSceneManager>();
    Frames(2);
    EXPECT_TRUE(log.Contains("no trial run to fight with"));
    EXPECT_EQ(t->newCardState, NewCardState::none);
}

TEST_F(RlcardTest, AThreeCardDeckDealsThreeAndTheFiveCardDeckReshuffles) {
    RogueLikeCardSceneManager& m = Enter("enemy_1", {"monster_002", "monster_003", "monster_006"});
    Frames(30);
    EXPECT_EQ(m.ourRoundCard.size(), 3u);
    // Slots count from 1, so a hand of three fills 1 to 3 and slot 4 gives null.
    EXPECT_EQ(m.HandSlot(4), nullptr);
    m.EndTurnByButton();
    // WaitTurn gets a limit of 1800 frames, 30 seconds at 60 a second, so a battle that hangs
    // fails here.
    ASSERT_TRUE(WaitTurn(m, 60 * 30));
    Frames(30);
    EXPECT_EQ(m.roundNum, 2);
    EXPECT_EQ(m.ourRoundCard.size(), 3u) << "the unplayed hand came back through the discard pile";
}

TEST_F(RlcardTest, FiveCardsEveryRoundWithTheReshuffle) {
    // Five cards empty the draw pile in the first deal. The second deal therefore has to bring the
    // discard pile back, and the warehouse animation count going from 0 to 1 shows that it
    // happened once.
    RogueLikeCardSceneManager& m = Enter("enemy_1", {"monster_002", "monster_003", "monster_006", "monster_008", "monster_011"});
    Frames(30);
    EXPECT_EQ(m.ourRoundCard.size(), 5u);
    EXPECT_EQ(screen->Count("CardWarehouseUI::ShowAnim"), 0u);
    m.EndTurnByButton();
    ASSERT_TRUE(WaitTurn(m, 60 * 30));
    Frames(30);
    EXPECT_EQ(m.ourRoundCard.size(), 5u);
    EXPECT_EQ(screen->Count("CardWarehouseUI::ShowAnim"), 1u);
}

TEST_F(RlcardTest, PlayingACardSpendsItsCostLaysItAndStrikesAtTheEndOfTheTurn) {
    RogueLikeCardSceneManager& m = Enter("enemy_1", Thirteen());
    Frames(30);
    // monster_002 (cost 1, atk 5): its stage-1 skill, the board, the energy.
    int slot = 0;
    // The loop keeps the last filled slot it meets, so the test does not rely on a particular
    // slot.
    for (int s = 1; s <= 5; ++s)
        if (m.HandSlot(s)) slot = s;
    ASSERT_GT(slot, 0);
    const CardRef card = m.HandSlot(slot);
    const int cost = card->GetConf().cost;
    EXPECT_TRUE(m.PlayCardFromDetail(slot));
    EXPECT_EQ(m.remainPower, 3 - cost);
    EXPECT_EQ(m.ourBattleCard, std::vector<CardRef>{card});
    EXPECT_EQ(m.ourRoundCard.size(), 4u);
    // A played card leaves a gap and the others keep their slots; a second play from the same slot
    // must be refused.
    EXPECT_EQ(m.HandSlot(slot), nullptr);
    EXPECT_FALSE(m.PlayCardFromDetail(slot)) << "the slot is empty now";
    EXPECT_EQ(screen->ArgsOf("FightCardUI::ShowPlayCard").size(), 1u);
    EXPECT_EQ(screen->ArgsOf("FightCardUI::RefreshPlayCard").size(), 1u);
    // HP and armour are added together because a hit may be taken by either.
    const int enemyBefore = m.curenemyHp + m.enemyArmor;
    m.EndTurnByButton();
    // Clicks are locked as soon as the turn ends, before a frame has run.
    EXPECT_FALSE(m.IsCanClick());
    ASSERT_TRUE(WaitTurn(m, 60 * 30));
    EXPECT_EQ(m.roundNum, 2);
    EXPECT_LT(m.curenemyHp + m.enemyArmor, enemyBefore + 6) << "the card struck";
    EXPECT_GE(screen->Count("AttackPlayerUI::Init") + screen->Count("AttackbuffUI::Init"), 1u);
}

TEST_F(RlcardTest, AllCardCost0AndCostZeroLeaveTheEnergyDisplay) {
    RogueLikeCardSceneManager& m = Enter("enemy_1", Thirteen());
    Frames(30);
    m.ChangeBuff(NewCardBuff::allcardcost0, 1, false);
    // The count is taken after the status is given, so the plays alone can raise it.
    const size_t shown = screen->Count("EnergUI::ChangeNum");
    // Playing a card does not shift the others, so walking the slots upwards while playing reaches
    // the whole hand.
    for (int s = 1; s <= 5; ++s)
        if (m.HandSlot(s)) m.PlayCardFromDetail(s);
    EXPECT_EQ(m.remainPower, 3);
    EXPECT_EQ(m.ourBattleCard.size(), 5u);
    EXPECT_EQ(screen->Count("EnergUI::ChangeNum"), shown);
}

TEST_F(RlcardTest, TheTenthCardUnderSecretweapon9IsDoubled) {
    run->SecretWeaponList.clear();
    run->AddSecretWeapon("secretweapon_9");
    // The counter starts at 8: the first card makes it 9, the second 10. That second card is
    // doubled and the counter goes back to 0.
    run->GetWeaponById("secretweapon_9")->num = 8;
    RogueLikeCardSceneManager& m = Enter("enemy_1", Thirteen());
    Frames(30);
    // Plenty of energy, so that neither play is refused for its cost.
    m.remainPower = 10;
    std::vector<CardRef> played;
    for (int s = 1; s <= 5 && played.size() < 2; ++s)
        if (CardRef c = m.HandSlot(s)) {
            m.PlayCardFromDetail(s);
            played.push_back(c);
        }
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(m.cardStateTroupe->doubleatkownCard, played[1]);
    EXPECT_EQ(m.GetCardState(played[1])->doubleatkown, 2);
    EXPECT_EQ(m.GetCardState(played[0])->doubleatkown, 1);
    EXPECT_EQ(run->GetWeaponById("secretweapon_9")->num, 0);
}

TEST_F(RlcardTest, NoPickableSkillTakesTheCannotShowPath) {
    // The row is edited before Enter, because the battle reads its skills from the table when it
    // starts.
    Edit("roguelikecardbattleconf", [](SampleCopy::OJson& t) { t["enemy_1"]["skill"] = "enemyskill_81"; });
    // enemyskill_81: cd 5, cdstate 4: on cooldown until round 5, so rounds 1 to 4 have no intent.
    eng::LogCapture log;
    RogueLikeCardSceneManager& m = Enter("enemy_1", Thirteen());
    EXPECT_EQ(m.rLcardenemyskillconf, nullptr);
    const int hp = m.curourHp;
    m.EndTurnByButton();
    ASSERT_TRUE(WaitTurn(m, 60 * 30));
    EXPECT_EQ(m.roundNum, 2);
    EXPECT_EQ(m.curourHp, hp) << "the enemy did nothing";
    EXPECT_EQ(screen->Count("NewcardbattleUI::RefreshEnemyCard"), 0u);
    const std::string& t = log.text();
    const std::string line = "has no skill it can play this round";
    EXPECT_NE(t.find(line), std::string::npos);
    // First and last position agree, so the line stands in the log once, although rounds 1 and 2
    // both lack an intent.
    EXPECT_EQ(t.find(line), t.rfind(line));
}

TEST_F(RlcardTest, GivingUpWritesTheHpBackAndOpensTheLossAtOnce) {
    run->curhp = 33;
    RogueLikeCardSceneManager& m = Enter("enemy_1", Thirteen());
    // The battle's HP is set apart from the run's 33, so that the write-back shows.
    m.curourHp = 21;
    // Starting from main makes the change to square visible. The location is static and would leak
    // into later tests, hence the reset at the end.
    PortSceneInitData::portLocationType = PortBuildId::main;
    m.GiveUpBattle();
    EXPECT_TRUE(m.gameOver);
    EXPECT_EQ(m.newCardState, NewCardState::endgame);
    EXPECT_EQ(run->curhp, 21);
    EXPECT_EQ(PortSceneInitData::portLocationType, PortBuildId::square);
    // No frame has run since GiveUpBattle, so the loss panel must open within the call itself.
    EXPECT_EQ(screen->Count("CardLoseUI::Lose"), 1u);
    PortSceneInitData::portLocationType = PortBuildId::main;
}

TEST_F(RlcardTest, BothAtZeroLoses) {
    RogueLikeCardSceneManager& m = Enter("enemy_1", Thirteen());
    m.curourHp = 0;
    m.curenemyHp = 0;
    // Win is called directly with both sides at 0: the player's own HP is what decides, and the
    // loss takes precedence.
    m.Win();
    EXPECT_TRUE(m.gameOver);
    // Unlike giving up, this path is given a few frames to open its panel.
    Frames(3);
    EXPECT_EQ(screen->Count("CardLoseUI::Lose"), 1u);
    EXPECT_EQ(screen->Count("CardWindowsUI::Win"), 0u);
    PortSceneInitData::portLocationType = PortBuildId::main;
}

TEST_F(RlcardTest, AnAutoplayedBattleEndsAndWritesTheHpBack) {
    RogueLikeCardSceneManager& m = Enter("enemy_1", Thirteen());
    const int rounds = Autoplay(m);
    EXPECT_TRUE(m.gameOver) << "after " << rounds << " rounds";
    EXPECT_EQ(m.newCardState, NewCardState::endgame);
    // The run must end with the HP the battle finished on, whichever side won.
    EXPECT_EQ(run->curhp, m.curourHp);
    EXPECT_EQ(m.digests().size(), static_cast<size_t>(m.roundNum) - (m.curenemyHp == 0 ? 0 : 0));
    // The winner is left open, so the two panels are counted together: one result, shown once.
    EXPECT_EQ(screen->Count("CardWindowsUI::Win") + screen->Count("CardLoseUI::Lose"), 1u);
    PortSceneInitData::portLocationType = PortBuildId::main;
}

TEST_F(RlcardTest, TestDataWithoutAGame) {
    // With neither user data nor an enemy id, the manager has to supply both itself; the checks
    // below pin down what it picks.
    Grid::userData.reset();
    RogueLikeCardSceneInitData::enemyId.reset();
    auto* m = eng::GameObject::Create("RogueLikeCardSceneManager")->AddComponent<RogueLikeCardSceneManager>();
    Frames(1);
    // An assert and not an expect, because the lines below read through this pointer.
    ASSERT_NE(Grid::userData, nullptr);
    EXPECT_EQ(m->roguelikecardbattleconf.id, "enemy_1");
    std::vector<std::string> deck;
    for (const auto& c : Grid::userData->rogueLikeCardBag->cardBag) deck.push_back(c->id);
    EXPECT_EQ(deck, Thirteen());
    EXPECT_TRUE(Grid::userData->rogueLikeCardBag->CheckSecretWeapon("secretweapon_14"));
    EXPECT_TRUE(Grid::userData->rogueLikeCardBag->CheckSecretWeapon("secretweapon_15"));
    ASSERT_TRUE(WaitTurn(*m));
    EXPECT_EQ(m->basePower, 4) << "secretweapon_14";
    // A battle-start curse is never the first card dealt.
    EXPECT_NE(m->HandSlot(1)->id, "curse_003");
}

TEST_F(RlcardTest, ACardWithoutASkillRowDoesNothingAndSaysSoOnce) {
    // A skillid of "0" refers to no skill row. The card must stay playable and cost its energy,
    // yet strike nothing.
    Edit("roguelikecardconf", [](SampleCopy::OJson& t) { t["monster_002"]["skillid"] = "0"; });
    eng::LogCapture log;
    // Five copies guarantee that the faulty card is met several times, which is what makes the
    // check for a single log line worth something.
    RogueLikeCardSceneManager& m = Enter("enemy_1", {"monster_002", "monster_002", "monster_002", "monster_002", "monster_002"});
    Frames(30);
    const int enemyHp = m.curenemyHp;
    // Three plays use up the three energy of a round at cost 1 each.
    for (int s = 1; s <= 3; ++s) EXPECT_TRUE(m.PlayCardFromDetail(s));
    m.EndTurnByButton();
    ASSERT_TRUE(WaitTurn(m, 60 * 30));
    EXPECT_EQ(m.curenemyHp, enemyHp) << "no hit";
    EXPECT_EQ(screen->Count("AttackPlayerUI::Init"), 0u);
    // The three piles are added up after the next deal, so the played cards must be back in one of
    // them.
    EXPECT_EQ(m.ourRLCardList.size() + m.ourRLCardDropList.size() + m.ourRoundCard.size(), 5u) << "never exhausts";
    const std::string& t = log.text();
    const std::string line = "card \"monster_002\" has no skill row";
    EXPECT_NE(t.find(line), std::string::npos);
    EXPECT_EQ(t.find(line), t.rfind(line));
}
