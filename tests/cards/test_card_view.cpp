// The card run's shared card faces: CardView, the battle face helper, the card list viewer and the
// battle's card detail, on the sample's panels.
#include <string>
#include <vector>

#include "cards/battle/ui/CardbattleinfoUI.h"
#include "cards/battle/ui/NewCardUIHelper.h"
#include "cards/view/CardBagUI.h"
#include "cards/view/CardView.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/res/Resources.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Selectable.h"
#include "shell/cache/IconAtlasManagers.h"
#include "shell/ui/UIManager.h"
#include "cards/view/CardFaceParts.h"
#include "tests/cards/RlcardFixture.h"
#include "tests/shell/ResourceChecks.h"

namespace {
// A missing object is reported with EXPECT and null comes back, so the test carries on; the
// helpers below check the pointer again before they use it.
eng::GameObject* Part(eng::GameObject* o, const std::string& name) {
    eng::GameObject* p = o ? o->FindDeep(name) : nullptr;
    EXPECT_TRUE(p) << name;
    return p;
}
// A missing label or Text component gives "?", not an empty string, so a test that expects "" also
// proves the label is there.
std::string TextOf(eng::GameObject* o, const std::string& name) {
    eng::GameObject* p = Part(o, name);
    auto* t = p ? p->GetComponent<eng::Text>() : nullptr;
    return t ? t->text() : "?";
}
eng::Color ColorOf(eng::GameObject* o, const std::string& name) {
    eng::GameObject* p = Part(o, name);
    auto* t = p ? p->GetComponent<eng::Text>() : nullptr;
    return t ? t->color : eng::Color{};
}
// An Image without a sprite and an object without an Image both give ""; only a missing object is
// reported, by Part.
std::string SpriteOf(eng::GameObject* o, const std::string& name) {
    eng::GameObject* p = Part(o, name);
    auto* i = p ? p->GetComponent<eng::Image>() : nullptr;
    return i && i->sprite ? i->sprite->name() : "";
}
// Reads the object's own active flag and doesn't walk up to its parents, so a part below a hidden
// parent still counts as shown.
bool Shown(eng::GameObject* o, const std::string& name) {
    eng::GameObject* p = Part(o, name);
    return p && p->activeSelf();
}
// Invokes the click event directly, without a hit test or a look at interactable, so a hidden or
// disabled button can be pressed too and its handler must refuse by itself. The ASSERT leaves only
// this helper: after a failed press the calling test goes on.
void Press(eng::GameObject* o, const std::string& name) {
    eng::GameObject* p = Part(o, name);
    ASSERT_TRUE(p && p->GetComponent<eng::Button>());
    p->GetComponent<eng::Button>()->onClick.Invoke();
}
std::shared_ptr<RogueLikeCard> RunCard(const std::string& id, bool lvup = false) { return std::make_shared<RogueLikeCard>(id, lvup); }
}  // namespace

class CardViewTest : public RlcardTest {
protected:
    void SetUp() override {
        RlcardTest::SetUp();
        // The panels, the prefabs and the atlas are the shipped ones; the tables read the same.
        UseAssetsAt(std::string(TIDEMARK_SOURCE_DIR) + "/assets");
        UIManager::Init();
        // CardView looks for its atlas on the main camera, so a tagged camera has to exist before
        // a face gets that component. It starts with a Camera only, which lets a test see what is
        // added later.
        camera = eng::GameObject::Create("camera");
        camera->tag = "MainCamera";
        camera->AddComponent<eng::Camera>();
    }
    void TearDown() override {
        // Both viewers are singletons that would outlive the test, so they are dropped while the
        // base fixture's world still stands.
        CardBagUI::DestroyInstance();
        CardbattleinfoUI::DestroyInstance();
        RlcardTest::TearDown();
    }
    // Parents the face to the UI root, so it can be called only after UIManager::Init has run.
    eng::GameObject* Face(const std::string& prefab) { return eng::Resources::Instantiate(prefab, UIManager::root()->transform()); }
    eng::GameObject* camera = nullptr;
};

