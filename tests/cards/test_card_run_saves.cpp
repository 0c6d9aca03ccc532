// Card runs in the saves: the main save's street run and the slot "6" trial state come back byte
// for byte, rows rebuilt from what was saved, and hand-edited values brought back into range.
#include <string>

#include "data/player/UserData.h"
#include "data/save/SaveJson.h"
#include "data/save/SaveText.h"
#include "engine/core/Log.h"
#include "tests/cards/CardRunFixture.h"

namespace {

// A failed write adds a test failure here but does not stop the test, so the caller still receives
// the text.
std::string Text(const RogueLikeCardBag& bag) {
    std::string error;
    std::string text = SaveJson::ToText(bag, error);
    EXPECT_TRUE(error.empty()) << error;
    return text;
}

}  // namespace

TEST_F(CardRunTest, AStreetRunAndATrialStateComeBackByteForByte) {
    auto bag = NewRun();
    bag->GetNewCard("monster_020", true);
    bag->AddSecretWeapon("secretweapon_15");
    bag->AddSecretWeapon("secretweapon_4");
    // Index 1 is "secretweapon_4", the relic added second. The 7 differs from the starting value
    // 1, so a counter that was not saved would show.
    bag->SecretWeaponList[1]->num = 7;
    bag->PortRemoveEvent("32229");
    bag->eventDic.erase("32229");  // a freed slot: the next key takes it, and the save keeps that order
    bag->eventDic["32229"] = "enemy_1";

    const std::string once = Text(*bag);
    std::string error;
    auto back = SaveJson::FromText<RogueLikeCardBag>(once, error);
    ASSERT_TRUE(back) << error;
    // Comparing the written text covers the order of entries as well as the values.
    EXPECT_EQ(Text(*back), once);
    EXPECT_EQ(back->eventDic.begin()->first, "32229");
    EXPECT_EQ(back->cardBag.back()->GetConf().name.back(), '+');
    EXPECT_EQ(back->SecretWeaponList[0]->num, 1);
    EXPECT_EQ(back->SecretWeaponList[1]->num, 7);
    // These two can be worked out from the tables, so they must not be stored in the save.
    EXPECT_EQ(once.find("areaPorts"), std::string::npos);
    EXPECT_EQ(once.find("InitialCards"), std::string::npos);

    Grid::TryTrainLoadInit();
    Grid::tryTrainbag->trainNum = 12;
    // The event list is refreshed after trainNum is set, and the positions it makes are compared
    // at the end.
    Grid::tryTrainbag->RefreshEventList();
    auto trialOnce = SaveText::WriteTryTrainbag(*Grid::tryTrainbag, error);
    ASSERT_TRUE(trialOnce) << error;
    auto trial = SaveText::ReadTryTrainbag(*trialOnce, error);
    ASSERT_TRUE(trial) << error;
    EXPECT_EQ(SaveText::WriteTryTrainbag(*trial, error), trialOnce);
    EXPECT_EQ(trial->eventPosDic, Grid::tryTrainbag->eventPosDic);
}

TEST_F(CardRunTest, TheMapKeepsEntryOrderAndReusesTheLastFreedSlot) {
    CardMap<int> m;
    for (const char* k : {"a", "b", "c", "d"}) m[k] = 1;
    m.erase("b");
    m.erase("d");
    // Slots are reused last freed first. After b and then d are erased, "e" takes the fourth slot
    // and "f" the second, so walking the slots gives a, f, c, e.
    m["e"] = 2;  // into d's slot
    m["f"] = 3;  // into b's slot
    std::string order;
    for (const auto& [k, v] : m) order += k;
    EXPECT_EQ(order, "afce");
}

TEST_F(CardRunTest, ASavedRunOutOfRangeIsBroughtBackWithAWarning) {
    // The values break their limits on purpose: 90 HP of 70, agile 11 over 8, power below 0 and
    // nine relics for eight places.
    const std::string text = R"({"cardBag":[{"id":"monster_001","lvup":false},{"id":"nocard","lvup":false},{"id":"nocard","lvup":true}],)"
                             R"("hp":70,"curhp":90,"agile":11,"power":-2,"SecretWeaponList":[)"
                             R"({"id":"secretweapon_1","num":0},{"id":"secretweapon_2","num":0},{"id":"secretweapon_3","num":0},)"
                             R"({"id":"secretweapon_4","num":0},{"id":"secretweapon_5","num":0},{"id":"secretweapon_6","num":0},)"
                             R"({"id":"secretweapon_7","num":0},{"id":"secretweapon_8","num":0},{"id":"secretweapon_99","num":3}]})";
    const std::string state = R"({"rogueLikeCardBag":)" + text + "}";
    eng::LogCapture log;
    std::string error;
    auto trial = SaveText::ReadTryTrainbag(state, error);
    ASSERT_TRUE(trial) << error;
    const RogueLikeCardBag& bag = *trial->rogueLikeCardBag;
    EXPECT_EQ(bag.curhp, 70);
    EXPECT_EQ(bag.agile, 8);
    // Loading raises a negative power to 0, although AddPower itself lets it go below.
    EXPECT_EQ(bag.power, 0);
    EXPECT_EQ(bag.SecretWeaponList.size(), 8u);
    ASSERT_EQ(bag.cardBag.size(), 3u);
    EXPECT_EQ(bag.cardBag[1]->id, "nocard");
    // An unknown card stays in the deck with an empty row, so the deck keeps its size and order.
    EXPECT_TRUE(bag.cardBag[1]->GetConf().name.empty());
    size_t told = 0;
    // Counts how often the message occurs, moving one character past the last hit. Two saved cards
    // have the bad id, but it is to be reported once.
    for (size_t at = log.text().find("\"nocard\" is no card"); at != std::string::npos; at = log.text().find("\"nocard\" is no card", at + 1)) ++told;
    EXPECT_EQ(told, 1u);
    EXPECT_TRUE(log.Contains("agile 11 is outside 0 to 8")) << log.text();

    // A text of the wrong shape is refused, and nothing is made of it.
    EXPECT_FALSE(SaveText::ReadTryTrainbag(R"({"rogueLikeCardBag":{"eventDic":{"32229":5}}})", error));
    // The error has to name the field that holds the wrong type, here a number where the event's
    // name belongs.
    EXPECT_NE(error.find("eventDic"), std::string::npos) << error;
}
