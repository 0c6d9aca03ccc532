// Save texts of the player state, the card trial and the summaries: byte-identical round trips,
// the format number, the size caps, and the refusals and clamps of the reader.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "cards/TryTrainbag.h"
#include "data/player/UserData.h"
#include "data/save/SLGameManager.h"
#include "data/save/CardMiniSave.h"
#include "data/save/MiniSave.h"
#include "data/save/SaveText.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/platform/Settings.h"
#include "shell/core/Grid.h"
#include "shell/scene/ExploreSceneInitData.h"
#include "shell/scene/PortSceneInitData.h"
#include "tests/data/MidGameFixture.h"
#include "tests/data/UserDataFixture.h"
#include "world/Map.h"

namespace {

using Json = SaveJson::Json;

// Builds a new game, turns it into save text and reads it back, checking bytes, refusals, clamped
// counts and size caps. SetUp creates the global state in Grid that Save, With and the tests work
// on. Most bad texts start as a good one from Save with a single member changed, so the error can
// come from that change alone. The state must be complete before its text is taken, and UseCaps
// comes after that, because its small caps would refuse the text.
class SaveTextTest : public UserDataTest {
protected:
    void SetUp() override {
        UserDataTest::SetUp();
        // Set ahead of the player state, and expected in the text read back by the first test.
        Global::uid = "player-0042";
        Grid::userData = std::make_shared<UserData>();
        PortSceneInitData::InitData();
        ExploreSceneInitData::InitData();
        Grid::map = std::make_shared<Map>();
        // Checked here because the next line dereferences it. A fatal failure in SetUp makes
        // GoogleTest skip the test body, so no test runs on a half-built world.
        ASSERT_TRUE(ExploreSceneInitData::mapNum);
        ASSERT_TRUE(Grid::map->InitMap(*ExploreSceneInitData::mapNum));
        // Fills the new game's data first, then prepares the team and the tasks on that same
        // state.
        User().StartGameInitData();
        User().team.GameStartInit();
        User().task.InitTask();
    }
    void TearDown() override {
        // Puts the settings back so that a small cap does not reach the next test. The folder
        // exists only if UseCaps ran, hence the check for an empty name.
        eng::Settings::ResetForTest();
        if (!settingsDir.empty()) eng::Files::RemoveTree(settingsDir);
        UserDataTest::TearDown();
    }

    // As the slot window takes it: fog packed for the text, then dropped again.
    static std::string Save(UserData& ud) {
        ud.SaveMist();
        std::string error;
        std::optional<std::string> text = SaveText::WriteUserData(ud, error);
        // Comes before the checks, so the packed fog is dropped even when writing failed and the
        // state can be used again.
        ud.ResetMistStr();
        EXPECT_TRUE(text) << error;
        // A text alone does not prove success: a non-finite number gives both a text and an error.
        EXPECT_EQ(error, "");
        return text.value_or("");
    }
    // The new game's text with one member changed at `pointer`.
    std::string With(const std::string& pointer, const Json& value) {
        Json j = Json::parse(Save(User()));
        // The pointer steps into lists by position and into maps by key, as in /team/ships/0 and
        // /mapDataDictionary/1001. A misspelt name would add a new member instead of failing, so
        // it is the expected error that proves the right one was hit.
        j[Json::json_pointer(pointer)] = value;
        return j.dump();
    }

    // Writes a settings file into a folder of its own and loads it. Both caps are in bytes, one
    // for the full save and one for the small records.
    void UseCaps(int save, int mini) {
        settingsDir = eng::Files::MakeTempDir("tidemark-savecap-");
        Json s = {{"server", {{"maxSaveBytes", save}, {"maxMiniBytes", mini}}}};
        ASSERT_TRUE(eng::Files::WriteFileAtomic(settingsDir + "/tidemark.json", s.dump()));
        ASSERT_TRUE(eng::Settings::Init(settingsDir));
    }

    // Empty until UseCaps runs. TearDown removes the folder it names.
    std::string settingsDir;
};

}  // namespace