TEST_F(CardViewTest, ALevelledFaceThenAPlainOneOnTheSameObject) {
    eng::GameObject* face = Face("Prefabs/UI/RLCard/cardview");
    ASSERT_TRUE(face);
    auto* view = face->AddComponent<CardView>();
    ASSERT_TRUE(view->cardIconManager) << "the main camera's card atlas";
    // Nothing in this fixture puts a CardIconManager on the camera, so the component found there
    // was added along with CardView, and the view must point at that same one.
    EXPECT_EQ(view->cardIconManager, camera->GetComponent<CardIconManager>());

    view->RefreshCardView(RunCard("monster_001", true));
    EXPECT_TRUE(Shown(face, "Star"));
    eng::GameObject* name = Part(face, "name");
    EXPECT_EQ(ColorOf(face, "name"), (eng::Color{0, 1, 0.07058f, 1}));
    auto* outline = name->GetComponent<eng::Outline>();
    ASSERT_TRUE(outline);
    EXPECT_EQ(outline->effectColor, (eng::Color{0, 0, 0, 1}));
    EXPECT_EQ(outline->effectDistance, (eng::Vec2{2, -2}));
    // The expected numbers come from the levelled row of the table, so the test follows a balance
    // change but fails if the face reads the plain row.
    const RogueLikeCardConf levelled = RogueLikeCardConf::ById("monster_001", true).value();
    EXPECT_EQ(TextOf(face, "name"), levelled.name);
    EXPECT_EQ(TextOf(face, "atk_text"), std::to_string(levelled.atk)) << "attack in atk_text on this face";
    EXPECT_EQ(TextOf(face, "def_text"), std::to_string(levelled.def));
    EXPECT_EQ(TextOf(face, "cost_text"), std::to_string(levelled.cost));
    EXPECT_EQ(TextOf(face, "cardtext"), levelled.skill->skill);
    EXPECT_EQ(SpriteOf(face, "cardnpc"), "monster_001") << "the portrait by the card's id";
    EXPECT_EQ(SpriteOf(face, "job"), "cardbattle_1");
    EXPECT_EQ(SpriteOf(face, "cardbox"), "ABCcardBG");
    EXPECT_EQ(SpriteOf(face, "cardback"), "blue_back");

    // The second card goes through the same component, so whatever the levelled paint switched on
    // must be undone here: a face is reused and can't count on starting clean.
    view->RefreshCardView(RunCard("monster_002"));
    EXPECT_FALSE(Shown(face, "Star"));
    EXPECT_EQ(ColorOf(face, "name"), (eng::Color{0, 0, 0, 1}));
    EXPECT_FALSE(name->GetComponent<eng::Outline>()) << "the plain repaint removes the outline";

    // The highlight is a part of the face that is toggled by its own pair of calls, apart from
    // repainting.
    view->SelecteState();
    EXPECT_TRUE(Shown(face, "light"));
    view->HideSelectedState();
    EXPECT_FALSE(Shown(face, "light"));
}

TEST_F(CardViewTest, AFaceWithoutAPartSaysWhichAndPaintsTheRest) {
    eng::GameObject* face = Face("Prefabs/UI/RLCard/cardview");
    // Removed immediately, not at the end of a frame, so the paint below already fails to find it.
    // The card is levelled because that is the case in which the star would be shown.
    eng::Object::DestroyImmediate(Part(face, "Star"));
    // Capturing starts after the face is built and cut, so the message looked for comes from the
    // component or its paint.
    eng::LogCapture log;
    face->AddComponent<CardView>()->RefreshCardView(RunCard("monster_001", true));
    EXPECT_TRUE(log.Contains("card face \"" + face->path() + "\" has no part \"Star\"")) << log.text();
    EXPECT_EQ(TextOf(face, "cost_text"), std::to_string(RogueLikeCardConf::ById("monster_001", true)->cost));
}

