// The HUD bars: the fleet bar's texts, sliders, warnings and sea marks, the head bar's money
// through the player state's notice, the ship-interior button, and one yes/no panel at a time.
#include "data/TimePause.h"
#include "data/fleet/FleetHooks.h"
#include "governance/HeadUI.h"
#include "port/CommonUI.h"
#include "shell/chat/MarketNpcChatUI.h"
#include "shell/chat/StreetNpcChatUI.h"
#include "shell/dialogs/JudgeUI.h"
#include "shell/ui/ExitCurrentUIBtn.h"
#include "tests/port/PortFixture.h"

namespace {

// Checks what the HUD shows for given player state: the fleet bar, the head bar's money, the
// button to the ship interior and the yes/no panels. Most tests write straight into the team or
// the money and then ask for a redraw, since a plain write tells the bars nothing; grants and the
// fleet hook are the paths that redraw by themselves. The player object, the chase number and the
// pause count are global state, which the tests set and check directly.
class HudTest : public PortTest {
protected:
    void SetUp() override {
        PortTest::SetUp();
        NewGameInPort();
    }
    // Needed after each direct change to the team; until then the bar keeps the old values.
    void Refresh() { TeamInfoUI::GetInstance()->Refresh(); }
    static eng::Color Colour(const std::string& part) { return BarPart(part)->GetComponent<eng::Text>()->color; }
    static std::string HeadText(const std::string& part) {
        eng::GameObject* g = UIHelper::Get(HeadUI::GetInstance()->HeadUIDecendantsBag, part);
        return g ? g->GetComponent<eng::Text>()->text() : "<none>";
    }
};

TEST_F(HudTest, TheShareIsWrittenInItsShortestFormAndSlidersNeverShowNaN) {
    struct Case {
        float share;
        const char* text;
    };
    // No trailing zeros: 0.375 gives "37.5%" but 0.5 gives "50%". 0.3f is not exactly 0.3, and
    // that small error must not reach the text.
    for (const Case& c : {Case{0.5f, "50%"}, Case{0.375f, "37.5%"}, Case{0.0f, "0%"}, Case{1.0f, "100%"}, Case{0.3f, "30%"}}) {
        EXPECT_EQ(TeamInfoUI::PercentText(c.share), c.text) << c.share;
    }
    // A slider runs from 0 to 100, so 25 of 200 is 12.5. A maximum of 0 gives 0 without dividing,
    // as 5/0 would be infinite and 0/0 NaN.
    EXPECT_EQ(TeamInfoUI::SliderValue(5, 0), 0.0f);
    EXPECT_EQ(TeamInfoUI::SliderValue(0, 0), 0.0f);
    EXPECT_FLOAT_EQ(TeamInfoUI::SliderValue(25, 200), 12.5f);

    // A fleet with every total 0: each slider reads 0, none NaN.
    Team& team = User().team;
    team.totalMaxSailorNum = 0;
    team.totalMaxHP = 0;
    team.totalHP = 0;
    team.ships.clear();
    team.maxSupplyPercent = 0.375f;
    Refresh();
    // NaN equals nothing, itself included, so this comparison would also catch a NaN.
    for (const char* s : {"sailornum_slider", "foodnum_slider", "water_slider", "hp_slider"}) EXPECT_EQ(Slider(s), 0.0f) << s;
    // The store slider comes from the supply share alone, 0.375 times 100, so the empty totals do
    // not pull it to 0.
    EXPECT_FLOAT_EQ(Slider("store_slider"), 37.5f);
    EXPECT_EQ(BarText("_storagesnum_text"), "37.5%");
    EXPECT_EQ(BarText("_shipnum_text"), "0");
}

TEST_F(HudTest, EmptySuppliesAndCrewShowInRedAndTheSpeedCarriesItsUnit) {
    Team& team = User().team;
    team.totalFood = 0;
    team.totalWater = 12;
    team.totalSailorNum = 0;
    team.speed = 7;
    Refresh();
    EXPECT_EQ(BarText("_food_text"), "0");
    // Only 0 turns the text red; 12 units of water stay white.
    EXPECT_EQ(Colour("_food_text"), (eng::Color{1, 0, 0, 1}));
    EXPECT_EQ(Colour("_water_text"), eng::Color::white());
    EXPECT_EQ(Colour("_sailornum_text"), (eng::Color{1, 0, 0, 1}));
    EXPECT_EQ(BarText("_speed_text"), "7" + Tx("chatId_87"));
    team.totalFood = 40;
    Refresh();
    // The colour has to be set on both paths, or a text once red would stay red after restocking.
    EXPECT_EQ(Colour("_food_text"), eng::Color::white());
    // The fleet model's own calls reach the bar.
    team.totalFood = 41;
    // Goes through the hook instead of the fixture's Refresh, so it also shows that the HUD has
    // installed itself there.
    FleetHooks::RefreshTeamInfo();
    EXPECT_EQ(BarText("_food_text"), "41");
}

TEST_F(HudTest, TheSeaMarksChangeOnlyWhileTheShipIsAtSea) {
    auto shown = [](const char* m) { return BarPart(m)->activeSelf(); };
    BattleSceneInitData::chaseNumber = 3;
    Refresh();
    EXPECT_FALSE(shown("little_sea_Red")) << "in port the marks stay as the resource has them";
    EXPECT_FALSE(shown("little_sea"));
    eng::GameObject* ship = eng::GameObject::Create("player");
    // A player object in Grid is what makes the bar treat the ship as at sea; a bare object is
    // enough.
    Grid::player = ship;
    Refresh();
    EXPECT_TRUE(shown("little_sea_Red"));
    EXPECT_FALSE(shown("little_sea"));
    EXPECT_FALSE(shown("Chicken_Pop")) << "not weighed during a chase";
    // A chase number below 0 is put back to 0 by the redraw and counts as no chase, so the
    // supplies are weighed again.
    BattleSceneInitData::chaseNumber = -2;
    User().team.totalFood = 0;
    Refresh();
    EXPECT_EQ(BattleSceneInitData::chaseNumber, 0);
    EXPECT_FALSE(shown("little_sea_Red"));
    EXPECT_TRUE(shown("little_sea"));
    EXPECT_TRUE(shown("Chicken_Pop")) << "no food: under six days left";
    // The handle is global: left set, later code would take the ship to be at sea. It is cleared
    // before the object it points to is destroyed.
    Grid::player.reset();
    eng::Object::Destroy(ship);
}

TEST_F(HudTest, TheShipInteriorButtonWaitsOutAStreetChatThenWorksOnce) {
    eng::GameObject* button = CommonUI::GetInstance()->TeamAnim->FindDeep("team_manager");
    ASSERT_TRUE(button);
    MarketNpcChatUI::GetInstance()->InitMarketNpcChatUI(MartetNpcType::dog, "Tid_913", nullptr, true);
    h->Step(2);
    ASSERT_TRUE(StreetNpcChatUI::HasInstance() && StreetNpcChatUI::GetInstance()->NpcChat);
    // Invoked directly, so the handler runs whether or not the chat box covers the button.
    button->GetComponent<eng::Button>()->onClick.Invoke();
    h->Step(3);
    EXPECT_EQ(h->sceneName(), "Port");
    // The listener must survive a refused tap, or the button would be dead once the chat closes.
    EXPECT_EQ(button->GetComponent<eng::Button>()->onClick.size(), 1u) << "still usable";
    StreetNpcChatUI::GetInstance()->DestroyNpcChat();
    h->Step(1);
    button->GetComponent<eng::Button>()->onClick.Invoke();
    // The listener is removed at once, before the scene has changed, so a second tap during
    // loading cannot start another change.
    EXPECT_EQ(button->GetComponent<eng::Button>()->onClick.size(), 0u) << "a second tap does nothing";
    ASSERT_TRUE(h->StepUntil([&] { return h->sceneName() == "ShipBody"; }, 600));
    // The ship interior's bar hides its caption.
    CommonUI::InitShipBodyInsideUI();
    h->Step(1);
    EXPECT_FALSE(BarPart("chinese")->activeSelf());
}

TEST_F(HudTest, AGrantRedrawsTheHeadBarThroughThePlayerStatesNotice) {
    EXPECT_EQ(HeadText("money_text"), "0");
    // Item "6093" is the money itself: granting 1234 of it adds to the purse, and no redraw is
    // asked for here.
    User().ChangeMaterialNum("6093", 1234);
    EXPECT_EQ(HeadText("money_text"), "1234");
    User().money = 99999998;
    HeadUI::UpdateMoneyUI();
    EXPECT_EQ(HeadText("money_text"), "99999998");
    // From 99999999 on, the amount is divided by 10000000, the rest is dropped and a unit is
    // added: 99999999 gives 9 and 1234567890 gives 123. One less is still written in full.
    User().money = 99999999;
    HeadUI::UpdateMoneyUI();
    EXPECT_EQ(HeadText("money_text"), "9" + Tx("chatId_243"));
    User().money = 1234567890;
    HeadUI::UpdateMoneyUI();
    EXPECT_EQ(HeadText("money_text"), "123" + Tx("chatId_243"));
    // The bar gone, a grant changes only the money.
    UIManager::Clear();
    // The notice must cope with a closed bar and must not open a new one.
    User().ChangeMaterialNum("6093", 1);
    EXPECT_FALSE(HeadUI::HasInstance() && HeadUI::GetInstance()->headUI);
}

TEST_F(HudTest, OnlyOneYesNoPanelAtATimeWhicheverOpensFirst) {
    auto tapNo = [&](eng::GameObject* panel) {
        eng::GameObject* no = panel->FindDeep("judge_button_no");
        ASSERT_TRUE(no);
        // Added only when the panel does not already have the handler, so that one tap is handled
        // once.
        if (!no->GetComponent<JudgeBtnNo>()) no->AddComponent<JudgeBtnNo>();
        h->Step(1);
        no->GetComponent<JudgeBtnNo>()->OnClick();
        h->Step(1);
    };
    // The HUD's panel first: the shell's is refused, and closing the HUD's leaves nothing open.
    TimePause::Add();
    // While this panel is open the shell's request returns false and keeps no handle to a panel.
    eng::GameObject* hud = CommonUI::InitJudgeUI();
    ASSERT_TRUE(hud);
    EXPECT_FALSE(JudgeUI::GetInstance()->InitJudgeUI([] {}, "chatId_102"));
    EXPECT_FALSE(JudgeUI::GetInstance()->JudgeUi);
    tapNo(hud);
    EXPECT_FALSE(CommonUI::GetInstance()->JudgeUI);
    // The pause added by hand before the panel opened is released by No.
    EXPECT_EQ(TimePause::GetCount(), 0);
    EXPECT_FALSE(UIManager::GetSpecifiedUI("JudgeUI"));

    // The shell's first: the HUD's is none (and no level may be taken for it).
    ASSERT_TRUE(JudgeUI::GetInstance()->InitJudgeUI([] {}, "chatId_102"));
    eng::LogCapture log;
    // The refusal is a null result and a log line, so callers have to check the pointer before
    // using the panel.
    EXPECT_EQ(CommonUI::InitJudgeUI(), nullptr);
    EXPECT_TRUE(log.Contains("a yes/no panel is open already"));
    TimePause::Add();
    tapNo(JudgeUI::GetInstance()->JudgeUi.get());
    EXPECT_FALSE(CommonUI::GetInstance()->JudgeUI);
    EXPECT_EQ(TimePause::GetCount(), 0);
    EXPECT_FALSE(UIManager::GetSpecifiedUI("JudgeUI"));
    // And after both, either opens again.
    EXPECT_TRUE(CommonUI::InitJudgeUI());
}

}  // namespace