TEST_F(SaveTextTest, ANewGameReadsBackAndWritesTheSameBytes) {
    std::string first = Save(User());
    std::string error;
    std::shared_ptr<UserData> back = SaveText::ReadUserData(first, error);
    ASSERT_TRUE(back) << error;
    // Equal bytes cover the whole saved state without a comparison for each member.
    EXPECT_EQ(Save(*back), first);
    // The format member comes last, after every member of the state.
    EXPECT_EQ(first.substr(first.size() - 16), R"(,"saveFormat":2})");
    // find gives the first place, 15 characters from the end, which is where the last member's
    // name begins. So the name occurs once in the text.
    EXPECT_EQ(first.find("\"saveFormat\""), first.size() - 15);
    EXPECT_EQ(back->exploreHonor, 50);
    EXPECT_EQ(back->uid, std::optional<std::string>("player-0042"));
    ASSERT_EQ(back->team.ships.size(), 1u);
    EXPECT_EQ(back->team.ships[0]->shipConf.id, "2104");
    EXPECT_TRUE(back->team.ships[0]->shipConf.isDeal);  // expanded: the row is filled again
}

TEST_F(SaveTextTest, BadTextsAreRefusedWithTheirMemberPath) {
    // The cases need one more than these limits, so they widen first: uint64_t(top64) + 1 gives
    // 9223372036854775808, where adding 1 to the int64_t itself would overflow.
    const int64_t top64 = std::numeric_limits<int64_t>::max();
    const int32_t top32 = std::numeric_limits<int32_t>::max();
    std::string good = Save(User());
    struct Case {
        std::string text;
        // The start of the message, not all of it, so a case can stop before a part that depends
        // on the new game, such as the month after "is not a day of month ".
        std::string error;
    };
    // The cases run from the text as a whole through the format number, wrong kinds, widths,
    // unknown enumeration values, list length and calendar limits to ids and levels without a
    // table row, and nulls. A value can thus have the right kind and still be refused, like month
    // 13 or room level 99.
    const Case cases[] = {
        {"", "not JSON: "},
        {good.substr(0, good.size() / 2), "not JSON: "},
        {"[" + good + "]", "(top): expected an object, found a list"},
        {"null", "(top): expected an object, found null"},
        {With("/saveFormat", 3), "saveFormat: save made by a newer build (format 3, this build reads up to 2)"},
        {With("/saveFormat", 0), "saveFormat: 0 is not a save format"},
        {With("/saveFormat", "1"), "saveFormat: expected a whole number"},
        {With("/money", "5"), "money: expected a whole number, found a text"},
        {With("/money", 1.5), "money: expected a whole number, found a number with a fraction"},
        {With("/money", uint64_t(top64) + 1), "money: 9223372036854775808 does not fit its type"},
        {With("/battleHonor", int64_t(top32) + 1), "battleHonor: 2147483648 does not fit its type"},
        {With("/team/formation", 9), "team.formation: 9 is not a known value"},
        {With("/startEventList", Json::array({13, 17})), "startEventList[1]: 17 is not a known value"},
        {With("/rank/nobility", 99), "rank.nobility: 99 is not a known value"},
        {With("/rank/identity", 99), "rank.identity: 99 is not a known value"},
        {With("/team/ships/0/rooms/0/roomTypeId", 2699), "team.ships[0].rooms[0].roomTypeId: 2699 is not a known value"},
        {With("/mapDataDictionary/1001/portList/32221/portState", 4),
         "mapDataDictionary[\"1001\"].portList[\"32221\"].portState: 4 is not a known value"},
        {With("/mapDataDictionary/1001/portList/32221/countryType", 99),
         "mapDataDictionary[\"1001\"].portList[\"32221\"].countryType: 99 is not a known value"},
        {With("/mainPortNum", Json::array({1, 2})), "mainPortNum: expected 17 items, found 2"},
        {With("/timer/month", 13), "timer.month: 13 is not a month (1 to 12)"},
        {With("/timer/month", 0), "timer.month: 0 is not a month (1 to 12)"},
        {With("/timer/day", 0), "timer.day: 0 is not a day of month "},
        {With("/timer/year", top64), "timer.year: 9223372036854775807 is no year the calendar can run from"},
        {With("/timer/frameCounter", top64), "timer.frameCounter: 9223372036854775807 is no count of frames"},
        {With("/timer/seadays", top32), "timer.seadays: 2147483647 is no count of days"},
        {With("/alldays", top32), "alldays: 2147483647 is no count of days"},
        {With("/team/ships/0/shipConf/id", "nope"), "team.ships[0].shipConf.id: no row \"nope\" in table \"ship\""},
        {With("/team/ships/0/rooms/0/lv", 99), "team.ships[0].rooms[0].lv: no row \"99\" in table "},
        {With("/team/ships/0/rooms/0/lv", "x"), "team.ships[0].rooms[0].lv: expected a whole number, found a text"},
        {With("/shipBag", Json::array({Json::parse(R"({"shipConf":{"id":"2104"},"rooms":[{"roomTypeId":2605,"lv":0}]})")})),
         "shipBag[0].rooms[0].lv: no row \"0\" in table \"cannonroom\""},
        {With("/sailorBag", Json::array({Json::parse(R"({"sailorConf":{"id":"nope"}})")})),
         "sailorBag[0].sailorConf.id: no row \"nope\" in table \"sailor\""},
        {With("/cardPlayBag", Json::array({Json::parse(R"({"id":"nope"})")})),
         "cardPlayBag[0].id: no row \"nope\" in table \"card\""},
        {With("/version", 1805231), "version: expected a text, found a whole number"},
        {With("/team/ships/0/rooms/1", nullptr), "team.ships[0].rooms[1]: a list holds objects, not null"},
        {With("/shipBag", Json::array({nullptr})), "shipBag[0]: a list holds objects, not null"},
        {With("/mapDataDictionary/1001", nullptr), "mapDataDictionary[\"1001\"]: a map holds objects, not null"},
    };
    // Kept to show that a refused text leaves the running game's state in place.
    std::shared_ptr<UserData> running = Grid::userData;
    for (const Case& c : cases) {
        std::string error;
        // Prints the expected error, since the text itself may be a whole save.
        EXPECT_FALSE(SaveText::ReadUserData(c.text, error)) << c.error;
        EXPECT_EQ(Grid::userData, running);
        EXPECT_EQ(error.substr(0, c.error.size()), c.error) << error;
    }
    // The day must exist in its month: 30 February does not.
    Json feb = Json::parse(good);
    feb["timer"]["month"] = 2;
    // The first day past the end of February. The message gives 1 to 28 as the range, and 28 is
    // accepted below, so both sides of the limit are covered.
    feb["timer"]["day"] = 29;
    std::string error;
    EXPECT_FALSE(SaveText::ReadUserData(feb.dump(), error));
    EXPECT_EQ(error, "timer.day: 29 is not a day of month 2 (1 to 28)");
    feb["timer"]["day"] = 28;
    EXPECT_TRUE(SaveText::ReadUserData(feb.dump(), error)) << error;
}

