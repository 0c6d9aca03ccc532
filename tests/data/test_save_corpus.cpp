// The compatibility corpus (tests/data/corpus): texts written by earlier builds, never edited or
// regenerated. Every later build must read each with the values it held, and a text read back must
// save to the same bytes twice over.
#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <string>

#include "cards/TryTrainbag.h"
#include "data/player/UserData.h"
#include "data/save/CardMiniSave.h"
#include "data/save/MiniSave.h"
#include "data/save/SaveText.h"
#include "engine/core/Files.h"
#include "tests/data/UserDataFixture.h"

namespace {

class SaveCorpusTest : public UserDataTest {
protected:
    void SetUp() override {
        UserDataTest::SetUp();
        // A known current id lets the tests tell a uid read from the text from one filled in
        // because the text had none.
        Global::uid = "corpus-reader";
    }

    static std::string Corpus(const std::string& name) {
        std::string text;
        // The texts come straight from the source tree. A failed read is reported here without
        // stopping the test, and the name says which file it was.
        EXPECT_TRUE(eng::Files::ReadFile(std::string(TIDEMARK_SOURCE_DIR) + "/tests/data/corpus/" + name, text)) << name;
        return text;
    }
    static std::shared_ptr<UserData> Load(const std::string& name) {
        std::string error;
        std::shared_ptr<UserData> ud = SaveText::ReadUserData(Corpus(name), error);
        // This check does not stop the test, and the pointer may be null, so callers assert on it
        // before they use it.
        EXPECT_TRUE(ud) << name << ": " << error;
        return ud;
    }
    static std::string Save(UserData& ud) {
        // The order matters: SaveMist packs the explored grid into the form that is written, so it
        // must come before the writer, and ResetMistStr drops that form afterwards. Each call then
        // starts from the same state, which the comparison of two saves relies on.
        ud.SaveMist();
        std::string error;
        auto text = SaveText::WriteUserData(ud, error);
        ud.ResetMistStr();
        EXPECT_EQ(error, "");
        // A failed write comes back as empty text. Two failures would compare equal, so the check
        // on the error above is what reports them.
        return text.value_or("");
    }
    // A loaded text saves to the same bytes, and so does that save read back.
    static void SavesAgree(UserData& ud) {
        // Saving twice shows that a save does not alter the object; reading the text back and
        // saving again shows that nothing is lost on the way. The corpus text itself is not the
        // yardstick, since loading may add to it, as with a missing uid.
        std::string first = Save(ud);
        EXPECT_EQ(Save(ud), first);
        std::string error;
        std::shared_ptr<UserData> again = SaveText::ReadUserData(first, error);
        // A fatal check returns from this helper only and needs a void function, so the test that
        // called it goes on.
        ASSERT_TRUE(again) << error;
        EXPECT_EQ(Save(*again), first);
    }
};

int Sum(const std::array<int32_t, UserData::kAreaCount>& a) { return std::accumulate(a.begin(), a.end(), 0); }

}  // namespace

TEST_F(SaveCorpusTest, ANewGame) {
    std::shared_ptr<UserData> ud = Load("userdata_newgame.json");
    ASSERT_TRUE(ud);
    EXPECT_EQ(ud->version, std::optional<std::string>("1805231"));
    EXPECT_EQ(ud->exploreHonor, 50);
    EXPECT_EQ(ud->money, 0);
    EXPECT_EQ(ud->uid, std::optional<std::string>("player-0042"));  // another account's id is kept
    EXPECT_FALSE(ud->gamecenterId);
    EXPECT_EQ(ud->startEventList,
              (std::optional<std::vector<SticalPersonEventType>>{{SticalPersonEventType::addCardByHp,
                                                                  SticalPersonEventType::BeginGiveConstipationByHp}}));
    EXPECT_EQ(ud->timer.year, 256);
    EXPECT_EQ(ud->timer.month, 11);
    EXPECT_EQ(ud->timer.day, 23);
    EXPECT_EQ(ud->mainPortNum[1], 1);
    // With one port counted in area 1 and a total of 1, the other areas are left with nothing.
    EXPECT_EQ(Sum(ud->mainPortNum), 1);
    ASSERT_EQ(ud->team.ships.size(), 1u);
    EXPECT_EQ(ud->team.ships[0]->shipConf.id, "2104");
    EXPECT_EQ(ud->team.ships[0]->rooms.size(), 4u);
    ASSERT_EQ(ud->mapDataDictionary.size(), 1u);
    const auto& section = ud->mapDataDictionary.begin()->second;
    EXPECT_EQ(section->mapNum, "1001");
    EXPECT_TRUE(section->isFind);
    // The key is checked first, because at() throws when it is absent and would hide which check
    // failed.
    ASSERT_TRUE(section->portList.count("32221"));
    EXPECT_TRUE(section->portList.at("32221")->isFind);
    EXPECT_FALSE(section->mistyInfo);  // unpacked into the grid
    ASSERT_TRUE(ud->task.story);
    EXPECT_EQ(ud->task.story->id, "mainstory_1");
    EXPECT_EQ(ud->task.curStoryId, std::optional<std::string>("mainstory_1"));
    SavesAgree(*ud);
}