TEST_F(CardViewTest, FramesByRarityOnBothFaces) {
    struct Case {
        const char* id;
        const char* box;
        const char* back;
    };
    // One card of each rarity family; "Z" is the junk frame.
    const std::vector<Case> cases = {{"monster_030", "yellow_box", "yellow_back"}, {"monster_025", "yellow_box", "yellow_back"},
                                     {"monster_020", "ABCcardBG", "blue_back"},    {"monster_015", "ABCcardBG", "blue_back"},
                                     {"monster_001", "ABCcardBG", "blue_back"},    {"curse_001", "ourcardBG", "enemyBG"}};
    eng::GameObject* view = Face("Prefabs/UI/RLCard/cardview");
    eng::GameObject* battle = Face("Prefabs/UI/RLCard/Battle/cardface");
    // ReplaceCardDisplay takes its atlas as an argument, where CardView finds one through the
    // camera. Adding the manager here and setting its atlas gives both faces sprites to compare by
    // name.
    CardIconManager* atlas = camera->AddComponent<CardIconManager>();
    atlas->SetAtlas("Sprites/Card/cardatlas");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        view->AddComponent<CardView>()->RefreshCardView(RunCard(c.id));
        EXPECT_EQ(SpriteOf(view, "cardbox"), c.box);
        EXPECT_EQ(SpriteOf(view, "cardback"), c.back);
        RogueLikeCard card(c.id, false);
        NewCardUIHelper::ReplaceCardDisplay(battle, card, atlas, nullptr);
        EXPECT_EQ(SpriteOf(battle, "cardbox"), c.box);
        EXPECT_EQ(SpriteOf(battle, "cardback"), c.back);
        // The two faces choose the portrait by different keys: CardView goes by the card's id, the
        // battle face by the row's icon.
        EXPECT_EQ(SpriteOf(battle, "cardnpc"), card.GetConf().icon) << "the battle face's portrait by the icon";
        // The next turn adds a new CardView to the same object, so the old one must be gone at
        // once; otherwise components would pile up and GetComponent could return a stale one.
        if (auto* old = view->GetComponent<CardView>()) eng::Object::DestroyImmediate(old);
    }
}

TEST_F(CardViewTest, TheBattleFaceShowsTheRoundsValuesInTheirColours) {
    eng::GameObject* face = Face("Prefabs/UI/RLCard/Battle/cardface");
    RogueLikeCard card("monster_001", false);
    const RogueLikeCardConf& conf = card.GetConf();
    // The defence below is lowered by one, and this keeps the round's value from dropping under
    // zero.
    ASSERT_GT(conf.def, 0);
    NewBattleCardState state;
    // One value goes above the printed one and the other below it, so a single repaint shows both
    // the raised and the lowered colour.
    state.practicalAtk = conf.atk + 3;
    state.practicalDef = conf.def - 1;
    // Taken before any paint, to prove that a call without a round state writes the numbers but
    // leaves the colour alone.
    const eng::Color before = ColorOf(face, "pow_text");
    NewCardUIHelper::ReplaceCardDisplay(face, card, nullptr, nullptr);
    // The part names mean different things on the two faces: here attack sits in pow_text and
    // defence in atk_text, while on cardview atk_text holds attack. Code shared by both faces
    // can't use one name for both.
    EXPECT_EQ(TextOf(face, "pow_text"), std::to_string(conf.atk)) << "attack in pow_text on the battle face";
    EXPECT_EQ(TextOf(face, "atk_text"), std::to_string(conf.def));
    EXPECT_EQ(TextOf(face, "Energ_text"), std::to_string(conf.cost));
    EXPECT_EQ(ColorOf(face, "pow_text"), before);
    NewCardUIHelper::ReplaceCardDisplay(face, card, nullptr, &state);
    EXPECT_EQ(TextOf(face, "pow_text"), std::to_string(conf.atk + 3));
    EXPECT_EQ(ColorOf(face, "pow_text"), (eng::Color{0.3176f, 1, 0.3647f, 1}));
    EXPECT_EQ(ColorOf(face, "atk_text"), (eng::Color{0.7922f, 0.6235f, 1, 1}));
    // Equal to the printed value keeps the colour it had.
    state.practicalAtk = conf.atk;
    NewCardUIHelper::ReplaceCardDisplay(face, card, nullptr, &state);
    EXPECT_EQ(ColorOf(face, "pow_text"), (eng::Color{0.3176f, 1, 0.3647f, 1}));

    // An enemy skill: its texts as written, the red frame, no star.
    auto skill = RLcardenemyskillconf::ById("enemyskill_1");
    NewCardUIHelper::ReplaceCardDisplay(face, *skill, nullptr, false);
    // The skill's texts land crosswise: skillinfo goes to the name label and name goes to the body
    // text. attacknum is compared as a string, with no number conversion.
    EXPECT_EQ(TextOf(face, "name"), skill->skillinfo);
    EXPECT_EQ(TextOf(face, "cardtext"), skill->name);
    EXPECT_EQ(TextOf(face, "pow_text"), skill->attacknum);
    EXPECT_FALSE(Shown(face, "Star"));
}