TEST_F(SaveTextTest, ATextWithoutTheFormatIsFormatOneAndCountsPastTheirLimitsAreClamped) {
    Json j = Json::parse(Save(User()));
    // A text without the number is still read, while 0 and 3 are refused in the test above.
    j.erase("saveFormat");
    // Has the right kind and width, so it is not refused like "5" or 1.5 but raised to 0, the
    // lowest count allowed.
    j["money"] = -5;
    // One above the limit of 450000, to catch a comparison that is off by one.
    j["battleHonor"] = 450001;
    j["exploreHonor"] = 2000000;
    // Pairs that begin with a text make an object here, not a list of lists. One count is above
    // the limit, one below 0, and 12 lies between and must come through unchanged.
    j["materialBag"] = {{"6801", 990001}, {"6802", -3}, {"6803", 12}};
    // Has to exist before the read, as the clamping is reported in the log and not in error.
    eng::LogCapture log;
    std::string error;
    std::shared_ptr<UserData> back = SaveText::ReadUserData(j.dump(), error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->money, 0);
    EXPECT_EQ(back->battleHonor, 450000);
    EXPECT_EQ(back->exploreHonor, 450000);
    EXPECT_EQ(back->materialBag["6801"], 990000);
    EXPECT_EQ(back->materialBag["6802"], 0);
    EXPECT_EQ(back->materialBag["6803"], 12);
    EXPECT_TRUE(log.Contains("money -5 is outside 0 to")) << log.text();
    EXPECT_TRUE(log.Contains("materialBag[\"6802\"] -3 is outside 0 to 990000; read as 0")) << log.text();
    EXPECT_TRUE(log.Contains("battleHonor 450001")) << log.text();
}

