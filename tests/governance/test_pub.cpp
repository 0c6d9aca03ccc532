// The pub's visit: the free sailors, the wager entry, the lines after a duel.
#include "tests/governance/PubFixture.h"
#include "world/MapSaveData.h"
#include "world/PortInfo.h"

// Some tests call PubManager and PubMainUI directly for the offers and the wager. The duel tests
// instead fill the static fields of PortSceneInitData and CardSceneInitData, as a finished duel
// would leave them, and then call Arrive("Card") to come back into the port. Those fields must be
// set before Arrive, which reads them, plays the matching lines and resets them.
TEST_F(PubTest, FreeSailorsSkipTheOwnedButOfferTheCommonSailorUntilRecruitedHere) {
    NewGameInPort();
    std::optional<PortConf> home = PortConf::ById("32221");
    ASSERT_TRUE(home);
    // The port's own sailor comes first and the common sailor, 1170, is added after it.
    EXPECT_EQ(PubManager::FreeSailorsAt(*home), (std::vector<std::string>{"6001", "1170"}));
    User().AddSailor("6001");
    User().AddSailor("1170");  // hired at another port: still offered here
    EXPECT_EQ(PubManager::FreeSailorsAt(*home), (std::vector<std::string>{"1170"}));
    // CommonSailorRecruit takes no port argument; the record it marks is that of the port named
    // here, so the id has to be set first.
    PortSceneInitData::portTypeId = "32221";
    PubManager::CommonSailorRecruit();
    ASSERT_TRUE(MapSaveData::GetPortInfoByPortIdInCurrentMap("32221"));
    EXPECT_TRUE(MapSaveData::GetPortInfoByPortIdInCurrentMap("32221")->commonSailorRecruit);
    EXPECT_EQ(PubManager::FreeSailorsAt(*home), std::vector<std::string>{});
    home->smarine = "null";
    OpenPub();
    // Sailor 6001 is owned and 1170 was recruited here, so no offer remains and the four item
    // slots are hidden.
    for (int i = 0; i < 4; ++i) {
        eng::GameObject* item = UIHelper::Get(PubMainUI::GetInstance()->PubMainUIDecendantsBag, "item" + std::to_string(i));
        ASSERT_TRUE(item);
        EXPECT_FALSE(item->activeSelf()) << i;
    }
    // Past four offers the first four stay; a sailor the tables lack is not offered.
    home->smarine = "null,6002,6003,6004,6005,6006,9999";
    // The leading "null" takes up none of the four places, so 6002 to 6005 fill them and 6006 is
    // cut off.
    EXPECT_EQ(PubManager::FreeSailorsAt(*home), (std::vector<std::string>{"6002", "6003", "6004", "6005"}));
}

TEST_F(PubTest, TheWagerNeedsTheLargestStakeAndAFullDeckAndSaysOnlyTheFirstWant) {
    NewGameInPort();
    OpenPub();
    ASSERT_EQ(PubManager::wagerList.size(), 3u);
    EXPECT_EQ(PubManager::wagerList.front().money, 500);
    // The entry check goes by the last and largest stake, 2000, so 500 for the smallest would not
    // do.
    const int32_t largest = PubManager::wagerList.back().money;
    EXPECT_EQ(largest, 2000);
    struct Case {
        int64_t money;
        int cards;
        bool passes;
        const char* said;
        const char* notSaid;
    };
    // The full deck is 10 cards and exactly 2000 money is enough. The third case lacks both, 1999
    // money and 9 cards, and hears just the money line, which shows that money is checked first.
    for (const Case& c : {Case{largest, 10, true, nullptr, nullptr}, Case{largest, 9, false, "cmsg_nocard_1", "chatId_76"},
                          Case{largest - 1, 9, false, "chatId_76", "cmsg_nocard_1"}}) {
        SCOPED_TRACE(std::to_string(c.money) + " money, " + std::to_string(c.cards) + " cards");
        // Lines queued or shown by the case before are cleared, or Said could find an old line and
        // pass or fail wrongly.
        if (Grid::role) Grid::role->npcChatDataList.clear();
        if (NpcChatUI::HasInstance()) NpcChatUI::GetInstance()->DestroyNpcChat();
        h->Step(1);
        User().cardPlayBag.clear();
        User().cardBag.clear();
        FillDeck(c.cards);
        ASSERT_EQ(User().cardPlayBag.size(), static_cast<size_t>(c.cards));
        User().money = c.money;
        EXPECT_EQ(PubMainUI::CheckShowPrepareCard(), c.passes);
        h->Step(1);
        if (c.said) { EXPECT_TRUE(Said(c.said)); }
        if (c.notSaid) { EXPECT_FALSE(Said(c.notSaid)); }
    }
}

