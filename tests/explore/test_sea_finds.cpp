// The salvage of a secret treasure found by the search, and the find and catch cards: each only
// shows, closes itself and nothing else, and every pause level comes back.
#include "data/player/SecretTreasure.h"
#include "engine/core/Log.h"
#include "explore/FishingHarvesUI.h"
#include "explore/cards/FindSpriteUI.h"
#include "explore/fishing/Fish.h"
#include "explore/hud/ExploreUnfoldUI.h"
#include "explore/ship/ExplorePlayer.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/chat/NpcChatControl.h"
#include "shell/dialogs/PopBox.h"
#include "tests/explore/HudFixture.h"

namespace {

int Toasts() { return PopBox::HasInstance() ? PopBox::GetInstance()->count : 0; }

void Press(const std::string& panel, const std::string& part) {
    eng::GameObject* p = UIManager::GetSpecifiedUI(panel);
    eng::GameObject* g = p ? p->FindDeep(part) : nullptr;
    ASSERT_TRUE(g) << panel << "/" << part;
    g->GetComponent<eng::Button>()->onClick.Invoke();
}

}  // namespace

class FindsTest : public HudTest {
protected:
    std::vector<std::string> stories;
    void SetUp() override {
        HudTest::SetUp();
        TaskBag::checkStory = [this](const std::string& event, const std::string& id, const std::string&,
                                     const std::function<void()>&, CountryType, bool) {
            stories.push_back(event + ":" + id);
            return false;
        };
    }
    // Treasure 1, whose piece a village gives, lies at tile 59_55 near the start; all its pieces are found.
    SecretTreasure& ReadyTreasure() {
        SecretTreasure* t = nullptr;
        for (SecretTreasure& s : Grid::userData->backpack.GetAllSecretTreasures())
            if (s.id == "treasure_1") t = &s;
        EXPECT_TRUE(t && t->GetConf());
        t->debrisNumber = t->GetConf()->debrisNeedNumber;
        Grid::player->transform()->SetPosition({0.7f * 58.5f, 0.7f * 54.5f, 0});
        // The fog the fleet clears there uncovers 雪松港: its find is heard out first.
        h->Step(1);
        TapThroughChat();
        return *t;
    }
};

TEST_F(FindsTest, ASearchOnTheSiteSalvagesTheTreasureThroughItsCardAndGivesEveryLevelBack) {
    ASSERT_TRUE(Enter());
    SecretTreasure& t = ReadyTreasure();
    h->Step(1);
    stories.clear();
    ASSERT_TRUE(TapPart("ExploreUnfold", "Button_5"));
    h->Step(2);
    ASSERT_TRUE(UIManager::GetSpecifiedUI("NpcChat")) << "the mate's search line";
    TapThroughChat(1);
    // The crew's find: "treasure_2", two lines.
    ASSERT_TRUE(h->StepUntil([] { return UIManager::GetSpecifiedUI("NpcChat") != nullptr; }, 10));
    EXPECT_EQ(TimePause::GetCount(), 1);
    EXPECT_FALSE(t.isAcquire);
    TapThroughChat();
    EXPECT_TRUE(t.isAcquire);
    EXPECT_EQ(t.debrisNumber, 0);
    ASSERT_TRUE(UIManager::GetSpecifiedUI("FishingHarvesticon"));
    EXPECT_FALSE(UIManager::GetSpecifiedUI("NpcChat"));
    EXPECT_EQ(TimePause::GetCount(), 1) << "the animation holds the game";

    // The icon answers once its effect has played.
    ASSERT_TRUE(TapPart("FishingHarvesticon", "btn"));
    EXPECT_FALSE(UIManager::GetSpecifiedUI("FishingHarves")) << "too early";
    h->Wait(1.0f);
    ASSERT_TRUE(TapPart("FishingHarvesticon", "btn"));
    h->Step(1);
    EXPECT_FALSE(UIManager::GetSpecifiedUI("FishingHarvesticon"));
    ASSERT_TRUE(UIManager::GetSpecifiedUI("FishingHarves"));
    EXPECT_EQ(TextOf("FishingHarves", "nameTxt"), LanguageUtil::get(t.GetConf()->name));
    EXPECT_FALSE(Shown("FishingHarves", "rareTxt")) << "a treasure has no grade line";
    EXPECT_FALSE(Shown("FishingHarves", "Tid_003"));

    const int toasts = Toasts();
    EXPECT_TRUE(stories.empty());
    ASSERT_TRUE(TapPart("FishingHarves", "reportBtn"));
    h->Step(1);
    EXPECT_FALSE(UIManager::GetSpecifiedUI("FishingHarves"));
    EXPECT_EQ(Toasts(), toasts + 1);
    EXPECT_EQ(stories, std::vector<std::string>{"9:treasure_1"});
    EXPECT_EQ(TimePause::GetCount(), 0);
    EXPECT_TRUE(ExploreUnfoldUI::GetInstance()->treasureID.empty());

    // Salvaged: the site gives nothing more.
    ASSERT_TRUE(TapPart("ExploreUnfold", "Button_5"));
    h->Step(2);
    TapThroughChat();
    EXPECT_FALSE(UIManager::GetSpecifiedUI("NpcChat"));
    EXPECT_EQ(TimePause::GetCount(), 0);
}

