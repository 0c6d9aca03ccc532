// The sea HUD over the real sea map: wind, supplies, pause marker, honours, area, the yearly task
// and the navigation target; the ship button and its menu with the saved flag.
#include <filesystem>
#include <fstream>
#include <regex>

#include "data/player/SeaHudHooks.h"
#include "data/rows/world/PortConf.h"
#include "engine/core/Log.h"
#include "explore/WindUtil.h"
#include "explore/hud/ExploreUnfoldUI.h"
#include "governance/HeadUI.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/chat/NpcChatControl.h"
#include "shell/util/MathUtil.h"
#include "tests/explore/HudFixture.h"

namespace {
constexpr const char* kHud = "Detail";
}

TEST_F(HudTest, TheArrowIsSetFromTheWindEveryFrameAndCalmShowsTheSign) {
    ASSERT_TRUE(Enter());
    // Entry 3 of "0..7" and force "1": the wind blows toward 135 degrees.
    MathUtil::ForceDraws({3, 0});
    ASSERT_EQ(WindUtil::computeWindd("1001"), "3");
    ASSERT_EQ(WindUtil::computeWindp("1001"), "1");
    h->Step(90);
    ASSERT_TRUE(Shown(kHud, "windd"));
    EXPECT_FALSE(Shown(kHud, "winddstop"));
    EXPECT_FLOAT_EQ(PartOf(kHud, "windd")->transform()->localEulerAngles().z, -135.0f);
    EXPECT_EQ(TextOf(kHud, "windp"), "1");

    // Section 1003 has no wind at all.
    WindUtil::computeWindp("1003");
    h->Step(1);
    EXPECT_FALSE(Shown(kHud, "windd"));
    EXPECT_TRUE(Shown(kHud, "winddstop"));
    EXPECT_EQ(TextOf(kHud, "windp"), "0");
}

TEST_F(HudTest, SuppliesHonoursAreaAndThePauseMarkerFollowTheGame) {
    ASSERT_TRUE(Enter());
    UserData& ud = *Grid::userData;
    h->Step(1);
    EXPECT_EQ(TextOf(kHud, "leaveday"),
              std::to_string(ud.team.getLossDay(ud.team.totalFood, ud.team.totalWater)) + LanguageUtil::get("chatId_170"));
    EXPECT_EQ(TextOf(kHud, "Text_2"), LanguageUtil::get(Grid::map->mapConf.randomtypename));

    // An honour change redraws at once, through the player state's entry.
    ud.ChangeExploreHonor(120, true);
    EXPECT_EQ(TextOf(kHud, "Text_7"), std::to_string(ud.exploreHonor));
    EXPECT_EQ(TextOf(kHud, "Text_6"), std::to_string(ud.totalHoor()));
    EXPECT_EQ(TextOf(kHud, "Text_8"), std::to_string(ud.battleHonor));

    EXPECT_TRUE(Shown(kHud, "ismove_on"));
    EXPECT_FALSE(Shown(kHud, "ismove"));
    NpcChatControl::ShowNpcChat("Tid_1022");
    h->Step(2);
    ASSERT_EQ(TimePause::GetCount(), 1);
    EXPECT_TRUE(Shown(kHud, "ismove"));
    EXPECT_FALSE(Shown(kHud, "ismove_on"));
    TapThroughChat();
    EXPECT_EQ(TimePause::GetCount(), 0);
    EXPECT_TRUE(Shown(kHud, "ismove_on"));
    EXPECT_FALSE(Shown(kHud, "ismove"));
}

TEST_F(HudTest, TheYearlyTaskShowsItsProgressUntilItIsDone) {
    ASSERT_TRUE(Enter());
    UserData& ud = *Grid::userData;
    const std::string title = LanguageUtil::get("Tid_hud_annual");
    const std::string done = LanguageUtil::get("Tid_911");
    h->Step(1);
    EXPECT_FALSE(Shown(kHud, "annualDesc")) << "no task";

    auto t = std::make_shared<AnnualTask>();
    t->id = "assesstask_3";
    t->desc = "攒钱";
    t->num = 5000;
    t->timeLeft = 40;
    ud.task.annualTask = t;
    h->Step(1);
    EXPECT_FALSE(Shown(kHud, "annualDesc")) << "offered but not accepted";

    struct Case {
        const char* id;
        int64_t money, progress, num;
        std::string desc;
    } cases[] = {
        {"assesstask_3", 4999, 0, 5000, "攒钱"},
        {"assesstask_3", 5000, 0, 5000, done},
        {"killtask_1", 0, 300, 25000, "攒钱(300/2W)"},
        // The target is passed whole: a narrowed 5000000000 would not read "500000W".
        {"killtask_1", 0, 7, 5000000000LL, "攒钱(7/500000W)"},
        {"killtask_1", 0, 25000, 25000, done},
    };
    t->accepted = true;
    for (const Case& c : cases) {
        t->id = c.id;
        t->num = c.num;
        t->progress = c.progress;
        ud.money = c.money;
        h->Step(1);
        SCOPED_TRACE(std::string(c.id) + " " + std::to_string(c.progress) + "/" + std::to_string(c.num));
        EXPECT_TRUE(Shown(kHud, "annualDesc"));
        EXPECT_EQ(TextOf(kHud, "annualDesc"), c.desc);
        EXPECT_EQ(TextOf(kHud, "annualTitle"), title + ":");
        EXPECT_EQ(TextOf(kHud, "annualTitle1"), std::regex_replace(LanguageUtil::get("Tid_hud_annual_limit"),
                                                                  std::regex("\\{timelimit\\}"), "40"));
    }
}

