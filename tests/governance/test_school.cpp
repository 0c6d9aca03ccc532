// The school: teaching the port's science, the research tree and its way back.
#include "governance/SchoolMainUI.h"
#include "governance/school/SchoolText.h"
#include "governance/school/TechTree.h"
#include "governance/school/TechTreeUI.h"
#include "governance/school/teach.h"
#include "governance/school/teachUI.h"
#include "tests/governance/PubFixture.h"

// Teaches the port's science and browses the research tree, through the school's panels and once
// through the learning rule alone. Teaching opens its panel and returns the component, while Tree
// just fetches the one a test has opened. Both panels hang on the SchoolMainUI singleton and work
// on the player's money, materials and learnt sciences. Those are often changed behind an open
// panel, so a test redraws it before it reads the screen.
class SchoolTest : public PubTest {
protected:
    // The panel is looked up two steps after it was asked for. A missing one gives nullptr, which
    // the tests assert on before they use it.
    teachUI* Teaching() {
        SchoolMainUI::InitTeachPanel();
        h->Step(2);
        eng::GameObject* p = SchoolMainUI::GetInstance()->TeachPanel.get();
        return p ? p->GetComponent<teachUI>() : nullptr;
    }
    // Opens nothing itself: InitTeachTreePanel and some steps have to come first.
    TechTreeUI* Tree() {
        eng::GameObject* p = SchoolMainUI::GetInstance()->TeachTreePanel.get();
        return p ? p->GetComponent<TechTreeUI>() : nullptr;
    }
    static std::string Part(teachUI* t, const std::string& name) { return TextOf(t->gameObject()->FindDeep(name)); }
    static bool Learnable(teachUI* t) { return t->learnBtn->GetComponent<eng::Button>()->interactable; }
};

TEST(SchoolText, TheAreaNumberHasTwoDigitsAtLeast) {
    // Without a fixture there is no started game, so the test points the data path at the assets
    // itself. The tables are cleared before and after to keep its state apart from that of other
    // tests.
    eng::Application::SetDataPath(std::string(TIDEMARK_SOURCE_DIR) + "/assets");
    JsonDataManager::Clear();
    EXPECT_EQ(SchoolText::AreaTextId("1001"), "cmsg_areaconfigname_01");
    EXPECT_EQ(SchoolText::AreaTextId("1003"), "cmsg_areaconfigname_02");
    EXPECT_EQ(SchoolText::AreaTextId("nope"), std::nullopt);
    JsonDataManager::Clear();
}

TEST_F(SchoolTest, TheHomeScienceNeedsNoPrerequisiteAndIsPaidInMaterialAndMoney) {
    NewGameInPort();
    teachUI* t = Teaching();
    ASSERT_TRUE(t);
    EXPECT_EQ(Part(t, "requireSkill"), Tx("chatId_22"));
    EXPECT_EQ(Part(t, "areaTxt"), Tx("cmsg_areaconfigname_01"));
    EXPECT_EQ(Part(t, "Tid_006"), Tx("Tid_506"));
    // One short of the price of 500, with the material complete, so money alone causes the
    // refusal.
    User().money = 499;
    User().materialBag.clear();
    User().ChangeMaterialNum("6804", 10, true);
    // The panel was drawn before the purse changed; this redraws it so the price turns red.
    t->initUI();
    EXPECT_EQ(t->gameObject()->FindDeep("moneyTxt1")->GetComponent<eng::Text>()->color, Global::InsufficentRed);
    t->LearnScience();
    EXPECT_EQ(BoxText(), Tx("Tid_648"));
    CloseBox();
    // A purchase refused for money must not have taken the material already.
    EXPECT_EQ(User().GetMaterialNum("6804"), 10);
    User().money = 500;
    t->LearnScience();
    h->Step(1);
    EXPECT_EQ(User().schoolScience.scienceBag, std::vector<std::string>{"sci_1"});
    EXPECT_EQ(User().money, 0);
    EXPECT_EQ(User().GetMaterialNum("6804"), 0);
    EXPECT_EQ(Part(t, "Tid_006"), Tx("Tid_328"));
    EXPECT_FALSE(Learnable(t));
}