// A fishing spot under the fleet queues its line behind the find; the icon's button closes the
// icon panel, never the line that now stands above it.
TEST_F(FindsTest, TheSalvageClosesItsOwnPanelsWhateverStandsAboveThem) {
    ASSERT_TRUE(Enter());
    ReadyTreasure();
    const eng::Vec3 at = Grid::player->transform()->position();
    // The fleet's own fishing check has just run, so the search's check meets the spot first.
    Grid::player->GetComponent<ExplorePlayer>()->fishCounter = Global::fishCounter;
    Touchable<Fish>("fish", at.x, at.y);
    h->Step(1);
    ASSERT_TRUE(TapPart("ExploreUnfold", "Button_5"));
    h->Step(2);
    TapThroughChat(1);
    ASSERT_TRUE(h->StepUntil([] { return UIManager::GetSpecifiedUI("NpcChat") != nullptr; }, 10));
    // Through "treasure_2" only: two lines.
    for (int i = 0; i < 6 && !UIManager::GetSpecifiedUI("FishingHarvesticon"); ++i) {
        h->Tap("UI/NpcChat(Clone)/background_btn");
        h->Step(1);
    }
    ASSERT_TRUE(UIManager::GetSpecifiedUI("FishingHarvesticon"));
    h->Wait(1.0f);
    // The fish line is up, above the icon.
    ASSERT_TRUE(UIManager::GetSpecifiedUI("NpcChat"));
    ASSERT_EQ(UIManager::StackNames().back(), "NpcChat");
    const int held = TimePause::GetCount();
    Press("FishingHarvesticon", "btn");
    h->Step(1);
    EXPECT_TRUE(UIManager::GetSpecifiedUI("NpcChat")) << "the fish line stays";
    EXPECT_FALSE(UIManager::GetSpecifiedUI("FishingHarvesticon"));
    EXPECT_TRUE(UIManager::GetSpecifiedUI("FishingHarves"));
    EXPECT_EQ(TimePause::GetCount(), held);
}

TEST_F(FindsTest, AnUnknownTreasureSalvagesNothingAndTheCountIsBack) {
    ASSERT_TRUE(Enter());
    eng::LogCapture log;
    auto menu = ExploreUnfoldUI::GetInstance();
    menu->treasureID = "treasure_99";
    TimePause::Add();  // the find's line
    menu->Salvage();
    h->Step(1);
    EXPECT_TRUE(log.Contains("no secret treasure \"treasure_99\"")) << log.text();
    EXPECT_FALSE(UIManager::GetSpecifiedUI("FishingHarvesticon"));
    EXPECT_EQ(TimePause::GetCount(), 0);
}