TEST_F(SaveCorpusTest, TheMidGameSave) {
    std::shared_ptr<UserData> ud = Load("userdata_midgame.json");
    ASSERT_TRUE(ud);
    EXPECT_EQ(ud->timer.year, 258);
    EXPECT_EQ(ud->timer.month, 5);
    EXPECT_EQ(ud->timer.day, 25);
    EXPECT_EQ(ud->timer.frameCounter, 17);
    EXPECT_EQ(ud->timer.seadays, 6);
    EXPECT_EQ(ud->alldays, 548);
    EXPECT_EQ(ud->money, 1234567);
    EXPECT_EQ(ud->battleHonor, 23456);
    EXPECT_EQ(ud->exploreHonor, 34567);
    EXPECT_EQ(ud->materialBag.size(), 6u);
    EXPECT_EQ(ud->materialBag["6803"], 120);
    EXPECT_EQ(ud->fishBag["fish_3"], 2);
    EXPECT_EQ(ud->cardWinTimes, 11);
    EXPECT_EQ(ud->trainNum, 37);
    EXPECT_EQ(ud->portsInvested, (std::vector<std::string>{"32221", "32222"}));

    ASSERT_EQ(ud->team.ships.size(), 9u);
    // The last ship is checked as well as the count, so a list cut short or put in another order
    // shows up.
    EXPECT_EQ(ud->team.ships[8]->shipConf.id, "2122");
    EXPECT_EQ(ud->team.totalFightNum, 17903);
    ASSERT_EQ(ud->shipBag.size(), 16u);
    EXPECT_EQ(ud->shipBag[0]->shipConf.id, "2108");
    const Ship& first = *ud->team.ships[0];
    ASSERT_EQ(first.rooms.size(), 4u);
    EXPECT_EQ(first.rooms[0]->roomTypeId, RoomTypeId::captain);
    ASSERT_TRUE(first.rooms[0]->equip);
    EXPECT_EQ(first.rooms[0]->equip->equipId, "equip_1005");
    EXPECT_EQ(first.rooms[1]->equip->equipId, "1022");
    EXPECT_TRUE(first.rooms[1]->sailorId.empty());  // the hold takes no sailor
    // The link is followed both ways: the room names its sailor by id, the bag finds that sailor,
    // and the sailor in turn names the captain's room. A load that restored only one side would
    // fail here.
    auto captain = ud->GetSailorByUUID(first.rooms[0]->sailorId);
    ASSERT_TRUE(captain);
    EXPECT_EQ(captain->roomType, RoomTypeId::captain);
    EXPECT_EQ(ud->sailorBag.size(), 100u);
    EXPECT_EQ(ud->sailorBag[0]->sailorConf.id, "6001");
    EXPECT_EQ(ud->sailorBag[0]->lv, 2);
    EXPECT_EQ(ud->equipBag.size(), 10u);
    EXPECT_EQ(ud->cardPlayBag.size(), 10u);
    ASSERT_EQ(ud->cardBag.size(), 30u);
    // Ids rise with the position: index 0 holds card_11 and index 29 holds card_40, that is 29 +
    // 11. Checking both ends shows that the order survived.
    EXPECT_EQ(ud->cardBag[0].id, "card_11");
    EXPECT_EQ(ud->cardBag[29].id, "card_40");

    ASSERT_EQ(ud->allGirls.size(), 2u);
    EXPECT_EQ(ud->allGirls[0].friendly, (std::array<int32_t, 3>{30, 12, 5}));
    ASSERT_EQ(ud->discovryBag.size(), 3u);
    EXPECT_TRUE(ud->discovryBag[0].isCommit);
    EXPECT_EQ(ud->discovryBag[2].id, "disc_5");

    const auto& section = *ud->mapDataDictionary.at("1001");
    // In both explored cells the column is 10 plus the row modulo 7: row 20 gives 10 + 6 = 16, and
    // row 59 gives 10 + 3 = 13. The neighbour at column 17 must stay unexplored, so a grid
    // unpacked one place off is caught.
    EXPECT_TRUE(section.explore[20][16]);
    EXPECT_TRUE(section.explore[59][10 + 59 % 7]);
    EXPECT_FALSE(section.explore[20][17]);
    EXPECT_EQ(section.portList.size(), 2u);
    EXPECT_TRUE(section.cityList.count("village_1"));
    EXPECT_TRUE(section.VillagePortList.count("35_15"));
    EXPECT_EQ(section.piratesClear, (std::vector<std::string>{"p_1", "p_2"}));
    EXPECT_EQ(section.monstersClear, (std::vector<std::string>{"m_1"}));
    SavesAgree(*ud);
}

