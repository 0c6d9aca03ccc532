// The Battle scene on the sample world: the test battle, configured fleets, records, weapons.
#include <cmath>

#include "battle/weapons/CannonOnShip.h"
#include "battle/weapons/LaserOnShip.h"
#include "battle/weapons/SwordOnShip.h"
#include "data/fleet/Team.h"
#include "data/player/UserData.h"
#include "data/rows/npc/NpcType.h"
#include "data/rows/npc/Npcbattle.h"
#include "data/rows/npc/Pfleet.h"
#include "shell/log/MessageCenter.h"
#include "shell/scene/LoadingSceneManager.h"
#include <set>
#include "tests/battle/BattleFixture.h"

class BattleScene : public BattleSceneTest {
protected:
    // A battle against fleet row `fleet` of "pfleet" with some cells replaced, reached through the
    // Loading scene as a sea starter reaches it.
    void Fight(std::function<void(Pfleet&)> edit, bool fought = true) {
        Boot("Port");
        Grid::GameStartInit();
        std::optional<Pfleet> fleet = Pfleet::ById("2712");
        ASSERT_TRUE(fleet);
        if (edit) edit(*fleet);
        BattleSceneInitData::npcFleet = std::make_shared<Pfleet>(*fleet);
        BattleSceneInitData::npcType = std::make_shared<NpcType>(*NpcType::ById(fleet->npctype));
        BattleSceneInitData::npcbattle = std::make_shared<Npcbattle>(*Npcbattle::ByLevel(1));
        BattleSceneInitData::enemyShipType = NpcTypeName_TypeId::merchantFleet;
        BattleSceneInitData::isReal = true;
        LoadingSceneManager::LoadingScene("Battle");
        if (fought) {
            ASSERT_TRUE(h->StepUntil([this] { return Manager() && Manager()->initDataDone; }, 600));
        }
    }
};

TEST_F(BattleScene, OpenedDirectlyTheTestBattleFieldsBothFleets) {
    Boot("Battle");
    BattleSceneManager* m = Manager();
    ASSERT_TRUE(m && m->initDataDone);
    EXPECT_TRUE(BattleSceneInitData::testFlag);
    const auto ours = Side(m->ourShips), theirs = Side(m->enemyShips);
    // The starting "2104" and eight test ships; the ninth waits in the bag.
    ASSERT_EQ(ours.size(), 9u);
    EXPECT_EQ(ours[0]->shipId, "2104");
    EXPECT_EQ(Grid::userData->shipBag.size(), 1u);
    ASSERT_EQ(theirs.size(), 2u);
    EXPECT_EQ(m->myCaptain.get(), ours[0]);
    EXPECT_EQ(m->enemyCaptain.get(), theirs[0]);
    // Rosefinch against tortoise: start points from their grids, rosefinch cannons 0.7 as slow.
    const eng::Vec3 p = ours[1]->transform()->position();
    EXPECT_FLOAT_EQ(p.x, -2.90f);
    EXPECT_FLOAT_EQ(p.y, -6.80f);
    EXPECT_EQ(ours[1]->formation, Formation::rosefinch);
    EXPECT_EQ(theirs[0]->formation, Formation::tortoise);
    EXPECT_NE(ours[0]->gameObject()->name.find("_us_0"), std::string::npos);
    EXPECT_NE(theirs[1]->gameObject()->name.find("_enemy_1"), std::string::npos);
    // Every kind of equipment is on the water: laser to armour on ours, speed and shield on theirs.
    std::set<std::string> kinds;
    for (BattleShipController* c : m->AllShips())
        for (WeaponBase* w : c->gameObject()->GetComponents<WeaponBase>())
            if (w->equip && w->equip->GetConf()) kinds.insert(w->equip->GetConf()->m_type);
    EXPECT_EQ(kinds, (std::set<std::string>{"1", "2", "3", "4", "5", "6", "7"}));
    // The opening talk holds the game until it is closed; then the fight runs.
    EXPECT_EQ(TimePause::GetCount(), 1);
    StartFight();
    EXPECT_EQ(TimePause::GetCount(), 0);
}

