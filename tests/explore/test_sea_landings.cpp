// The sea map's questions and landing screens: the section change and the port entry asked in
// the HUD's box, the supply port's refill and repair, the village's feast, explore, plunder and
// search, and the pause level a landing takes over and gives back once.
#include "data/fleet/Ship.h"
#include "data/rows/items/DiscovryConf.h"
#include "data/rows/world/PortConf.h"
#include "engine/core/Log.h"
#include "explore/ExploreSceneUI.h"
#include "explore/cards/FindSpriteUI.h"
#include "explore/landing/SupplyPortUI.h"
#include "explore/landing/VillageUI.h"
#include "explore/map/Port.h"
#include "explore/map/TileMapUtil.h"
#include "port/CommonUI.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/dialogs/JudgeUI.h"
#include "shell/scene/PortSceneInitData.h"
#include "shell/script/ExpectValues.h"
#include "shell/util/MathUtil.h"
#include "tests/explore/HudFixture.h"
#include "world/CityInfo.h"

class LandingTest : public HudTest {
protected:
    // A landing offer of `kind` touched, as the ship's contact does.
    void Touch(PortGroupTypeName_TypeId kind, const std::string& id) {
        Port* p = Touchable<Port>("Port", 1, 1);
        p->portTypeId = id;
        p->PortGroupTypeName_TypeId = kind;
        TileMapUtil::PortEnterAsk({p->gameObject()->GetComponent<eng::Collider2D>()});
        h->Step(2);
    }
    bool Yes() {
        eng::GameObject* box = UIManager::GetSpecifiedUI("JudgeUI");
        if (!box) return false;
        bool ok = h->Tap(box->FindDeep("judge_button_yes")->path());
        h->Step(2);
        return ok;
    }
    bool No() {
        eng::GameObject* box = UIManager::GetSpecifiedUI("JudgeUI");
        if (!box) return false;
        bool ok = h->Tap(box->FindDeep("judge_button_no")->path());
        h->Step(2);
        return ok;
    }
    std::string BoxText() { return TextOf("JudgeUI", "judge_box_text"); }
    Team& Fleet() { return Grid::userData->team; }
};