// The writer goes from the objects straight to text: the same bytes as their tree of values,
// format member appended, dumped.
TEST_F(SaveCorpusTest, EveryTextWritesTheBytesOfItsTreeDumped) {
    for (const char* name : {"userdata_midgame.json", "userdata_newgame.json", "userdata_without_uid_events_format.json"}) {
        SCOPED_TRACE(name);
        std::shared_ptr<UserData> ud = Load(name);
        ASSERT_TRUE(ud);
        // The text and the tree must both be taken between SaveMist and ResetMistStr, or one would
        // hold the packed map and the other would not.
        ud->SaveMist();
        std::string error;
        std::optional<std::string> text = SaveText::WriteUserData(*ud, error);
        SaveJson::Json tree = SaveJson::ToJson(*ud);
        // The tree knows only the object's own members; the format number belongs to the text, so
        // it has to be added by hand before comparing.
        tree[SaveText::kFormatMember] = SaveText::kSaveFormat;
        ud->ResetMistStr();
        ASSERT_TRUE(text) << error;
        EXPECT_EQ(*text, SaveJson::Dump(tree));
    }
    std::string error;
    auto bag = SaveText::ReadTryTrainbag(Corpus("trytrainbag_run.json"), error);
    ASSERT_TRUE(bag) << error;
    SaveJson::Json tree = SaveJson::ToJson(*bag);
    tree[SaveText::kFormatMember] = SaveText::kSaveFormat;
    // The writer returns an optional, and an empty one never equals a string, so a failed write
    // fails this check too.
    EXPECT_EQ(SaveText::WriteTryTrainbag(*bag, error), SaveJson::Dump(tree));
    auto mini = SaveText::ReadRecord<MiniSave>(Corpus("minisave_date_only.json"), error);
    ASSERT_TRUE(mini) << error;
    // The small records are compared with their bare tree: unlike the two larger saves, they carry
    // no format member.
    EXPECT_EQ(SaveText::WriteRecord(*mini, error), SaveJson::Dump(SaveJson::ToJson(*mini)));
    auto card = SaveText::ReadRecord<CardMiniSave>(Corpus("cardminisave_inherit.json"), error);
    ASSERT_TRUE(card) << error;
    EXPECT_EQ(SaveText::WriteRecord(*card, error), SaveJson::Dump(SaveJson::ToJson(*card)));
}

TEST_F(SaveCorpusTest, ASaveWithoutUidStartEventsOrFormat) {
    std::shared_ptr<UserData> ud = Load("userdata_without_uid_events_format.json");
    ASSERT_TRUE(ud);
    EXPECT_EQ(ud->uid, std::optional<std::string>("corpus-reader"));  // a missing id takes the current one
    // An absent event list stays absent and does not turn into an empty one, so code can tell the
    // two cases apart.
    EXPECT_FALSE(ud->startEventList);
    EXPECT_EQ(ud->money, 4321);
    EXPECT_EQ(ud->exploreHonor, 50);
    // The loaded object now has a uid that its text lacked, so the first save already differs from
    // the corpus file; from there on the bytes must be stable.
    SavesAgree(*ud);
}

