// The late secret treasures an older save receives once: which steps of the main story earn
// which, the chain through the first treasure's card, and the version set whatever is granted.
#include "data/TimePause.h"
#include "explore/FishingHarvesUI.h"
#include "tests/data/ShownToasts.h"
#include "tests/port/PortFixture.h"

namespace {

// Checks the one-time grant in CheckSecretTreasure, which compares the save's version and story
// step and hands out treasure_9 and treasure_10. Each grant shows an icon, the icon opens a card,
// and closing the first card is what brings the second treasure. CloseCard walks that path, so it
// must be called once for each treasure granted. SetUp swaps TaskBag::checkStory for a recorder,
// which lets the tests see the stories told without playing them.
class PortGrantsTest : public PortTest {
protected:
    void SetUp() override {
        PortTest::SetUp();
        NewGameInPort();
        // Keeps the ids told for event "9" in the order they come and answers false to each call.
        TaskBag::checkStory = [this](const std::string& event, const std::string& id, const std::string&,
                                     const std::function<void()>&, CountryType, bool) {
            if (event == "9") treasureStories.push_back(id);
            return false;
        };
    }
    bool Has(const std::string& id) { return User().backpack.HasLicence(id); }
    // Taps the icon once its effect is over, then the card's button.
    void CloseCard() {
        eng::GameObject* icon = UIManager::GetSpecifiedUI("FishingHarvesticon");
        ASSERT_TRUE(icon);
        eng::GameObject* btn = icon->FindDeep("btn");
        // The button has no listener while the effect runs, so a tap before then would be lost.
        // The listener count is the sign that it is ready.
        ASSERT_TRUE(h->StepUntil([btn] { return btn->GetComponent<eng::Button>()->onClick.size() > 0; }, 240));
        ASSERT_TRUE(h->Tap(btn->path()));
        EXPECT_FALSE(UIManager::GetSpecifiedUI("FishingHarvesticon"));
        ASSERT_TRUE(FishingHarvesUI::HasInstance());
        eng::GameObject* report = FishingHarvesUI::GetInstance()->fishingHarvesUI->FindDeep("reportBtn");
        ASSERT_TRUE(h->Tap(report->path()));
        h->Step(1);
    }
    std::vector<std::string> treasureStories;
};

TEST_F(PortGrantsTest, AnOlderSaveGetsTheTreasuresItsStoryStepEarnsOnce) {
    struct Case {
        std::optional<std::string> step;
        bool hold9;
        bool nine, tenAtOnce, tenAfterCard;
    };
    // mainstory_102 earns nothing and mainstory_103 earns treasure_9. At 153 and 160 treasure_10
    // is due as well: at once if treasure_9 is already held, otherwise only after its card is
    // closed. A save without a step earns nothing.
    const Case cases[] = {
        {"mainstory_50", false, false, false, false},  {"mainstory_102", false, false, false, false},
        {"mainstory_103", false, true, false, false},  {"mainstory_120", false, true, false, false},
        {"mainstory_153", false, true, false, true},   {"mainstory_153", true, true, true, true},
        {"mainstory_160", false, true, false, true},   {std::nullopt, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step.value_or("no step") + (c.hold9 ? " holding treasure_9" : ""));
        UIManager::Clear();
        // The backpack lasts through all the cases, so what an earlier one granted is taken back
        // first.
        for (auto& t : User().backpack.GetAllSecretTreasures()) t.isAcquire = false;
        if (c.hold9) User().backpack.SecretTreasure("treasure_9");
        User().version = "1805001";
        User().task.curStoryId = c.step;
        treasureStories.clear();
        Port()->CheckSecretTreasure();
        // Expected even where nothing is earned, so such a save is not looked at again when its
        // story moves on.
        EXPECT_EQ(User().version, "1805231") << "set before any grant";
        EXPECT_EQ(Has("treasure_9"), c.nine);
        EXPECT_EQ(Has("treasure_10"), c.tenAtOnce);
        // A treasure_9 that was already held also makes nine true but shows no card, so hold9 has
        // to be ruled out before closing one.
        if (c.nine && !c.hold9) {
            CloseCard();
            EXPECT_EQ(Has("treasure_10"), c.tenAfterCard);
            ASSERT_FALSE(treasureStories.empty());
            EXPECT_EQ(treasureStories[0], "treasure_9");
            // The second treasure has its own icon. Left open, it would make the check after the
            // repeated call fail.
            if (c.tenAfterCard) CloseCard();
        } else if (c.tenAtOnce) {
            CloseCard();
        }
        // Again at the current version: nothing more.
        const size_t told = treasureStories.size();
        Port()->CheckSecretTreasure();
        EXPECT_FALSE(UIManager::GetSpecifiedUI("FishingHarvesticon"));
        EXPECT_EQ(treasureStories.size(), told);
    }
}

TEST_F(PortGrantsTest, TheTreasuresCardIsCountedAndToasted) {
    User().version = "1805001";
    // This step earns treasure_9 alone, so one CloseCard ends the chain and no second card is left
    // holding game time.
    User().task.curStoryId = "mainstory_120";
    Port()->CheckSecretTreasure();
    const SecretTreasure* t = User().backpack.GetSecretTreasure("treasure_9");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->debrisNumber, 0);
    CloseCard();
    bool toasted = false;
    // Looks through all the toasts for the treasure's name, so others shown beside it do no harm.
    for (auto& [caption, value] : ShownToasts()) toasted |= value == Tx(t->GetConf()->name);
    EXPECT_TRUE(toasted);
    EXPECT_EQ(TimePause::GetCount(), 0);
}

}  // namespace