TEST_F(FindsTest, TheCatchCardReportsTheStoryAfterTheGrantAndShowsItsGrade) {
    ASSERT_TRUE(Enter());
    std::vector<std::string> order;
    TaskBag::checkStory = [&order](const std::string& event, const std::string& id, const std::string&,
                                   const std::function<void()>&, CountryType, bool) {
        order.push_back("story " + event + ":" + id);
        return false;
    };
    TimePause::Add();  // the haul's level
    ASSERT_TRUE(FishingHarvesUI::GetInstance()->Init("fish_2", 3, [&order] { order.push_back("grant"); }));
    h->Step(1);
    EXPECT_TRUE(Shown("FishingHarves", "rareTxt"));
    EXPECT_EQ(TextOf("FishingHarves", "rareTxt"), "B");
    EXPECT_EQ(TextOf("FishingHarves", "Text2"), "3");
    ASSERT_TRUE(TapPart("FishingHarves", "reportBtn"));
    EXPECT_EQ(order, (std::vector<std::string>{"grant", "story 7:fish_2"}));
    EXPECT_EQ(TimePause::GetCount(), 0);
    EXPECT_FALSE(UIManager::GetSpecifiedUI("FishingHarves"));
}

TEST_F(FindsTest, FindCardsShowTheirToastOnClosingAndCloseOnlyThemselves) {
    ASSERT_TRUE(Enter());
    struct Case {
        const char* what;
        std::function<void()> open;
        int toasts;
        std::string line;  // shown by the toast, when there is one
    } cases[] = {
        {"discovery", [] { FindSpriteUI::GetInstance()->InitFindSpriteUI("disc_2"); }, 0, ""},
        {"gem", [] { FindSpriteUI::GetInstance()->InitTreasureShow("gem_1"); }, 1, LanguageUtil::get("Tid_926")},
        {"debris", [] { FindSpriteUI::GetInstance()->InitDebrisShow(); }, 1, LanguageUtil::get("Tid_883")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = Toasts();
        c.open();
        h->Step(1);
        ASSERT_TRUE(UIManager::GetSpecifiedUI("FindSpriteUI"));
        ASSERT_TRUE(TapPart("FindSpriteUI", "Image_Button_1"));
        EXPECT_FALSE(UIManager::GetSpecifiedUI("FindSpriteUI"));
        EXPECT_EQ(Toasts(), before + c.toasts);
        if (!c.line.empty()) {
            EXPECT_TRUE(h->HasVisibleText(c.line) || Toasts() > before) << h->DumpTree();
        }
    }
    EXPECT_EQ(TimePause::GetCount(), 0);

    // The debris card with the gem's line above it (a village search finds both): the card's
    // button closes the card, the line stays to grant the gem.
    FindSpriteUI::GetInstance()->InitDebrisShow();
    eng::GameObject* debris = UIManager::GetSpecifiedUI("FindSpriteUI");
    NpcChatControl::ShowNpcChat("Tid_1023");
    h->Step(2);
    ASSERT_EQ(UIManager::StackNames().back(), "NpcChat");
    eng::GameObject* button = debris->FindDeep("Image_Button_1");
    button->GetComponent<eng::Button>()->onClick.Invoke();
    h->Step(1);
    EXPECT_FALSE(UIManager::GetSpecifiedUI("FindSpriteUI"));
    EXPECT_TRUE(UIManager::GetSpecifiedUI("NpcChat"));
    TapThroughChat();
    EXPECT_EQ(TimePause::GetCount(), 0);

    // Two cards: the lower one's button closes the lower one.
    FindSpriteUI::GetInstance()->InitFindSpriteUI("disc_1");
    eng::GameObject* first = UIManager::GetSpecifiedUI("FindSpriteUI");
    FindSpriteUI::GetInstance()->InitTreasureShow("gem_1");
    h->Step(1);
    first->FindDeep("Image_Button_1")->GetComponent<eng::Button>()->onClick.Invoke();
    h->Step(1);
    ASSERT_TRUE(UIManager::GetSpecifiedUI("FindSpriteUI"));
    EXPECT_NE(UIManager::GetSpecifiedUI("FindSpriteUI"), first);
}
