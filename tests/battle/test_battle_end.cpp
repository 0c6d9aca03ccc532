// The end of a battle through the real scene: the end test, the lasting damage, the result panels
// and their drops, the relief of the arrest number, the run from a pirate and what counts as a kill.
#include <optional>

#include "battle/camera/BattleCameraFlow.h"
#include "battle/talk/BattleTalkControler.h"
#include "battle/ui/BattleSceneUI.h"
#include "battle/ui/EndBattleBtn.h"
#include "battle/ui/ZoomingUI.h"
#include "data/fleet/Ship.h"
#include "data/fleet/Team.h"
#include "data/player/UserData.h"
#include "data/rows/npc/NpcType.h"
#include "data/rows/npc/Npcbattle.h"
#include "data/rows/npc/Pfleet.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/core/Grid.h"
#include "shell/scene/LoadingSceneManager.h"
#include "shell/ui/UIManager.h"
#include "shell/util/MathUtil.h"
#include "story/TaskBag.h"
#include "tests/battle/BattleFixture.h"
#include "tests/data/MidGameFixture.h"
#include "world/MapSaveData.h"
#include "world/CurrentSection.h"

namespace {
using T = NpcTypeName_TypeId;

class BattleEnd : public BattleSceneTest {
protected:
    void TearDown() override {
        MathUtil::SetClock(nullptr);
        eng::Time::SetTimeScale(1);
        BattleSceneTest::TearDown();
    }
    // A battle against "pfleet" row 2712 as a fleet of `kind`, reached through the Loading scene as a
    // sea starter reaches it, with the tasks' kill counts hooked.
    void Fight(T kind, std::optional<std::string> key = std::nullopt, std::function<void()> before = nullptr) {
        Boot("Port");
        Grid::GameStartInit();
        // The new fleet crewed and its hulls filled, as after the first port.
        for (const ShipPtr& ship : Grid::userData->team.ships) ship->sailorNum = ship->maxSailorNum = 30;
        Grid::userData->team.UpdateData(false);
        if (before) before();
        TaskBag::killPirate = [this] { ++kills; };
        std::optional<Pfleet> fleet = Pfleet::ById("2712");
        ASSERT_TRUE(fleet);
        BattleSceneInitData::npcFleet = std::make_shared<Pfleet>(*fleet);
        BattleSceneInitData::npcType = std::make_shared<NpcType>(*NpcType::ById(fleet->npctype));
        BattleSceneInitData::npcbattle = std::make_shared<Npcbattle>(*Npcbattle::ByLevel(1));
        BattleSceneInitData::enemyShipType = kind;
        BattleSceneInitData::isReal = true;
        BattleSceneInitData::key = key;
        LoadingSceneManager::LoadingScene("Battle");
        ASSERT_TRUE(h->StepUntil([this] { return Manager() && Manager()->initDataDone; }, 600));
        // The pre-battle panel, then the fleet's talk.
        ASSERT_TRUE(h->StepUntil([this] { return h->Find("UI/NpcChat(Clone)") != nullptr; }, 600));
    }
    // Through the opening talk to its end: the choice of a pirate or gift fleet, or the fight.
    bool ToChoice() {
        return h->StepUntil(
            [this] {
                eng::GameObject* b = h->Find("UI/NpcChat(Clone)/battletalk/BattleTalkBtn_3");
                if (b && b->activeInHierarchy()) return true;
                h->Tap("UI/NpcChat(Clone)/background_btn");
                return false;
            },
            1200);
    }
    void Begin() {
        if (BattleSceneInitData::enemyShipType == T::pirateFleet || BattleSceneInitData::enemyShipType == T::gift) {
            ASSERT_TRUE(ToChoice());
            ASSERT_TRUE(h->Tap("UI/NpcChat(Clone)/battletalk/BattleTalkBtn_3"));
            h->Step(2);
        } else {
            StartFight();
        }
        ASSERT_EQ(TimePause::GetCount(), 0);
    }
    // Taps through the talks over a result panel (the beaten fleet's line, the relief) until none is left.
    void CloseTalks() {
        for (int i = 0; i < 12 && h->Find("UI/NpcChat(Clone)"); ++i) {
            h->Tap("UI/NpcChat(Clone)/background_btn");
            h->Step(40);
        }
    }
    // A chat line is typed out: the whole text shows after a while.
    bool SaysSoon(const std::string& id) {
        const std::string text = LanguageUtil::get(id);
        return h->StepUntil([&] { return h->HasVisibleText(text); }, 300);
    }
    static int Open(const std::string& name) {
        int n = 0;
        for (const std::string& s : UIManager::StackNames()) n += s == name;
        return n;
    }
    std::string Text(const std::string& panel, const std::string& part) const {
        eng::GameObject* go = h->Find("UI/" + panel + "(Clone)");
        eng::GameObject* p = go ? go->FindDeep(part) : nullptr;
        eng::Text* t = p ? p->GetComponent<eng::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
    bool Shown(const std::string& panel, const std::string& part) const {
        eng::GameObject* go = h->Find("UI/" + panel + "(Clone)");
        eng::GameObject* p = go ? go->FindDeep(part) : nullptr;
        return p && p->activeInHierarchy();
    }
    int kills = 0;
};

TEST_F(BattleEnd, BothFlagshipsFallingInOneFrameIsAWinJudgedOnce) {
    Fight(T::merchantFleet, "merchant_1");
    Begin();
    BattleSceneManager* m = Manager();
    m->enemyCaptain->m_hp = 0;
    m->myCaptain->m_sailorNum = 0;
    h->Step(3);
    EXPECT_TRUE(m->battleOver);
    EXPECT_EQ(Open("Win"), 1);
    EXPECT_EQ(Open("Lose"), 0);
    EXPECT_FALSE(BattleSceneInitData::isLose);
    const int levels = TimePause::GetCount();
    EXPECT_GE(levels, 1);
    h->Step(30);
    EXPECT_EQ(Open("Win"), 1);
}

TEST_F(BattleEnd, MustWinTurnsOurFlagshipsFallIntoAWin) {
    Fight(T::merchantFleet, std::nullopt, [] { BattleSceneInitData::mustWin = true; });
    BattleSceneInitData::mustWin = true;
    Begin();
    Manager()->myCaptain->m_hp = 0;
    h->Step(3);
    EXPECT_EQ(Open("Win"), 1);
    EXPECT_FALSE(BattleSceneInitData::isLose);
}

TEST_F(BattleEnd, ALossClearsTheFleetFromTheSeaAndTestModeClearsNothing) {
    Fight(T::pirateFleet, "40_75");
    Begin();
    const std::optional<std::string> section = CurrentSection::MapNum();
    ASSERT_TRUE(section);
    Manager()->myCaptain->m_hp = 0;
    h->Step(3);
    EXPECT_TRUE(BattleSceneInitData::isLose);
    EXPECT_EQ(Open("Lose"), 1);
    auto saved = Grid::userData->GetMapSaveData(*section);
    ASSERT_TRUE(saved);
    EXPECT_EQ(std::count(saved->piratesClear.begin(), saved->piratesClear.end(), "40_75"), 1);

    // The test battle (opened directly) fights no fleet of the sea.
    h.reset();
    LoadingSceneInitData::nextSceneName.clear();
    Boot("Battle");
    ASSERT_TRUE(BattleSceneInitData::testFlag);
    BattleSceneInitData::key = "40_75";
    StartFight();
    Manager()->myCaptain->m_hp = 0;
    h->Step(3);
    ASSERT_TRUE(Manager()->battleOver);
    for (const auto& [id, save] : Grid::userData->mapDataDictionary)
        EXPECT_TRUE(!save || save->piratesClear.empty()) << id;
}

TEST_F(BattleEnd, LastingDamageIsATenthInFullAndThreeTenthsBeyond) {
    Fight(T::merchantFleet);
    Begin();
    BattleSceneManager* m = Manager();
    ShipPtr ship = Grid::userData->team.ships.at(0);
    BattleShipController* rec = m->myCaptain.get();
    ASSERT_TRUE(rec);
    struct Case {
        int64_t hp, maxHp, recHp;
        bool sunk;
        int64_t crew, maxCrew, recCrew;
        int64_t wantHp, wantCrew;
        int32_t lossHp, lossCrew;
    };
    const Case cases[] = {
        // sunk at full hull: 1000 - (100 + 0.3 x 900) = 630; all the crew lost: 100 - 37 = 63
        {1000, 1000, 0, true, 100, 100, 0, 630, 63, 370, 37},
        // sunk from a tenth or less: all of it goes
        {100, 1000, 0, true, 100, 100, 100, 0, 100, 100, 0},
        // a loss within the tenth sticks in full
        {1000, 1000, 950, false, 100, 100, 95, 950, 95, 50, 5},
        // a ship that gained writes nothing
        {500, 1000, 800, false, 50, 100, 90, 500, 50, 0, 0},
    };
    for (const Case& k : cases) {
        ship->hp = k.hp;
        ship->maxHP = k.maxHp;
        ship->sailorNum = k.crew;
        ship->maxSailorNum = k.maxCrew;
        rec->m_hp = k.recHp;
        rec->m_sailorNum = k.recCrew;
        rec->m_state = k.sunk ? ShipState::dying : ShipState::chase;
        m->dealHpAndSailorLoss();
        EXPECT_EQ(ship->hp, k.wantHp) << k.hp << " " << k.recHp;
        EXPECT_EQ(ship->sailorNum, k.wantCrew) << k.crew << " " << k.recCrew;
        EXPECT_EQ(m->totallossHp, k.lossHp);
        EXPECT_EQ(m->totallossSailor, k.lossCrew);
        if (k.lossHp > 0) {
            EXPECT_EQ(rec->m_hp, ship->hp);
        }
    }
    // A ship that fought in no slot keeps its values, with an error line.
    ship->hp = 700;
    m->ourShips[0] = nullptr;
    m->dealHpAndSailorLoss();
    EXPECT_EQ(ship->hp, 700);
}

TEST_F(BattleEnd, TheLosePanelCarriesTheTotalsAndAPirateLossTalksAndReturns) {
    Fight(T::pirateFleet, "40_75");
    Begin();
    BattleSceneManager* m = Manager();
    ShipPtr ship = Grid::userData->team.ships.at(0);
    ship->hp = ship->maxHP;
    const int64_t max = ship->maxHP;
    m->myCaptain->m_hp = 0;
    h->Step(3);
    ASSERT_EQ(Open("Lose"), 1);
    const int32_t lost = m->totallossHp;
    EXPECT_GT(lost, 0);
    EXPECT_NEAR(static_cast<double>(ship->hp), static_cast<double>(max - lost), 1.0);
    const std::string remind = Text("Lose", "remindText_2");
    EXPECT_NE(remind.find(std::to_string(lost)), std::string::npos) << remind;
    EXPECT_NE(remind.find(std::to_string(m->totallossSailor)), std::string::npos) << remind;
    EXPECT_EQ(remind.find('{'), std::string::npos) << remind;
    // The defeat talk over the panel; the button leaves for the sea, and no kill is counted.
    EXPECT_TRUE(SaysSoon("chatId_200"));
    CloseTalks();
    ASSERT_TRUE(h->Tap("UI/Lose(Clone)/frame/Yes_Btn"));
    EXPECT_TRUE(h->StepUntil([this] { return h->sceneName() == "Main"; }, 900));
    EXPECT_EQ(kills, 0);
}

TEST_F(BattleEnd, LosingToAMerchantFleetEndsTheGame) {
    Fight(T::merchantFleet);
    Begin();
    Manager()->myCaptain->m_hp = 0;
    h->Step(3);
    EXPECT_EQ(Open("GameoverUI"), 1);
    EXPECT_FALSE(Shown("Lose", "content_box"));
    ASSERT_TRUE(h->Tap("UI/GameoverUI(Clone)/frame/button"));
    EXPECT_TRUE(h->StepUntil([this] { return h->sceneName() == "Login"; }, 900));
}

TEST_F(BattleEnd, AWinThatLosesTheFlagshipOpensOneGameOverPanel) {
    Fight(T::merchantFleet);
    Begin();
    BattleSceneManager* m = Manager();
    // Our flagship is the fleet's only ship: sunk with a tenth of its hull, it is lost on the win.
    ShipPtr ship = Grid::userData->team.ships.at(0);
    ship->hp = ship->maxHP / 20;
    m->myCaptain->m_state = ShipState::dying;
    m->enemyCaptain->m_hp = 0;
    const int before = TimePause::GetCount();
    h->Step(3);
    EXPECT_TRUE(Grid::userData->team.ships.empty());
    EXPECT_EQ(Open("GameoverUI"), 1);
    // One level for the end, one for the one panel.
    EXPECT_EQ(TimePause::GetCount(), before + 2);
}

// Both flagships fall in one frame: a win, but the write-back sinks ours and the game is over. The
// talk after the fight follows that end: no beaten pirate's line and no relief over the game-over
// panel, as after a loss.
TEST_F(BattleEnd, AWinThatLosesTheFlagshipWithShipsLeftEndsWithoutTheWinsTalk) {
    Fight(T::pirateFleet, "40_75", [] {
        ASSERT_TRUE(Grid::userData->AddShipToShipBag("2104", true, true));
        for (const ShipPtr& ship : Grid::userData->team.ships) ship->sailorNum = ship->maxSailorNum;
        Grid::userData->team.UpdateData(false);
        Grid::userData->rank.arrestNumber = 5000;
    });
    ASSERT_EQ(Grid::userData->team.ships.size(), 2u);
    Begin();
    BattleSceneManager* m = Manager();
    ShipPtr flagship = Grid::userData->team.GetUltimateShip();
    ASSERT_TRUE(flagship);
    flagship->hp = flagship->maxHP / 20;
    m->myCaptain->m_state = ShipState::dying;
    m->myCaptain->m_hp = 0;
    m->enemyCaptain->m_hp = 0;
    h->Step(3);
    EXPECT_EQ(Open("Win"), 1) << "both falling at once is a win";
    EXPECT_EQ(Grid::userData->team.ships.size(), 1u);
    EXPECT_EQ(Open("GameoverUI"), 1);
    const std::string gloat = LanguageUtil::get("elsetalk_pirate_win_1");
    for (int i = 0; i < 120; ++i) {
        h->Step(5);
        ASSERT_FALSE(h->HasVisibleText(gloat)) << "the beaten pirate's line over the game-over panel";
    }
    EXPECT_FALSE(h->Find("UI/NpcChat(Clone)")) << "no talk at all";
    EXPECT_EQ(Grid::userData->rank.arrestNumber, 5000) << "no relief for a voyage that is over";
}

TEST_F(BattleEnd, WinPanelShowsTheDropsAndGrantsThemOnce) {
    Fight(T::merchantFleet);
    Begin();
    Manager()->enemyCaptain->m_hp = 0;
    h->Step(3);
    ASSERT_EQ(Open("Win"), 1);
    CloseTalks();
    std::shared_ptr<BattleSceneUI> ui = BattleSceneUI::GetInstance();
    ui->DropList.clear();
    ui->DropList["6093"] = 500;
    ui->DropList["6702"] = 10;
    const char* mats[] = {"6001", "6002", "6003", "6004", "6005", "6006", "6803", "6804"};
    for (const char* id : mats) ui->DropList[id] = 2;
    ui->UpdateDrop();
    ui->endbattle->DropList.emplace(ui->DropList);
    EXPECT_EQ(Text("Win", "moneyText_2"), "x500");
    EXPECT_EQ(Text("Win", "preText_2"), "x10");
    for (int n = 1; n <= 7; ++n) {
        EXPECT_TRUE(Shown("Win", "good_" + std::to_string(n))) << n;
        EXPECT_EQ(Text("Win", "goodText_" + std::to_string(n)), "x2") << n;
    }
    // The fleet's one ship shows its row; rows 2 to 9 are hidden.
    EXPECT_TRUE(Shown("Win", "ship_1"));
    EXPECT_FALSE(Shown("Win", "sink_1"));
    for (int i = 2; i <= 9; ++i) EXPECT_FALSE(Shown("Win", "ship_" + std::to_string(i))) << i;

    UserData& user = *Grid::userData;
    const int64_t money = user.money;
    const int64_t honour = user.battleHonor;
    const int32_t wood = user.GetMaterialNum("6001"), points = user.GetMaterialNum("6804");
    ASSERT_TRUE(h->Tap("UI/Win(Clone)/frame/Yes_Btn"));
    h->Tap("UI/Win(Clone)/frame/Yes_Btn");
    h->Tap("UI/Win(Clone)/frame/AD_Btn");
    EXPECT_EQ(user.money, money + 500);
    EXPECT_EQ(user.battleHonor, honour + 10);
    EXPECT_EQ(user.GetMaterialNum("6001"), wood + 2);
    // The eighth material showed nowhere and is still granted.
    EXPECT_EQ(user.GetMaterialNum("6804"), points + 2);
    EXPECT_FALSE(user.isAdOver);
    EXPECT_TRUE(h->StepUntil([this] { return h->sceneName() == "Main"; }, 900));
    EXPECT_EQ(kills, 0);  // a merchant fleet is no pirate
}

// Each case a battle of its own: the bonus triples every drop but the sailor, and only a bonus
// with drops uses up the half-year's bonus.
class BattleEndTriple : public BattleEnd {
protected:
    void Case(bool triple, bool withDrops) {
        Fight(T::merchantFleet);
        Begin();
        Manager()->enemyCaptain->m_hp = 0;
        h->Step(3);
        CloseTalks();
        std::shared_ptr<BattleSceneUI> ui = BattleSceneUI::GetInstance();
        ui->DropList.clear();
        if (withDrops) {
            ui->DropList["1"] = 1170;
            ui->DropList["6001"] = 4;
        }
        ui->endbattle->DropList.emplace(ui->DropList);
        UserData& user = *Grid::userData;
        user.isAdOver = false;
        const size_t sailors = user.sailorBag.size();
        const int32_t wood = user.GetMaterialNum("6001");
        ASSERT_TRUE(h->Tap(triple ? "UI/Win(Clone)/frame/AD_Btn" : "UI/Win(Clone)/frame/Yes_Btn"));
        h->Tap("UI/Win(Clone)/frame/Yes_Btn");
        EXPECT_EQ(user.sailorBag.size(), sailors + (withDrops ? 1 : 0));
        if (withDrops && !user.sailorBag.empty()) {
            EXPECT_EQ(user.sailorBag.back()->sailorConf.id, "1170");
        }
        EXPECT_EQ(user.GetMaterialNum("6001"), wood + (withDrops ? (triple ? 12 : 4) : 0));
        EXPECT_EQ(user.isAdOver, triple && withDrops);
        EXPECT_TRUE(h->StepUntil([this] { return h->sceneName() == "Main"; }, 900));
    }
};

TEST_F(BattleEndTriple, NormalButtonGrantsOnceWithTheSailor) { Case(false, true); }
TEST_F(BattleEndTriple, BonusTriplesAllButTheSailor) { Case(true, true); }
TEST_F(BattleEndTriple, BonusWithoutDropsKeepsTheHalfYearsBonus) { Case(true, false); }

TEST_F(BattleEnd, BonusButtonRules) {
    struct Case {
        bool adOver, story;
        T kind;
        bool usable;
        const char* tip;
    };
    const Case cases[] = {
        {false, false, T::merchantFleet, true, "Tid_1246"},
        {true, false, T::merchantFleet, false, "Tid_1025"},
        {false, true, T::merchantFleet, false, "Tid_1249"},
        {false, false, T::attackPortFleet, false, "Tid_1249"},
        // the last rule wins
        {true, false, T::attackPortFleet, false, "Tid_1249"},
    };
    Fight(T::merchantFleet);
    for (const Case& k : cases) {
        UIManager::Clear();
        h->Step(1);
        Grid::userData->isAdOver = k.adOver;
        BattleSceneInitData::isStoryBattle = k.story;
        BattleSceneInitData::enemyShipType = k.kind;
        BattleSceneUI::GetInstance()->InitWin();
        eng::GameObject* ad = h->Find("UI/Win(Clone)/frame/AD_Btn");
        ASSERT_TRUE(ad);
        EXPECT_EQ(ad->GetComponent<eng::Button>()->interactable, k.usable) << k.tip;
        EXPECT_EQ(Text("Win", "TipText"), LanguageUtil::get(k.tip));
        EXPECT_EQ(Text("Win", "AD_Btn_Text"), LanguageUtil::get("Tid_1245"));
    }
    BattleSceneInitData::isStoryBattle = false;
}

TEST_F(BattleEnd, SpeedButtonDoublesTimeAndTheEndSetsItBackButKeepsTheChoice) {
    Grid::battlespeedup = false;
    Fight(T::merchantFleet);
    Begin();
    ASSERT_TRUE(h->Find("UI/ZoomingUI(Clone)")->activeSelf());
    ASSERT_TRUE(h->Tap("UI/ZoomingUI(Clone)/Button_2"));
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 2);
    EXPECT_TRUE(Grid::battlespeedup);
    ASSERT_TRUE(h->Tap("UI/ZoomingUI(Clone)/Button_1"));
    EXPECT_EQ(Manager()->battleCameraFlow->observeModel, ObserveModel::ZoomInShip);
    EXPECT_EQ(Manager()->battleCameraFlow->target.get(), Manager()->myCaptain->gameObject());
    Manager()->enemyCaptain->m_hp = 0;
    h->Step(3);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
    EXPECT_FALSE(ZoomingUI::GetInstance()->isTimeScale);
    EXPECT_TRUE(Grid::battlespeedup);
    Grid::ChangeBattleSpeed(false);
}

// Each case a won battle of its own against a fleet of that kind and rank.
class BattleEndRelief : public BattleEnd {
protected:
    void Case(T kind, const char* rank, int32_t before, int32_t after) {
        Fight(kind, std::nullopt, [before] { Grid::userData->rank.arrestNumber = before; });
        std::static_pointer_cast<Pfleet>(BattleSceneInitData::npcFleet)->rank = rank;
        Begin();
        Manager()->enemyCaptain->m_hp = 0;
        h->Step(3);
        CloseTalks();
        EXPECT_EQ(Grid::userData->rank.arrestNumber, after);
        ASSERT_TRUE(h->Tap("UI/Win(Clone)/frame/Yes_Btn"));
        EXPECT_TRUE(h->StepUntil([this] { return h->sceneName() == "Main"; }, 900));
        // A won fight against a pirate, or a gift fleet, is a kill.
        EXPECT_EQ(kills, kind == T::pirateFleet || kind == T::gift ? 1 : 0);
    }
};

TEST_F(BattleEndRelief, ARankCPirateRelieves2000NotBelowZero) { Case(T::pirateFleet, "C", 1500, 0); }
TEST_F(BattleEndRelief, AGiftFleetCountsAsAPirate) { Case(T::gift, "B", 5000, 1000); }
TEST_F(BattleEndRelief, AnotherRankRelievesNothing) { Case(T::pirateFleet, "Z", 3000, 3000); }
TEST_F(BattleEndRelief, AMerchantFleetRelievesNothing) { Case(T::merchantFleet, "C", 3000, 3000); }

TEST_F(BattleEnd, AnEscapeClearsTheFleetAndLeavesUnharmedAndIsNoKill) {
    Fight(T::pirateFleet, "40_75");
    ShipPtr ship = Grid::userData->team.ships.at(0);
    const int64_t hull = ship->hp;
    ASSERT_TRUE(ToChoice());
    // The escape button's draw, 4999: the highest that gets away without the licence.
    BattleTalkControler::Escape(4999);
    h->Step(2);
    EXPECT_TRUE(BattleSceneInitData::isLose);
    EXPECT_TRUE(SaysSoon("chatId_69"));
    auto saved = Grid::userData->GetMapSaveData(*CurrentSection::MapNum());
    EXPECT_EQ(std::count(saved->piratesClear.begin(), saved->piratesClear.end(), "40_75"), 1);
    EXPECT_TRUE(h->StepUntil(
        [this] {
            h->Tap("UI/NpcChat(Clone)/background_btn");
            return h->sceneName() == "Main";
        },
        1200));
    EXPECT_EQ(ship->hp, hull);
    EXPECT_EQ(kills, 0);
}

TEST_F(BattleEnd, ACaughtRunPlaysItsLinesAndStartsTheFight) {
    Fight(T::pirateFleet, "40_75");
    ASSERT_TRUE(ToChoice());
    BattleTalkControler::Escape(5000);
    h->Step(2);
    EXPECT_FALSE(BattleSceneInitData::isLose);
    EXPECT_TRUE(SaysSoon("chatId_71"));
    EXPECT_TRUE(h->StepUntil(
        [this] {
            h->Tap("UI/NpcChat(Clone)/background_btn");
            return TimePause::GetCount() == 0;
        },
        1200));
    EXPECT_TRUE(h->Find("UI/ZoomingUI(Clone)")->activeSelf());
    EXPECT_FALSE(Manager()->battleOver);
}
}  // namespace