TEST_F(CardViewTest, TheListPagesTwentyAPage) {
    struct Case {
        int cards;
        int page;  // pages turned forward
        int shown;
        bool left, right;
        std::string pageText;
    };
    // With 45 cards there are three pages, and the third holds 45 - 40 = 5. Exactly 20 still fit
    // on one page, and a single page has neither arrows nor a page label, which is also how the
    // empty list looks.
    const std::vector<Case> cases = {
        {45, 0, 20, false, true, "1/3"}, {45, 2, 5, true, false, "3/3"}, {20, 0, 20, false, false, ""},
        {7, 0, 7, false, false, ""},     {0, 0, 0, false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cards) + " cards, page " + std::to_string(c.page + 1));
        CardBagUI::Cards cards;
        for (int i = 0; i < c.cards; ++i) cards.push_back(RunCard(i % 2 ? "monster_002" : "monster_001", i % 3 == 0));
        CardBagUI::GetInstance()->InitCardBagUI(cards);
        // Fetched anew for every case, because closing the previous list destroyed the viewer
        // along with its panel reference.
        eng::GameObject* panel = CardBagUI::GetInstance()->cardBagPanl.get();
        ASSERT_TRUE(panel);
        for (int i = 0; i < c.page; ++i) Press(panel, "rightBtn");
        int shown = 0;
        // Adds a bool per cell. Shown also reports a cell that doesn't exist, so all twenty must
        // be in the panel even when the list is empty.
        for (int n = 1; n <= 20; ++n) shown += Shown(panel, "playercard_" + std::to_string(n));
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(Shown(panel, "leftBtn"), c.left);
        EXPECT_EQ(Shown(panel, "rightBtn"), c.right);
        EXPECT_EQ(TextOf(panel, "ExplainText3"), c.pageText);
        Press(panel, "Button_1");
        EXPECT_TRUE(UIManager::StackNames().empty());
        EXPECT_FALSE(CardBagUI::HasInstance()) << "closing the list resets the viewer";
    }
}

TEST_F(CardViewTest, TheListsDetailOffersOnlyItsCloseAndTheListPagesOnAfterIt) {
    CardBagUI::Cards cards;
    // Index 21 is the second card of page 2, since that page starts at index 20. It is the only
    // monster_003, so a detail opened from the wrong page would show the wrong card.
    for (int i = 0; i < 25; ++i) cards.push_back(RunCard(i == 21 ? "monster_003" : "monster_001"));
    CardBagUI::GetInstance()->InitCardBagUI(cards);
    eng::GameObject* list = CardBagUI::GetInstance()->cardBagPanl.get();
    Press(list, "rightBtn");
    Press(list, "playercard_2");
    EXPECT_EQ(UIManager::StackNames(), (std::vector<std::string>{"cardbag", "cardbattleinfo"}));
    eng::GameObject* detail = UIManager::GetSpecifiedUI("cardbattleinfo");
    ASSERT_TRUE(detail);
    const RogueLikeCardConf conf = RogueLikeCardConf::ById("monster_003", false).value();
    EXPECT_EQ(TextOf(detail, "Textinformation2"), conf.info);
    EXPECT_EQ(TextOf(detail, "Textinformation3"), conf.skill->skill);
    EXPECT_EQ(TextOf(detail, "Textinformation4"), conf.skill->skillinfo);
    // The search starts at card_1, so it reads the name on the card face inside the detail and not
    // some other label of the panel.
    EXPECT_EQ(TextOf(Part(detail, "card_1"), "name"), conf.name);
    EXPECT_TRUE(Shown(detail, "Button3"));
    EXPECT_FALSE(Shown(detail, "Button1"));
    // Hidden and switched off are checked separately, because Shown says nothing about whether the
    // button would take a click.
    EXPECT_FALSE(Part(detail, "Button1")->GetComponent<eng::Button>()->interactable);
    EXPECT_FALSE(Shown(detail, "Button2"));
    Press(detail, "Button3");
    EXPECT_EQ(UIManager::StackNames(), std::vector<std::string>{"cardbag"});
    EXPECT_FALSE(CardBagUI::HasInstance()) << "the detail's closing resets the singleton";
    // The open list keeps its own viewer: it pages back from page 2.
    Press(list, "leftBtn");
    EXPECT_EQ(TextOf(list, "ExplainText3"), "1/2");
    EXPECT_TRUE(Shown(list, "playercard_20"));
}