TEST_F(HudTest, TheNavigationTargetShowsItsPortUntilCancelled) {
    Global::HintPortId = "32221";
    Global::HintArea = "1001";
    Global::MapCol = "1";
    Global::MapRow = "1";
    Global::HintPortPos = {3, 4};
    ASSERT_TRUE(Enter());
    EXPECT_TRUE(Shown(kHud, "portNameTxt"));
    EXPECT_EQ(TextOf(kHud, "portNameTxt"), *PortConf::GetName("32221"));
    ASSERT_TRUE(TapPart(kHud, "cancelNavigationBtn"));
    EXPECT_FALSE(Shown(kHud, "portNameTxt"));
    EXPECT_FALSE(Shown(kHud, "cancelNavigationBtn"));
    EXPECT_TRUE(Global::HintPortId.empty() && Global::HintArea.empty() && Global::MapCol.empty() && Global::MapRow.empty());
    EXPECT_EQ(Global::HintPortPos.x, 0);
    EXPECT_EQ(Global::HintPortPos.y, 0);

    eng::LogCapture log;
    Global::HintPortId = "99999";
    DetailUI::RefreshNavigation();
    EXPECT_FALSE(Shown(kHud, "portNameTxt"));
    EXPECT_TRUE(log.Contains("\"99999\" is no row of table \"port\"")) << log.text();
    Global::HintPortId.clear();
}

TEST_F(HudTest, TheShipButtonFoldsTheMenuAndABlockingPanelClosesItAndClearsTheFlag) {
    ASSERT_TRUE(Enter());
    UserData& ud = *Grid::userData;
    auto open = [] { return UIManager::GetSpecifiedUI("ExploreUnfold") != nullptr; };
    ASSERT_TRUE(ud.exploreUnfoldUIExpand);
    EXPECT_TRUE(open()) << "a new game starts with the menu out";

    ASSERT_TRUE(TapPart("LittleShip", "little_ship"));
    EXPECT_FALSE(open());
    EXPECT_FALSE(ud.exploreUnfoldUIExpand);
    ASSERT_TRUE(TapPart("LittleShip", "little_ship"));
    EXPECT_TRUE(open());
    EXPECT_TRUE(ud.exploreUnfoldUIExpand);

    // The world map over the sea: the press folds the menu and clears the flag, it does not toggle.
    eng::GameObject* world = UIManager::PushUI("Test/TestPanel");
    ASSERT_TRUE(world);
    world->name = "Worldmap";
    h->Step(1);
    ExploreUnfoldUI::RefreshExploreUnfoldUI(true);
    EXPECT_FALSE(open());
    EXPECT_FALSE(ud.exploreUnfoldUIExpand);
    ExploreUnfoldUI::RefreshExploreUnfoldUI(true);
    EXPECT_FALSE(open()) << "still blocked";
    EXPECT_FALSE(ud.exploreUnfoldUIExpand);
    UIManager::PopSpecifiedUI(world);
    h->Step(1);
    ASSERT_TRUE(TapPart("LittleShip", "little_ship"));
    EXPECT_TRUE(open());
    EXPECT_TRUE(ud.exploreUnfoldUIExpand);

    // Built again, the menu's buttons carry one handler each.
    ExploreUnfoldUI::GetInstance()->Disable();
    ExploreUnfoldUI::GetInstance()->Build();
    for (const char* b : {"Button_6", "Button_4", "Button_5"})
        EXPECT_EQ(PartOf("ExploreUnfold", b)->GetComponent<eng::Button>()->onClick.size(), 1u) << b;

    // A flag left clear stays clear on the next entry.
    ud.exploreUnfoldUIExpand = false;
    ASSERT_TRUE(Enter());
    EXPECT_FALSE(open());
}

// The observe button's line pauses; the observe panel is still to come, and must not leave the
// sea paused.
TEST_F(HudTest, ObserveAndSearchGiveEveryPauseLevelBack) {
    ASSERT_TRUE(Enter());
    for (const char* b : {"Button_4", "Button_5"}) {
        SCOPED_TRACE(b);
        ASSERT_TRUE(TapPart("ExploreUnfold", b));
        h->Step(2);
        EXPECT_EQ(TimePause::GetCount(), 1);
        TapThroughChat();
        h->Step(2);
        if (std::string(b) == "Button_4") {
            // The lookout's list holds the line's level until it is closed.
            EXPECT_EQ(TimePause::GetCount(), 1);
            ASSERT_TRUE(TapPart("ObservePanelUI", "button_1"));
            h->Step(2);
        }
        EXPECT_EQ(TimePause::GetCount(), 0);
        EXPECT_FALSE(UIManager::GetSpecifiedUI("NpcChat"));
    }
}

// The player state reaches the HUD only through its entry: no data source includes a sea panel.
TEST(SeaHudSources, NoDataSourceIncludesASeaHudHeader) {
    const std::regex panel("#include \"explore/(DetailUI|ExploreSceneUI|FishingHarvesUI|hud/|landing/|cards/)");
    for (const auto& e : std::filesystem::recursive_directory_iterator(std::string(TIDEMARK_SOURCE_DIR) + "/data")) {
        if (!e.is_regular_file()) continue;
        std::ifstream in(e.path());
        std::string line;
        while (std::getline(in, line)) EXPECT_FALSE(std::regex_search(line, panel)) << e.path() << ": " << line;
    }
}
