// The lookout: the list of up to four fleets around the ship by kind, the attack mark, the card's
// standing and verdict, and the attack: refused at home, asked first, or ended by an arrest.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/TimePause.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "explore/fleets/Merchant.h"
#include "explore/fleets/Warship.h"
#include "explore/map/TileMapUtil.h"
#include "explore/observe/ObserveDetailUI.h"
#include "explore/observe/ObservePanelUI.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/dialogs/JudgeUI.h"
#include "shell/util/MathUtil.h"
#include "tests/explore/NpcFixture.h"

namespace {

// Shared set-up for the lookout tests. The ship stands at (30, 30), Fleet puts targets due east of
// it, Open builds the list around it, and Click drives the list and card through taps. ListPart
// and CardPart look the panel up afresh on each call, so a panel that has closed gives null rather
// than a stale pointer.
class ObserveTest : public NpcTest {
protected:
    void SetUp() override {
        NpcTest::SetUp();
        // Fleet measures its offsets from this same point, so moving the ship means changing the
        // 30s there too.
        ship_ = Ship(30, 30);
    }
    // A fleet of kind T on its layer, `px` scaled units east of the ship, named `name`.
    template <class T> T* Fleet(const char* layer, float px, const std::string& name, CountryType nation) {
        eng::GameObject* g = eng::GameObject::Create(name);
        // Layer and collider are enough to be picked up by the lookout; the stray object in a
        // later test has both, carries no fleet and still uses up a slot.
        g->layer = eng::LayerMask::NameToLayer(layer);
        // Distances are given in scaled units, 70 to a world unit: px 200 lands at x = 30 + 2.857,
        // inside the list's 280 (4.0 world units) but outside the attack's 150 (2.143).
        g->transform()->SetPosition({30 + px / 70.0f, 30, 0});
        g->AddComponent<eng::CircleCollider2D>()->SetRadius(0.05f);
        g->AddComponent<eng::SpriteRenderer>();
        T* f = g->AddComponent<T>();
        auto row = std::make_shared<PathFleet>();
        row->name = name;
        row->nation = nation;
        row->rank = "B";
        row->captain = "pnpc_1";
        row->npctype = "1";
        row->ships = {"4001", "0", "0", "0", "0", "0", "0", "0", "0"};
        f->fleet = row;
        f->fleetType = NpcTypeName_TypeId::merchantFleet;
        // Fleets given the same name also share a key, so a test that needs its own saved record
        // must set the key afterwards.
        f->key = name;
        return f;
    }
    // Null when the list is closed or has no such part; Shown and TextIn both accept that null.
    static eng::GameObject* ListPart(const std::string& name) {
        eng::GameObject* p = UIManager::GetSpecifiedUI("ObservePanelUI");
        return p ? p->FindDeep(name) : nullptr;
    }
    static eng::GameObject* CardPart(const std::string& name) {
        eng::GameObject* p = UIManager::GetSpecifiedUI("ObserveDetailUI");
        return p ? p->FindDeep(name) : nullptr;
    }
    // The marker text keeps a missing label apart from an empty one, and makes a failed comparison
    // readable.
    static std::string TextIn(eng::GameObject* g) {
        auto* t = g ? g->GetComponent<eng::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
    // A part under a hidden parent counts as hidden, and so does a missing part, so a false result
    // doesn't tell the two apart.
    static bool Shown(eng::GameObject* g) { return g && g->activeInHierarchy(); }
    // Fleets and standings have to be in place before this call, because the list is built from
    // the scene as it is now. It leaves one pause level held, which the level counts in the tests
    // include.
    void Open() {
        TimePause::Add();  // the mate's observe line leaves its level to the list
        ObservePanelUI::InitObservePanelUI();
        h->Step(1);
    }
    // A failed assertion here leaves only this helper, and the calling test carries on with its
    // next line.
    void Click(eng::GameObject* g) {
        ASSERT_TRUE(g);
        h->Tap(g->path());
        h->Step(1);
    }
    // Stands for abroad only as long as the player's own country is a different one.
    static const CountryType kForeign = CountryType::Country_Ice;

    ExplorePlayer* ship_ = nullptr;
};

}  // namespace

TEST_F(ObserveTest, FiveMerchantsFillTheFourSlotsAndLaterKindsGetNone) {
    for (int n = 1; n <= 5; ++n) Fleet<::Merchant>("merchant", 20.0f * n, "fleet_name_3101", kForeign);
    // The warship is the nearest of all, at 10 against 20 for the first merchant, yet it gets no
    // slot: kind goes before distance.
    Fleet<Warship>("warFleet", 10, "fleet_name_3401", kForeign);
    Open();
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(Shown(ListPart("Item_" + std::to_string(n))));
        // The bracketed suffix is the attack mark. All four listed merchants, at 20 to 80, lie
        // within the reach of 150.
        EXPECT_EQ(TextIn(ListPart("Text_" + std::to_string(n) + "_2")),
                  LanguageUtil::get("fleet_name_3101") + " (" + LanguageUtil::get("chatId_392") + ")");
        EXPECT_EQ(TextIn(ListPart("Text_" + std::to_string(n) + "_1")), Rank::GetCountryName(kForeign));
    }
    EXPECT_EQ(ObservePanelUI::GetInstance()->i, 0);