TEST_F(PubTest, ARecruitDuelLostPlaysTheLoseRowKeepsTheSailorAndResetsTheRecords) {
    NewGameInPort();
    PortSceneInitData::portLocationType = PortBuildId::pub;
    CardSceneInitData::cardBattleType = CardBattleType::recruitSailor;
    ASSERT_TRUE(CardSceneInitData::InitBattle("deck_6001", CardBattleType::recruitSailor, "Tid_sailor_6001"));
    // sailorChoose is an index into the free sailors, not an id: place 0 is sailor 6001.
    PortSceneInitData::sailorChoose = 0;
    PortSceneInitData::cardResult = CardResult::lose;
    ASSERT_TRUE(Arrive("Card"));
    EXPECT_TRUE(Said("elsetalk_deck_lose_1"));
    EXPECT_EQ(Global::PortBuildPeople[0], "role_6001");
    EXPECT_EQ(PubManager::sailorsFree.front(), "6001");
    EXPECT_EQ(PubManager::prestige.front(), 0);
    EXPECT_FALSE(User().GetSailorById("6001"));
    // The choice and the battle type go back to their idle values, so a later arrival does not
    // play this duel's result again.
    EXPECT_EQ(PortSceneInitData::sailorChoose, -1);
    EXPECT_EQ(CardSceneInitData::cardBattleType, CardBattleType::NULL_);
    EXPECT_EQ(PortSceneInitData::portLocationType, PortBuildId::main);
}

TEST_F(PubTest, ARecruitDuelForASailorNoLongerOfferedSaysNothingButResets) {
    NewGameInPort();
    eng::LogCapture log;
    PortSceneInitData::portLocationType = PortBuildId::pub;
    ASSERT_TRUE(CardSceneInitData::InitBattle("deck_6001", CardBattleType::recruitSailor, "Tid_sailor_6001"));
    // The port offers two sailors at most here, so index 7 lies outside the list. The result is a
    // win, yet no sailor may be taken from it.
    PortSceneInitData::sailorChoose = 7;
    PortSceneInitData::cardResult = CardResult::win;
    ASSERT_TRUE(Arrive("Card"));
    EXPECT_NE(log.text().find("the recruit duel was fought for sailor 7"), std::string::npos);
    EXPECT_FALSE(Said("elsetalk_deck_win_1"));
    EXPECT_EQ(PortSceneInitData::sailorChoose, -1);
    EXPECT_EQ(CardSceneInitData::cardBattleType, CardBattleType::NULL_);
}

TEST_F(PubTest, AWagerReturnPlaysNoRecruitResultAndTheTalkRowBeforeTheChat) {
    NewGameInPort();
    PortSceneInitData::portLocationType = PortBuildId::pub;
    ASSERT_TRUE(CardSceneInitData::InitBattle("wager_deck_1", CardBattleType::normalBattle, ""));
    // A chosen sailor and a win are left in place on purpose: the battle type is normalBattle, so
    // they must not be read as a recruit result.
    PortSceneInitData::sailorChoose = 0;
    PortSceneInitData::cardResult = CardResult::win;
    // The talk row says lose while the duel was won, so hearing the lose line proves that it came
    // from this id and not from the result.
    CardSceneInitData::talkIdOnPort = "deck_lose";
    CardSceneInitData::chatIdOnPort = "chatId_280";
    ASSERT_TRUE(Arrive("Card"));
    EXPECT_TRUE(Said("elsetalk_deck_lose_1"));
    EXPECT_FALSE(Said("chatId_280"));
    EXPECT_FALSE(Said("elsetalk_deck_win_1"));
    EXPECT_FALSE(User().GetSailorById("6001"));
    // The talk id is used up on arrival, so the row is not spoken again at the next one.
    EXPECT_FALSE(CardSceneInitData::talkIdOnPort);
}

TEST_F(PubTest, AStakeWithoutItsDeckOrNoStakeAtAllStartsNoDuel) {
    NewGameInPort();
    OpenPub();
    eng::LogCapture log;
    Wager broken;
    broken.id = "w";
    broken.money = 300;
    broken.deck = "no_such_deck";
    // The list is replaced after OpenPub so that the broken stake stands in place of the three the
    // pub opened with.
    PubManager::wagerList = {broken};
    PubManager::cardWagerChoose = 0;
    // An emptied deck makes the check below mean something: a deck left from earlier would look
    // like one set by the failed call.
    CardSceneInitData::npcdeck.reset();
    EXPECT_FALSE(PubManager::InitPubCards());
    EXPECT_FALSE(CardSceneInitData::npcdeck);
    EXPECT_NE(log.text().find("\"no_such_deck\", which table \"npcdeck\" lacks"), std::string::npos);
    PubManager::wagerList.clear();
    // With 100000 money the refusal cannot come from being poor; an empty list of stakes is itself
    // enough to turn the player away.
    User().money = 100000;
    EXPECT_FALSE(PubMainUI::CheckShowPrepareCard());
    EXPECT_FALSE(PubManager::InitPubCards());
    EXPECT_EQ(h->sceneName(), "Port");
}