// The offer's level passes to the screen and comes back once on leaving; a refused offer takes none.
TEST_F(LandingTest, ALandingHoldsTheOffersLevelUntilItIsLeftAndARefusedOfferTakesNone) {
    ASSERT_TRUE(Enter());
    struct Case {
        PortGroupTypeName_TypeId kind;
        const char* id;
        const char* screen;
        const char* leave;
    } cases[] = {
        {PortGroupTypeName_TypeId::supplyPort, "0", "supplyPortUI", "Button_3"},
        {PortGroupTypeName_TypeId::city, "village_1", "VillageUI", "Button_4"},
        {PortGroupTypeName_TypeId::city, "village_1", "VillageUI", "backBtn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + " " + c.leave);
        EXPECT_EQ(TimePause::GetCount(), 0);
        Touch(c.kind, c.id);
        EXPECT_EQ(TimePause::GetCount(), 1);
        ASSERT_TRUE(Yes());
        EXPECT_EQ(TimePause::GetCount(), 1);
        ASSERT_TRUE(UIManager::GetSpecifiedUI(c.screen));
        EXPECT_FALSE(UIManager::GetSpecifiedUI("JudgeUI"));
        EXPECT_FALSE(UIManager::GetSpecifiedUI("Detail"));
        eng::GameObject* leave = nullptr;
        for (const std::string& panel : {std::string(c.screen), std::string("BackBtn")})
            if (!leave) leave = PartOf(panel, c.leave);
        ASSERT_TRUE(leave);
        ASSERT_TRUE(h->Tap(leave->path()));
        h->Step(2);
        EXPECT_EQ(TimePause::GetCount(), 0);
        EXPECT_FALSE(UIManager::GetSpecifiedUI(c.screen));
        EXPECT_TRUE(UIManager::GetSpecifiedUI("Detail"));
        EXPECT_TRUE(UIManager::GetSpecifiedUI("LittleShip"));
    }

    // Another yes/no box open: no offer, no level.
    ASSERT_TRUE(CommonUI::InitJudgeUI());
    const int held = TimePause::GetCount();
    Touch(PortGroupTypeName_TypeId::supplyPort, "0");
    EXPECT_EQ(TimePause::GetCount(), held);
    ExploreSceneUI::JudgeEnterPortUI("32221");
    ExploreSceneUI::CreateMapChangeUI();
    EXPECT_EQ(TimePause::GetCount(), held);
    EXPECT_EQ(UIManager::StackNames().back(), "JudgeUI");

    // A village without its row: an error line and straight back to sea.
    UIManager::PopSpecifiedUI("JudgeUI");
    h->Step(1);
    eng::LogCapture log;
    Touch(PortGroupTypeName_TypeId::city, "village_99");
    ASSERT_TRUE(Yes());
    EXPECT_TRUE(log.Contains("table \"village\" row \"village_99\"")) << log.text();
    EXPECT_EQ(TimePause::GetCount(), 0);
    EXPECT_TRUE(UIManager::GetSpecifiedUI("Detail"));
    EXPECT_FALSE(Saved("1001").cityList.count("village_99"));
}

TEST_F(LandingTest, EnteringAPortReportsTheVoyageOrStopsAtAnArrest) {
    ASSERT_TRUE(Enter());
    {
        // A port the table does not know: an error line, no question, no level.
        eng::LogCapture log;
        ExploreSceneUI::JudgeEnterPortUI("39999");
        h->Step(1);
        EXPECT_TRUE(log.Contains("\"39999\"")) << log.text();
        EXPECT_FALSE(UIManager::GetSpecifiedUI("JudgeUI"));
        EXPECT_EQ(TimePause::GetCount(), 0);
    }
    ExploreSceneUI::JudgeEnterPortUI("32221");
    h->Step(1);
    EXPECT_EQ(TimePause::GetCount(), 1);
    EXPECT_NE(BoxText().find(*PortConf::GetName("32221")), std::string::npos) << BoxText();
    ASSERT_TRUE(No());
    EXPECT_EQ(TimePause::GetCount(), 0);

    // An arrest number of 25000 and a roll under the first patrol's chance: the patrol's talk with
    // the short number, and no sea report.
    Grid::userData->rank.arrestNumber = 25000;
    ExploreSceneUI::JudgeEnterPortUI("32221");
    h->Step(1);
    MathUtil::ForceDraws({0});
    ASSERT_TRUE(Yes());
    h->Step(30);
    EXPECT_FALSE(UIManager::GetSpecifiedUI("seaReport"));
    ASSERT_TRUE(UIManager::GetSpecifiedUI("NpcChat"));
    std::string line = LanguageUtil::get("elsetalk_bfleet_1_1");
    line.replace(line.find("{a%}"), 4, "2W");
    h->Tap("UI/NpcChat(Clone)/background_btn");
    h->Step(1);
    EXPECT_TRUE(h->HasVisibleText(line)) << h->DumpTree();

    // No arrest: the report, then the port. The home port is a main port, asked like any other.
    Grid::userData->rank.arrestNumber = 0;
    ASSERT_TRUE(Enter());
    PortSceneInitData::portTypeId.reset();
    Touch(PortGroupTypeName_TypeId::main, "32221");
    EXPECT_EQ(PortSceneInitData::portTypeId, "32221");
    EXPECT_NE(BoxText().find(*PortConf::GetName("32221")), std::string::npos) << BoxText();
    ASSERT_TRUE(Yes());
    ASSERT_TRUE(h->StepUntil([this] { return h->sceneName() == "Port"; }, 600));
}

TEST_F(LandingTest, TheSupplyPortChargesForFoodOnlyAndRepairsForWhatIsMissing) {
    ASSERT_TRUE(Enter());
    Team& team = Fleet();
    UserData& ud = *Grid::userData;
    TimePause::Add();
    ExploreSceneUI::InitSupplyPortUI();
    h->Step(1);
    ASSERT_TRUE(UIManager::GetSpecifiedUI("supplyPortUI"));
    const int64_t waterCap = team.getMaxWaterNum(team.maxSupplyPercent);
    const int64_t foodCap = team.getMaxFoodNum(team.maxSupplyPercent);
    EXPECT_EQ(TextOf("supplyPortUI", "Text_10"), std::to_string(waterCap + foodCap));

    struct Case {
        const char* what;
        int64_t food, water, money;
        std::string line;   // a refusal line, or "" for the confirmation
        int64_t moneyAfter;
    } cases[] = {
        {"all full", foodCap, waterCap, 100, LanguageUtil::get("chatId_146"), 100},
        {"water short: free", foodCap, 0, 100, "", 100},
        {"too little money", foodCap - 5, waterCap, 49, LanguageUtil::get("chatId_134"), 49},
        {"money equal to the cost", foodCap - 5, waterCap, 50, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        team.totalFood = c.food;
        team.totalWater = c.water;
        ud.money = c.money;
        SupplyPortUI::GetInstance()->Refresh();
        ASSERT_TRUE(TapPart("supplyPortUI", "Button_2"));
        h->Step(2);
        if (c.line.empty()) {
            const std::string text = BoxText();
            const int64_t f = std::max<int64_t>(0, foodCap - c.food);
            EXPECT_NE(text.find(std::to_string(f * 10) + "金币"), std::string::npos) << text;
            EXPECT_EQ(text.find('@'), std::string::npos) << text;
            ASSERT_TRUE(Yes());
            EXPECT_EQ(team.totalFood, foodCap);
            EXPECT_EQ(team.totalWater, waterCap);
            EXPECT_FALSE(UIManager::GetSpecifiedUI("JudgeUI"));
        } else {
            h->Tap("UI/NpcChat(Clone)/background_btn");
            h->Step(1);
            EXPECT_TRUE(h->HasVisibleText(c.line)) << h->DumpTree();
            TapThroughChat();
        }
        EXPECT_EQ(ud.money, c.moneyAfter);
        EXPECT_EQ(TimePause::GetCount(), 1) << "only the landing's level";
    }

    // Full hull: the repair button is off. Ten points missing cost 100.
    auto* repair = PartOf("supplyPortUI", "Button_1")->GetComponent<eng::Button>();
    EXPECT_EQ(team.totalHP, team.totalMaxHP);
    EXPECT_FALSE(repair->interactable);
    team.ships.front()->hp -= 10;
    team.UpdateData(false);
    SupplyPortUI::GetInstance()->Refresh();
    EXPECT_TRUE(repair->interactable);
    ud.money = 100;
    ASSERT_TRUE(TapPart("supplyPortUI", "Button_1"));
    h->Step(2);
    ASSERT_TRUE(Yes());
    EXPECT_EQ(ud.money, 0);
    EXPECT_EQ(team.totalHP, team.totalMaxHP);
    EXPECT_FALSE(repair->interactable);
}

TEST_F(LandingTest, AVillageFeastsExploresPlundersAndIsSearchedOnce) {
    ASSERT_TRUE(Enter());
    UserData& ud = *Grid::userData;
    Team& team = Fleet();
    team.totalFood = team.getMaxFoodNum(team.maxSupplyPercent);
    TimePause::Add();
    ExploreSceneUI::InitVillageUI("village_1");
    h->Step(1);
    ASSERT_TRUE(UIManager::GetSpecifiedUI("VillageUI"));
    CityInfo& village = *Saved("1001").cityList.at("village_1");
    EXPECT_TRUE(village.isFind);
    EXPECT_EQ(TextOf("VillageUI", "Text_5"), "0");
    std::string error;
    EXPECT_EQ(ExpectValues::Read("village.friendly", error), "0") << error;

    // Grade "C": explored at friendship 0; the card shows, the discovery is learnt.
    ASSERT_TRUE(TapPart("VillageUI", "Button_1"));
    h->Step(2);
    TapThroughChat();
    EXPECT_TRUE(ud.JudgeFoundDiscovry("disc_1"));
    EXPECT_TRUE(village.isExplore);
    ASSERT_TRUE(UIManager::GetSpecifiedUI("FindSpriteUI"));
    ASSERT_TRUE(TapPart("FindSpriteUI", "Image_Button_1"));
    EXPECT_EQ(TextOf("VillageUI", "Text_4"), *DiscovryConf::GetDiscovryName("disc_1"));
    EXPECT_EQ(TimePause::GetCount(), 1);

    // A feast at 95 with the plain research effect (10) ends at 100, 20 food spent.
    village.friendly = 95;
    const int64_t food = team.totalFood;
    ASSERT_TRUE(TapPart("VillageUI", "Button_2"));
    h->Step(1);
    ASSERT_TRUE(Yes());
    TapThroughChat();
    EXPECT_EQ(village.friendly, 100);
    EXPECT_EQ(team.totalFood, food - 20);
    EXPECT_EQ(TimePause::GetCount(), 1);

    // Both finds in one search, then the search is off.
    const size_t gems = ud.backpack.treasureBag.size();
    ASSERT_TRUE(TapPart("VillageUI", "Button_5"));
    for (int i = 0; i < 30 && (UIManager::GetSpecifiedUI("NpcChat") || UIManager::GetSpecifiedUI("FindSpriteUI")); ++i) {
        if (UIManager::StackNames().back() == "FindSpriteUI") TapPart("FindSpriteUI", "Image_Button_1");
        else h->Tap("UI/NpcChat(Clone)/background_btn");
        h->Step(2);
    }
    EXPECT_TRUE(village.debrisFind);
    EXPECT_TRUE(village.gemFind);
    EXPECT_EQ(ud.backpack.treasureBag.size(), gems + 1);
    EXPECT_FALSE(PartOf("VillageUI", "Button_5")->GetComponent<eng::Button>()->interactable);
    EXPECT_EQ(TimePause::GetCount(), 1);

    // Plunder a fleet of 10 and 7 sailors: 7 and 5 stay, 5 water and 5 food come aboard.
    if (team.ships.size() < 2) {
        ASSERT_TRUE(ud.AddShipToShipBag("2104", true, true));
    }
    ASSERT_EQ(team.ships.size(), 2u);
    team.ships[0]->maxSailorNum = team.ships[1]->maxSailorNum = 20;
    team.ships[0]->sailorNum = 10;
    team.ships[1]->sailorNum = 7;
    team.UpdateData(false);
    team.totalWater = team.totalFood = 0;
    ASSERT_TRUE(TapPart("VillageUI", "Button_3"));
    h->Step(1);
    ASSERT_TRUE(Yes());
    TapThroughChat();
    EXPECT_EQ(team.ships[0]->sailorNum, 7);
    EXPECT_EQ(team.ships[1]->sailorNum, 5);
    EXPECT_EQ(team.totalWater, 5);
    EXPECT_EQ(team.totalFood, 5);
    EXPECT_EQ(village.friendly, 0);
    EXPECT_TRUE(village.plunderState);
    EXPECT_EQ(TimePause::GetCount(), 1);
}

TEST(VillageRules, FriendshipNeedsByGradeAndTheFeastGainRounded) {
    for (auto [rare, need] : std::vector<std::pair<std::string, int>>{{"C", 0}, {"B", 20}, {"A", 50}, {"S", 80}, {"SS", 100}, {"D", 0}})
        EXPECT_EQ(VillageUI::FriendNeed(rare), need) << rare;
    // A research bonus of 0.3: the float product rounded is 13, the truncated double one 12.
    EXPECT_EQ(VillageUI::FeastGain(1.3f), 13);
    EXPECT_EQ(static_cast<int>(static_cast<double>(1.3f) * 10), 12);
    EXPECT_EQ(VillageUI::FeastGain(1.0f), 10);
}