    // The close gives the observe line's level back.
    EXPECT_EQ(TimePause::GetCount(), 1);
    Click(ListPart("button_1"));
    EXPECT_FALSE(UIManager::GetSpecifiedUI("ObservePanelUI"));
    EXPECT_EQ(TimePause::GetCount(), 0);
}

TEST_F(ObserveTest, AHitWithoutAFleetOfItsKindStillTakesItsSlot) {
    // Nearer than the merchant: a merchant-layer object that carries no merchant.
    eng::GameObject* stray = eng::GameObject::Create("stray");
    stray->layer = eng::LayerMask::NameToLayer("merchant");
    // At 5 units against the merchant's 40 the stray is met first and uses slot 1, which stays
    // hidden; the merchant moves to slot 2 and the warship, a later kind, to slot 3.
    stray->transform()->SetPosition({30 + 5 / 70.0f, 30, 0});
    stray->AddComponent<eng::CircleCollider2D>()->SetRadius(0.05f);
    Fleet<::Merchant>("merchant", 40, "fleet_name_3101", kForeign);
    Fleet<Warship>("warFleet", 60, "fleet_name_3401", kForeign);
    Open();
    EXPECT_FALSE(Shown(ListPart("Item_1")));
    // Searching backwards from position 0 is a prefix test, so the name is checked and the attack
    // mark after it is ignored.
    EXPECT_EQ(TextIn(ListPart("Text_2_2")).rfind(LanguageUtil::get("fleet_name_3101"), 0), 0u);
    EXPECT_EQ(TextIn(ListPart("Text_3_2")).rfind(LanguageUtil::get("fleet_name_3401"), 0), 0u);
    EXPECT_FALSE(Shown(ListPart("Item_4")));
}

TEST_F(ObserveTest, AFleetOutOfAttackRangeHasNoMarkAndAnInertAttack) {
    Fleet<::Merchant>("merchant", 200, "fleet_name_3101", kForeign);  // within 280, beyond 150
    Open();
    // The bare name, without the bracketed suffix, is how the list shows a fleet beyond reach.
    EXPECT_EQ(TextIn(ListPart("Text_1_2")), LanguageUtil::get("fleet_name_3101"));
    Click(ListPart("Item_1"));
    ASSERT_TRUE(UIManager::GetSpecifiedUI("ObserveDetailUI"));
    auto* attack = CardPart("button_1")->GetComponent<eng::Button>();
    EXPECT_FALSE(attack->IsInteractable());
    Click(CardPart("button_1"));
    // The tap on the inert button must not bring up the question that an attack in range asks.
    EXPECT_FALSE(JudgeUI::GetInstance()->GetJudgeUI());
    Click(CardPart("button_2"));
    EXPECT_FALSE(UIManager::GetSpecifiedUI("ObserveDetailUI"));
    EXPECT_TRUE(UIManager::GetSpecifiedUI("ObservePanelUI")) << "the list stays under the card";
}

TEST_F(ObserveTest, TheCardShowsTheStandingRedOnlyAbroad) {
    // Read from the player's data rather than fixed, so the home case follows whatever country the
    // fixture sets.
    const CountryType home = Grid::userData->rank.countryType;
    struct Case {
        CountryType nation;
        int32_t contribution;
        const char* relation;
        bool red;
    } cases[] = {{kForeign, -5, "Tid_982", true}, {kForeign, 0, "Tid_983", false}, {home, 0, "Tid_984", false}};
    // Must match the 100 passed to GetAssessmentMsg below, since the card weighs the enemy's
    // strength against the team's.
    Grid::userData->team.totalFightNum = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.relation);
        // Set before the card opens, because the card's standing, relation and colour all come
        // from it.
        Standing(c.nation, c.contribution);
        ::Merchant* m = Fleet<::Merchant>("merchant", 50, "fleet_name_3101", c.nation);
        Open();
        Click(ListPart("Item_1"));
        EXPECT_EQ(TextIn(CardPart("text_title")), LanguageUtil::get("fleet_name_3101"));
        EXPECT_EQ(TextIn(CardPart("Text_1_2")), "B" + LanguageUtil::get("Tid_752"));
        EXPECT_EQ(TextIn(CardPart("Text_2_2")), Rank::GetCountryName(c.nation));
        EXPECT_EQ(TextIn(CardPart("Text_1_3")),
                  TileMapUtil::GetAssessmentMsg(TileMapUtil::GetEnemyFightNum(*m->fleet), 100));
        EXPECT_EQ(TextIn(CardPart("Text_2_4")), LanguageUtil::get(c.relation));
        EXPECT_EQ(TextIn(CardPart("Text_2_3")), std::to_string(c.contribution));
        const eng::Color colour = CardPart("Text_2_3")->GetComponent<eng::Text>()->GetColor();
        // Red needs both channels to match; a difference in either one counts as not red.
        EXPECT_EQ(colour.r == Global::InsufficentRed.r && colour.g == Global::InsufficentRed.g, c.red);
        // Each case needs a clean scene: with the old fleet left at 50, the next list would hold
        // two, and Item_1 might open the wrong one. Clearing the pause levels stops Open's level
        // from adding up over the cases.
        UIManager::Clear();
        eng::Object::Destroy(m->gameObject());
        TimePause::Clear();
        h->Step(1);
    }
    // Home ships are never shown red, whatever the standing.
    Standing(home, -50);
    // The home flag decides before the standing does: -50 gives the same text as 0 did at home,
    // while -5 abroad already gave the hostile one.
    EXPECT_EQ(std::string(ObserveDetailUI::RelationId(true, -50)), "Tid_984");
}