TEST_F(CardViewTest, TheBattleDetailPlaysOnlyWhatCouldBePlayedAsItOpened) {
    RogueLikeCardSceneManager& m = Enter("enemy_1");
    ASSERT_TRUE(m.HandSlot(1));
    CardbattleinfoUI::GetInstance()->Init(m.HandSlot(1), 1);
    eng::GameObject* detail = UIManager::GetSpecifiedUI("cardbattleinfo");
    ASSERT_TRUE(detail);
    EXPECT_EQ(TextOf(detail, "Textinformation3"), m.HandSlot(1)->GetConf().skill->skill);
    EXPECT_FALSE(Shown(detail, "Button3"));
    ASSERT_TRUE(Part(detail, "Button1")->GetComponent<eng::Button>()->interactable);
    // Read before the press, because playing the card is expected to lower it by exactly the
    // card's cost.
    const int energy = m.remainPower;
    Press(detail, "Button1");
    EXPECT_EQ(m.ourBattleCard.size(), 1u);
    EXPECT_EQ(m.remainPower, energy - m.ourBattleCard[0]->GetConf().cost);
    EXPECT_FALSE(UIManager::GetSpecifiedUI("cardbattleinfo")) << "the detail closes as the card is laid";

    // With no energy left the next card's play button is off; the card can still be looked at and closed.
    m.remainPower = 0;
    // Looks through slots 2 to 5 for a card that costs something. Slot 1 was just played, and a
    // card of cost 0 would stay playable without energy and make the check below meaningless.
    int slot = 2;
    while (slot <= 5 && (!m.HandSlot(slot) || m.HandSlot(slot)->GetConf().cost == 0)) ++slot;
    ASSERT_LE(slot, 5);
    CardbattleinfoUI::GetInstance()->Init(m.HandSlot(slot), slot);
    detail = UIManager::GetSpecifiedUI("cardbattleinfo");
    EXPECT_FALSE(Part(detail, "Button1")->GetComponent<eng::Button>()->interactable);
    // Press goes past the interactable flag, so this shows that the handler refuses as well: the
    // table still holds one card.
    Press(detail, "Button1");
    EXPECT_EQ(m.ourBattleCard.size(), 1u);
    // The count is compared as a difference, since earlier steps may already have cleared the
    // selection.
    const size_t clears = screen->Count("NewcardbattleUI::ClearSelect");
    Press(detail, "Button2");
    EXPECT_EQ(screen->Count("NewcardbattleUI::ClearSelect"), clears + 1);
    EXPECT_FALSE(UIManager::GetSpecifiedUI("cardbattleinfo"));

    // The intent: read-only, its own close.
    ASSERT_TRUE(m.rLcardenemyskillconf);
    CardbattleinfoUI::GetInstance()->Init(*m.rLcardenemyskillconf, 1);
    detail = UIManager::GetSpecifiedUI("cardbattleinfo");
    EXPECT_EQ(TextOf(detail, "Textinformation2"), "");
    EXPECT_EQ(TextOf(detail, "Textinformation3"), m.rLcardenemyskillconf->name);
    // An intent can't be played and has no energy cost, so these parts are hidden and Button3 is
    // the way out.
    for (const char* hidden : {"Button1", "Button2", "Energ"}) EXPECT_FALSE(Shown(detail, hidden)) << hidden;
    Press(detail, "Button3");
    EXPECT_FALSE(UIManager::GetSpecifiedUI("cardbattleinfo"));
}

class CardFaceChecks : public EngineTest {};

TEST_F(CardFaceChecks, ShippedPanelsAndFacesCarryTheirParts) {
    ExpectShippedPanels(cardface::RequiredParts(), {}, cardface::SharedNames());
    // Class template deduction turns both literals into const char*, so the two pairs have one
    // type despite the different path lengths, which the braced list requires.
    for (const auto& [prefab, parts] : {std::pair{"Prefabs/UI/RLCard/Battle/cardface", cardface::BattleFaceParts("")},
                                        std::pair{"Prefabs/UI/RLCard/cardview", cardface::ViewFaceParts("")}}) {
        SCOPED_TRACE(prefab);
        eng::GameObject* root = eng::Resources::Instantiate(prefab);
        ASSERT_TRUE(root);
        ExpectParts(root, parts);
    }
}