TEST_F(SaveCorpusTest, ASummaryWhoseCalendarHoldsOnlyTheDate) {
    std::string error;
    const std::string text = Corpus("minisave_date_only.json");
    auto mini = SaveText::ReadRecord<MiniSave>(text, error);
    ASSERT_TRUE(mini) << error;
    // Members that the text lacks must equal those of a new Timer. Taking them from an object
    // instead of fixed numbers keeps the test right if the defaults change.
    const Timer fresh;
    EXPECT_EQ(mini->port, std::optional<std::string>("32222"));
    EXPECT_EQ(mini->area, "东海");
    EXPECT_EQ(mini->totalFightNum, 12);
    EXPECT_EQ(mini->time.year, 257);
    EXPECT_EQ(mini->time.month, 6);
    EXPECT_EQ(mini->time.day, 15);
    EXPECT_EQ(mini->time.frameCounter, fresh.frameCounter);
    EXPECT_EQ(mini->time.seadays, fresh.seadays);
    EXPECT_EQ(mini->time.upExp, fresh.upExp);
    // Exact comparison works because the number read must be the very float that the literal
    // gives; a value off by one rounding step would fail.
    EXPECT_EQ(mini->player_x, 36.9f);
    EXPECT_EQ(mini->player_y, 38.05f);
    EXPECT_EQ(mini->forward, std::optional<std::string>("8"));
    EXPECT_EQ(mini->mapNum, std::optional<std::string>("1001"));
    auto once = SaveText::WriteRecord(*mini, error);
    ASSERT_TRUE(once) << error;
    auto back = SaveText::ReadRecord<MiniSave>(*once, error);
    ASSERT_TRUE(back) << error;
    // The first save may hold more than the corpus text, as the calendar is now complete, so the
    // second save is compared with the first.
    EXPECT_EQ(SaveText::WriteRecord(*back, error), once);
}

TEST_F(SaveCorpusTest, ACardSummary) {
    std::string error;
    auto mini = SaveText::ReadRecord<CardMiniSave>(Corpus("cardminisave_inherit.json"), error);
    ASSERT_TRUE(mini) << error;
    EXPECT_TRUE(mini->inherit);
    EXPECT_EQ(mini->area, std::optional<std::string>("area_3"));
    auto once = SaveText::WriteRecord(*mini, error);
    ASSERT_TRUE(once) << error;
    // One nested round trip: the first save is read back and written again, and the bytes must
    // match.
    EXPECT_EQ(SaveText::WriteRecord(*SaveText::ReadRecord<CardMiniSave>(*once, error), error), once);
}

TEST_F(SaveCorpusTest, ACardTrialState) {
    std::string error;
    auto bag = SaveText::ReadTryTrainbag(Corpus("trytrainbag_run.json"), error);
    ASSERT_TRUE(bag) << error;
    EXPECT_TRUE(bag->rogueLikeCardBag);
    EXPECT_EQ(bag->curAreaId, "area_3");
    EXPECT_EQ(bag->lockCardIdList, (std::vector<std::string>{"card_1", "card_5"}));
    EXPECT_EQ(bag->lockSecretWeaponIdList, (std::vector<std::string>{"sw_2"}));
    // The empty string is a real entry and must survive the load; skipping it would change the
    // length of the list and the positions in it.
    EXPECT_EQ(bag->curExecuteEvent, (std::vector<std::string>{"event_7", ""}));
    auto once = SaveText::WriteTryTrainbag(*bag, error);
    ASSERT_TRUE(once) << error;
    auto back = SaveText::ReadTryTrainbag(*once, error);
    ASSERT_TRUE(back) << error;
    // The same round trip as for the other saves, here without SaveMist, since the trial state has
    // no map to pack.
    EXPECT_EQ(SaveText::WriteTryTrainbag(*back, error), once);
}