TEST_F(ObserveTest, AttackingAHomeFleetPlaysTheRefusalAndNeverFights) {
    Fleet<::Merchant>("merchant", 50, "fleet_name_3101", Grid::userData->rank.countryType);
    Open();
    Click(ListPart("Item_1"));
    Click(CardPart("button_1"));
    EXPECT_FALSE(JudgeUI::GetInstance()->GetJudgeUI());
    ASSERT_FALSE(ChatLines().empty());
    EXPECT_EQ(ChatLines()[0], LanguageUtil::get("elsetalk_else_2_1"));
    // One level from Open and one from the running chat.
    EXPECT_EQ(TimePause::GetCount(), 2);
    TapThrough();
    EXPECT_EQ(TimePause::GetCount(), 1) << "the chat gives its own level back";
    EXPECT_TRUE(UIManager::GetSpecifiedUI("ObserveDetailUI")) << "the card stays";
    EXPECT_NE(LoadingSceneInitData::nextSceneName, "Battle");
}

TEST_F(ObserveTest, TheAttackAsksThenFightsOrIsArrestedByAPatrol) {
    // Arrest number 0: no draw at all, the battle against the observed fleet.
    ::Merchant* m = Fleet<::Merchant>("merchant", 50, "fleet_name_3101", kForeign);
    // Kept so that the battle data can be compared by pointer: it must be this very fleet, not an
    // equal copy.
    const std::shared_ptr<PathFleet> fleet = m->fleet;
    Open();
    Click(ListPart("Item_1"));
    Click(CardPart("button_1"));
    ASSERT_TRUE(JudgeUI::GetInstance()->GetJudgeUI());
    EXPECT_EQ(TextIn(JudgeUI::GetInstance()->GetJudgeUI()->FindDeep("judge_box_text")), LanguageUtil::get("chatId_110"));
    // Forced only after the question is up, so the draw is still unused when the yes button is
    // tapped.
    MathUtil::ForceDraws({0.0});  // were the patrol asked, this draw would arrest
    Click(JudgeUI::GetInstance()->GetJudgeUI()->FindDeep("judge_button_yes"));
    EXPECT_EQ(LoadingSceneInitData::nextSceneName, "Battle");
    EXPECT_EQ(BattleSceneInitData::enemyShipType, NpcTypeName_TypeId::merchantFleet);
    EXPECT_EQ(BattleSceneInitData::npcFleet, fleet);
    EXPECT_FALSE(BattleSceneInitData::isDefense);
}

TEST_F(ObserveTest, AnArrestClosesTheCardAndClearsTheObservedFleet) {
    auto saved = Grid::userData->GetMapSaveData("1001");
    ASSERT_TRUE(saved);
    auto state = std::make_shared<MerchantSaveState>();
    // The record is filed under the key given to the fleet below; that match lets the arrest reach
    // it and set its battle flag.
    saved->merchantsState["m1"] = state;
    ::Merchant* m = Fleet<::Merchant>("merchant", 50, "fleet_name_3101", kForeign);
    m->key = "m1";
    // Anything but 0 lets the patrol be asked; together with the forced draw of 0.0 the arrest is
    // certain.
    Grid::userData->rank.arrestNumber = 1000000;
    Open();
    Click(ListPart("Item_1"));
    Click(CardPart("button_1"));
    MathUtil::ForceDraws({0.0});
    Click(JudgeUI::GetInstance()->GetJudgeUI()->FindDeep("judge_button_yes"));
    EXPECT_FALSE(UIManager::GetSpecifiedUI("ObserveDetailUI"));
    EXPECT_TRUE(state->battle) << "the observed fleet is dealt with for good";
    EXPECT_FALSE(ChatLines().empty()) << "the patrol's arrest dialogue";
    EXPECT_NE(LoadingSceneInitData::nextSceneName, "Battle") << "its battle comes after the dialogue";
    TapThrough();
    EXPECT_EQ(LoadingSceneInitData::nextSceneName, "Battle");
    // The opponent is now the patrol's kind, not the merchant that was attacked.
    EXPECT_EQ(BattleSceneInitData::enemyShipType, NpcTypeName_TypeId::bFleet);
}