TEST_F(SchoolTest, MaterialsAreTestedBeforeThePrerequisite) {
    NewGameInPort();
    teach rule;
    User().money = 0;
    User().materialBag.clear();
    const std::vector<StringUtil::ItemEntry> cost{{"6804", 20, 0}};
    EXPECT_EQ(rule.LearnScience(cost, "sci_1"), 2);  // both missing: the materials decide
    User().ChangeMaterialNum("6804", 20, true);
    // With the 20 in the bag the same call answers 1 instead of 2, and it still takes no material
    // and adds no science.
    EXPECT_EQ(rule.LearnScience(cost, "sci_1"), 1);
    EXPECT_EQ(User().GetMaterialNum("6804"), 20);
    EXPECT_TRUE(User().schoolScience.scienceBag.empty());
}

TEST_F(SchoolTest, TheTreeCountsTheShownTabAndHidesCellsPastItsList) {
    NewGameInPort();
    // One of the three belongs to the sea tab and two to the battle tab, which gives 1/20 and 2/20
    // below.
    User().schoolScience.scienceBag = {"sci_1", "sci_3", "sci_5"};
    SchoolMainUI::InitTeachTreePanel();
    h->Step(2);
    TechTreeUI* tree = Tree();
    ASSERT_TRUE(tree);
    // Sea tab: types 3 and 4, three sciences each.
    EXPECT_EQ(TextOf(tree->content->FindDeep("techNumTxt")), "1/20");
    // Three sciences fill item0 to item2, so item3 is the first cell past the list and has to be
    // hidden.
    EXPECT_TRUE(tree->panel1->FindChild("item2")->activeSelf());
    EXPECT_FALSE(tree->panel1->FindChild("item3")->activeSelf());
    tree->switchBattleSkill();
    EXPECT_EQ(TextOf(tree->content->FindDeep("techNumTxt")), "2/20");
    EXPECT_TRUE(tree->panel1->FindChild("item4")->activeSelf());  // five of type 1
    EXPECT_FALSE(tree->panel2->FindChild("item4")->activeSelf());  // four of type 2
    // Ids sort as text: "sci_11" before "sci_2".
    const auto battle = TechTree::getData("1");
    ASSERT_GE(battle.size(), 2u);
    for (size_t i = 1; i < battle.size(); ++i)
        EXPECT_LT(battle[i - 1]["id"].get<std::string>(), battle[i]["id"].get<std::string>());
    // A tap on a cell past the list opens nothing.
    const int before = UIManager::Count();
    // The cell's name carries its index. The second list has four entries, item0 to item3, so
    // item4 points one past the end and must not be looked up.
    tree->onCellSelected("item4", tree->list2);
    EXPECT_EQ(UIManager::Count(), before);
    tree->onCellSelected("item0", tree->list2);
    EXPECT_TRUE(OnStack("techInfo"));
}

TEST_F(SchoolTest, BackFromTheTreeLeadsToTeachingInPortAndLeavesTheInteriorAsItWas) {
    NewGameInPort();
    // The way back depends on the scene the player is in, so the port is named here before the
    // tree is opened.
    LoadingSceneInitData::nextSceneName = "Port";
    SchoolMainUI::InitTeachTreePanel();
    h->Step(2);
    SchoolMainUI::BackTeachTree();
    h->Step(2);
    EXPECT_TRUE(OnStack("techUI"));
    EXPECT_FALSE(OnStack("techTree"));

    Go("ShipBody");
    // Taken before the tree opens. Comparing the full stack afterwards shows both a window left
    // over and one closed by mistake.
    const std::vector<std::string> interior = UIManager::StackNames();
    SchoolMainUI::InitTeachTreeInShipBody();
    h->Step(2);
    EXPECT_TRUE(OnStack("techTree"));
    SchoolMainUI::BackTeachTree();
    h->Step(2);
    EXPECT_EQ(UIManager::StackNames(), interior);
}

TEST_F(SchoolTest, AScienceTheTablesLackCannotBeLearnt) {
    NewGameInPort();
    eng::LogCapture log;
    // Changed before the panel opens, because the panel takes the port's science and logs the
    // missing row while it is being set up.
    Port()->portConf.tskill = "sci_99";
    teachUI* t = Teaching();
    ASSERT_TRUE(t);
    EXPECT_FALSE(Learnable(t));
    EXPECT_NE(log.text().find("teaches \"sci_99\", which table \"science\" lacks"), std::string::npos);
    // Money is no obstacle now, and the direct call goes past the disabled button, so the learning
    // itself has to refuse the unknown science.
    User().money = 100000;
    t->LearnScience();
    EXPECT_TRUE(User().schoolScience.scienceBag.empty());
}