TEST_F(BattleScene, PlayerWinsTheTestBattleWithinThreeMinutes) {
    Boot("Battle");
    StartFight();
    BattleSceneManager* m = Manager();
    ASSERT_TRUE(m);
    bool longRange = false, boarded = false;
    int frame = 0;
    const bool over = h->StepUntil(
        [&] {
            // The enemy's skills hold the fight on their captains' lines until they are closed.
            if (++frame % 30 == 0) CloseChat();
            for (BattleShipController* c : m->AllShips()) {
                longRange = longRange || c->m_state == ShipState::longDistAtk;
                boarded = boarded || c->m_state == ShipState::shortDistAtk;
            }
            return m->enemyTeamHP == 0 || !m->enemyCaptain->alive || !m->myCaptain->alive;
        },
        180 * 60);
    EXPECT_TRUE(over);
    EXPECT_FALSE(m->enemyCaptain->alive);
    EXPECT_TRUE(m->myCaptain->alive);
    EXPECT_TRUE(longRange);
    EXPECT_TRUE(boarded);
}

TEST_F(BattleScene, FlagshipCountsCreatedShipsAndEmptyCellsTakeNoIndex) {
    Fight([](Pfleet& f) {
        f.ships = {"0", "4001", "0", "0", "4002", "0", "0", "0", "4003"};
        f.flagship = 2;
        f.skills = {std::nullopt, Skill::ById("3807")};
    });
    BattleSceneManager* m = Manager();
    const auto theirs = Side(m->enemyShips);
    ASSERT_EQ(theirs.size(), 3u);
    const int slots[] = {1, 4, 8};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(theirs[static_cast<size_t>(i)]->index, i);
        EXPECT_EQ(theirs[static_cast<size_t>(i)]->posIndex, slots[i]);
    }
    EXPECT_EQ(m->enemyCaptain.get(), theirs[1]);
    // A configured ship's id is its picture's logoid; "0" gives no skill but the captain's face.
    EXPECT_EQ(theirs[0]->shipId, "2104");
    EXPECT_FALSE(theirs[0]->skill);
    EXPECT_EQ(theirs[0]->icon, "captain_1");
    ASSERT_TRUE(theirs[1]->skill);
    EXPECT_EQ(theirs[1]->skill->id, "3807");
    EXPECT_FALSE(theirs[2]->skill);
    EXPECT_TRUE(theirs[2]->icon.empty());
}

TEST_F(BattleScene, RecordsAreSingleProductsWithHalfEvenMeleeAndFormationEffects) {
    // 4001 x level 1 x type 1: fgt 3 x 1 x 1.1 rounds to 3; batai "3" (4003) stands and fights.
    Fight([](Pfleet& f) {
        f.ships = {"4001", "4003", "4002", "0", "0", "0", "0", "0", "0"};
        f.formation = Formation::dragon;
    });
    BattleSceneManager* m = Manager();
    const auto theirs = Side(m->enemyShips);
    ASSERT_EQ(theirs.size(), 3u);
    const Npcboat b = *Npcboat::ById("4001");
    const NpcType t = *NpcType::ById("1");
    const float fgt = b.fgt * 1.0f * t.fgt;
    EXPECT_EQ(theirs[0]->m_shortDistAtkPower, static_cast<int64_t>(std::nearbyint(fgt)));
    EXPECT_EQ(theirs[0]->m_maxSailorNum, static_cast<int64_t>(b.sn * 1.0f * t.sn));
    EXPECT_EQ(theirs[0]->m_longDistAtkCoolTime, b.fpsp * 1.0f * t.fpsp / 1000.0f);
    EXPECT_EQ(theirs[1]->m_speed, 0);
    EXPECT_TRUE(theirs[1]->canStayAtk);
    EXPECT_EQ(theirs[0]->formation, Formation::dragon);
    // Our rosefinch? No: the player's fleet formation; a new game's is tiger (no cannon factor).
    BattleShipController* ours = Side(m->ourShips).at(0);
    EXPECT_EQ(ours->formation, Grid::userData->team.formation);
    StartFight();
    const eng::Vec3 before = theirs[1]->transform()->position();
    h->Step(600);
    EXPECT_EQ(theirs[1]->transform()->position(), before);
}