TEST_F(SaveTextTest, TextsOverTheServersCapAreNeitherWrittenNorRead) {
    std::string text = Save(User());
    // One byte less than the text, the tightest cap that still refuses it. The text was taken
    // before, while the normal cap was in force.
    UseCaps(static_cast<int>(text.size()) - 1, 40);
    std::string error;
    EXPECT_FALSE(SaveText::ReadUserData(text, error));
    EXPECT_EQ(error, "(top): the text is " + std::to_string(text.size()) + " bytes, over the cap of " +
                         std::to_string(text.size() - 1));
    // Packs and drops the fog by hand, because the Save helper expects writing to succeed.
    User().SaveMist();
    EXPECT_FALSE(SaveText::WriteUserData(User(), error));
    User().ResetMistStr();
    EXPECT_NE(error.find("over the cap"), std::string::npos);

    CardMiniSave mini;
    // The area alone fills the 40 bytes, so its quotes and the other members push the record over
    // the cap.
    mini.area = std::string(40, 'a');
    EXPECT_FALSE(SaveText::WriteRecord(mini, error));
    // Well-formed JSON, so the cap and not the parser has to refuse it, as the message confirms.
    EXPECT_FALSE(SaveText::ReadRecord<CardMiniSave>(R"({"inherit":true,"area":")" + std::string(40, 'a') + "\"}", error));
    EXPECT_NE(error.find("over the cap of 40"), std::string::npos);
}

TEST_F(SaveTextTest, ANonFiniteFloatIsWrittenAsZeroWithAnError) {
    User().team.lossPer = std::numeric_limits<float>::quiet_NaN();
    eng::LogCapture log;
    std::string error;
    // Called directly because Save expects an empty error, and here an error comes along with the
    // text.
    std::optional<std::string> text = SaveText::WriteUserData(User(), error);
    ASSERT_TRUE(text);
    EXPECT_EQ(error, "team.lossPer: not a finite number, written as 0");
    EXPECT_NE(text->find(R"("lossPer":0.0)"), std::string::npos);
    EXPECT_TRUE(log.Contains("team.lossPer")) << log.text();
    // The 0.0 put in for NaN is an ordinary number, so the text reads back.
    EXPECT_TRUE(SaveText::ReadUserData(*text, error)) << error;
}

TEST_F(SaveTextTest, ASummaryWithOnlyADateKeepsANewCalendarsOtherValues) {
    std::string error;
    auto mini = SaveText::ReadRecord<MiniSave>(
        R"({"port":"32221","area":"","totalFightNum":3,"time":{"year":257,"month":3,"day":4},"player_x":36.9,)"
        R"("player_y":38.05,"forward":"8","mapNum":null})",
        error);
    ASSERT_TRUE(mini) << error;
    // A newly made calendar to compare with, so the test does not repeat its default values.
    const Timer fresh;
    EXPECT_EQ(mini->time.year, 257);
    EXPECT_EQ(mini->time.month, 3);
    EXPECT_EQ(mini->time.day, 4);
    EXPECT_EQ(mini->time.frameCounter, fresh.frameCounter);
    EXPECT_EQ(mini->time.upExp, fresh.upExp);
    EXPECT_EQ(mini->time.ration, fresh.ration);
    // This member is absent from the written text below too, so a calendar read from text keeps
    // the value it was made with.
    EXPECT_EQ(mini->time.frameCounterMax, fresh.frameCounterMax);
    EXPECT_EQ(mini->player_x, 36.9f);
    EXPECT_FALSE(mini->mapNum);
    auto text = SaveText::WriteRecord(*mini, error);
    ASSERT_TRUE(text) << error;
    // The input gave only year, month and day. The output adds frameCounter, seadays, upExp and
    // ration with their defaults, and the floats keep their short forms.
    EXPECT_EQ(*text, R"({"port":"32221","area":"","totalFightNum":3,"time":{"frameCounter":0,"year":257,"month":3,)"
                     R"("day":4,"seadays":0,"upExp":1,"ration":1},"player_x":36.9,"player_y":38.05,"forward":"8",)"
                     R"("mapNum":null})");

    // A day past the end of December, null in place of the calendar, and a month past 12: the
    // small record gets the same calendar checks as the full save.
    for (const char* bad : {R"({"time":{"month":12,"day":32}})", R"({"time":null})", R"({"time":{"month":13}})"}) {
        EXPECT_FALSE(SaveText::ReadRecord<MiniSave>(bad, error)) << bad;
        EXPECT_EQ(error.substr(0, 4), "time") << error;
    }
}