TEST_F(BattleScene, DragonBrawlerIsFasterAndRosefinchFiresOftener) {
    Fight([](Pfleet& f) { f.ships = {"4102", "4001", "0", "0", "0", "0", "0", "0", "0"}; });
    BattleSceneManager* m = Manager();
    BattleShipController* brawler = Side(m->enemyShips).at(0);  // a tentacle: no cannon
    BattleShipController* gunner = Side(m->enemyShips).at(1);
    const int speed = brawler->m_orSpeed;
    const float cool = gunner->m_longDistAtkCoolTime;
    BattleSceneInitData::enemyFormation = Formation::dragon;
    m->CalBattleProperties(*brawler, "1", {}, true);
    EXPECT_EQ(brawler->m_speed, static_cast<int>(static_cast<float>(speed) * 1.2f));
    BattleSceneInitData::enemyFormation = Formation::rosefinch;
    m->CalBattleProperties(*gunner, "1", {}, true);
    EXPECT_FLOAT_EQ(gunner->m_longDistAtkCoolTime, cool * 0.7f);
}

TEST_F(BattleScene, BadCellsAndAMissingFlagshipAreReportedAndTheFightGoesOn) {
    Fight([](Pfleet& f) {
        f.ships = {"9999", "4001", "4002", "0", "0", "0", "0", "0", "0"};
        f.flagship = 7;
    });
    BattleSceneManager* m = Manager();
    const auto theirs = Side(m->enemyShips);
    ASSERT_EQ(theirs.size(), 2u);
    EXPECT_EQ(theirs[0]->index, 0);
    EXPECT_EQ(theirs[0]->posIndex, 1);
    EXPECT_EQ(m->enemyCaptain.get(), theirs[0]);
}

TEST_F(BattleScene, SideWithoutShipsIsNotFought) {
    Fight([](Pfleet& f) { f.ships = {"0", "0", "0", "0", "0", "0", "0", "0", "0"}; }, false);
    ASSERT_TRUE(h->StepUntil([this] { return h->sceneName() == "Battle"; }, 600));
    // Back where the battle was started from, with the player's fleet as it was.
    ASSERT_TRUE(h->StepUntil([this] { return h->sceneName() == "Port"; }, 1200));
    EXPECT_EQ(Grid::userData->team.ships.size(), 1u);
    EXPECT_EQ(Grid::userData->team.ships[0]->hp, Grid::userData->team.ships[0]->maxHP);
}

TEST_F(BattleScene, StrengthRowOverridesOnlyTheNpcShipsOwnItems) {
    Fight([](Pfleet& f) { f.ships = {"4003", "0", "0", "0", "0", "0", "0", "0", "0"}; });
    BattleSceneManager* m = Manager();
    BattleShipController* npc = Side(m->enemyShips).at(0);
    auto* missile = npc->gameObject()->GetComponent<WeaponBase>();
    ASSERT_TRUE(missile);
    const Npcbattle& s = *BattleSceneInitData::npcbattle;
    bool found = false;
    for (WeaponBase* w : npc->gameObject()->GetComponents<WeaponBase>())
        if (w->equip && w->equip->GetConf()->m_type == "2") {
            found = true;
            EXPECT_FLOAT_EQ(w->equip->GetConf()->e_status.at("c_atk"), s.farequipatk);
        }
    EXPECT_TRUE(found);
    // The row itself and a new item of it keep their stats.
    EXPECT_FLOAT_EQ(Equip("1009").GetConf()->e_status.at("c_atk"), 12);
}

TEST_F(BattleScene, DestroyingTheSceneLeavesTheBusAndThePool) {
    Boot("Battle");
    ASSERT_TRUE(ObjectPool::instance);
    LoadingSceneManager::LoadingScene("Port");
    ASSERT_TRUE(h->StepUntil([this] { return h->sceneName() == "Port"; }, 1200));
    EXPECT_FALSE(ObjectPool::instance);
    EXPECT_EQ(Brenmoor::MessageCenter::Count("OnPreBattleOver"), 0);
}