TEST_F(SaveTextTest, TheCardTrialsTextCarriesTheFormatAndRefusesANewerOne) {
    TryTrainbag bag;
    bag.curAreaId = "";
    bag.lockCardIdList = {"8001", "8002"};
    // Set so that the nested object and its own members appear in the text.
    bag.rogueLikeCardBag = std::make_shared<RogueLikeCardBag>();
    std::string error;
    auto text = SaveText::WriteTryTrainbag(bag, error);
    ASSERT_TRUE(text) << error;
    // Spells out the whole text, so a renamed, moved or added member shows here. The format number
    // comes last, as in the player's save.
    EXPECT_EQ(*text, R"({"lockCardIdList":["8001","8002"],"lockSecretWeaponIdList":[],"rogueLikeCardBag":{"cardBag":[],)"
                     R"("randomSeed":{},"randomSeedBattle":{},"eventDic":{},"hp":0,"curhp":0,"agile":0,"power":0,)"
                     R"("RemoveEventPortList":[],"SecretWeaponList":[],"curAreaId":""},"curAreaId":"","eventPosDic":{},)"
                     R"("trainNum":0,"topTrainNum":0,"curExecuteEvent":[],"startEventList":[],"tryTrainNum":0,)"
                     R"("cardBattleNum":0,"saveFormat":2})");
    auto back = SaveText::ReadTryTrainbag(*text, error);
    ASSERT_TRUE(back) << error;
    EXPECT_TRUE(back->rogueLikeCardBag);
    // Compares two optionals, so a failed write would count as different and not be dereferenced.
    EXPECT_EQ(SaveText::WriteTryTrainbag(*back, error), text);

    // The order matters: the check after the loop looks at the error left by the last text, the
    // one with a number among the card ids.
    for (const char* bad : {"", "null", "\"\"", R"({"saveFormat":3})", R"({"lockCardIdList":[1]})"}) {
        EXPECT_FALSE(SaveText::ReadTryTrainbag(bad, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
    EXPECT_EQ(error, "lockCardIdList[0]: expected a text, found a whole number");
}

TEST_F(SaveTextTest, TheMidGameStateReadsBackAndWritesTheSameBytes) {
    // An empty result means the state was built.
    ASSERT_EQ(midgame::Build(), "");
    UserData& u = User();
    // These counts check the fixture itself. Were the fleet or the bags to come out small, the
    // round trip below would still pass but prove much less.
    ASSERT_EQ(u.team.ships.size(), size_t(midgame::kFleetShips));
    ASSERT_EQ(u.shipBag.size(), size_t(midgame::kBagShips));
    ASSERT_GE(u.sailorBag.size(), size_t(midgame::kSailors));
    // The cards may be split between the two bags in whatever way, so the sum is compared.
    EXPECT_EQ(u.cardBag.size() + u.cardPlayBag.size(), size_t(midgame::kCards));
    EXPECT_EQ(u.alldays, midgame::kDays);
    EXPECT_EQ(u.mapDataDictionary.size(), 3u);  // every section of the sample world has a layout
    std::string first = Save(u);
    std::string error;
    std::shared_ptr<UserData> running = Grid::userData;
    std::shared_ptr<UserData> back = SaveText::ReadUserData(first, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(Grid::userData, running);  // reading installs nothing
    // Every crewed room still names its sailor, found in the read state itself.
    for (const ShipPtr& ship : back->team.ships)
        for (const RoomPtr& room : ship->rooms)
            if (!room->sailorId.empty()) {
                // Asks the state just read, not the running game, which would know the same
                // sailors and hide a loss.
                EXPECT_TRUE(back->GetSailorByUUID(room->sailorId)) << room->sailorId;
            }
    std::string second = Save(*back);
    // Stops at a different length before the next line would print two long texts.
    ASSERT_EQ(second.size(), first.size());
    EXPECT_EQ(second, first);
    // Installed the way a download is, the running game's own save text is the same again.
    std::optional<MiniSave> mini = SaveText::ReadRecord<MiniSave>(
        R"({"port":"32221","area":"","totalFightNum":3,"time":{"year":257,"month":6,"day":2},)"
        R"("player_x":36.9,"player_y":38.05,"forward":"8","mapNum":"1001"})",
        error);
    ASSERT_TRUE(mini) << error;
    // Needs the state and its summary together, and from here on Grid::userData is the state that
    // was read.
    ASSERT_TRUE(SLGameManager::Load(back, mini));
    ASSERT_EQ(Grid::userData, back);
    // The same bytes after loading show that installing the state altered nothing that is saved.
    EXPECT_EQ(SLGameManager::GetDataStr(), first);
    // The fog travels packed in the text and is back in the grid after the read.
    EXPECT_NE(first.find(R"("mistyInfo":")"), std::string::npos);
    // Compares the unpacked grid of the first map section with that of the state the text was made
    // from.
    EXPECT_EQ(back->mapDataDictionary.begin()->second->explore, u.mapDataDictionary.begin()->second->explore);
    // The packed form lives only while a text is made or read. Afterwards the grid alone holds the
    // fog.
    EXPECT_FALSE(back->mapDataDictionary.begin()->second->mistyInfo);
}
