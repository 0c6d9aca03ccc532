// Slot summaries in memory, the running game's summary, installing a downloaded save and the
// settings records on the device.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cards/TryTrainbag.h"
#include "data/player/UserData.h"
#include "data/rows/world/MapConf.h"
#include "data/save/SLGameManager.h"
#include "data/save/SaveText.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Application.h"
#include "shell/core/Grid.h"
#include "shell/scene/BattleSceneInitData.h"
#include "shell/scene/ExploreSceneInitData.h"
#include "shell/scene/PortSceneInitData.h"
#include "shell/slots/SlotListHooks.h"
#include "tests/engine/EngineFixture.h"
#include "tests/engine/TempDir.h"
#include "tests/shell/UseAssets.h"
#include "world/Map.h"
#include "world/MapSaveData.h"

namespace {

using nlohmann::json;

// The sample world's tables (ports 32221-32229, sections 1001-1003) and a persistent data folder
// of its own, with both cipher keys set.
class SlotTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        UseAssetsAt(std::string(TIDEMARK_SOURCE_DIR) + "/assets");
        json cfg = {{"dataEncryptKey", "Tm5uT8FYstAPTEd3"}, {"netEncryptKey", "NerWpxRjyEcb5141"}};
        // The settings file has to be there before Settings::Init reads it from the same folder. A
        // test that wants other settings writes the file again and repeats the Init.
        ASSERT_TRUE(eng::Files::WriteFileAtomic(eng::Files::Join(dir.path, "tidemark.json"), cfg.dump()));
        eng::Application::SetPersistentDataPath(dir.path);
        ASSERT_TRUE(eng::Settings::Init(dir.path));
        // Both hooks raise the same counter, so one reply that redraws both lists counts as 2.
        SlotListHooks::archivesRefresh = [this] { ++redraws; };
        SlotListHooks::loadListRefresh = [this] { ++redraws; };
        // These are statics and keep their values from one test to the next, so they are put back
        // here as well as in TearDown.
        Grid::userData.reset();
        Grid::map.reset();
        Grid::tryTrainbag.reset();
        Grid::offMusic = false;
        Grid::battlespeedup = false;
    }
    void TearDown() override {
        // The game's objects go first, then the tables they were built on, then the engine.
        Grid::userData.reset();
        Grid::map.reset();
        Grid::tryTrainbag.reset();
        Grid::offMusic = false;
        Grid::battlespeedup = false;
        ForgetReadAssets();
        EngineTest::TearDown();
    }

    // A summary text told apart by its battle count.
    static std::string Mini(int fights, const std::string& port = "32223", const std::string& mapNum = "1002") {
        // The time holds only a date, as a summary needs no more. 10.5 and 20.25 are exact in
        // binary, so they survive the way through text and can be compared with plain equality.
        return json{{"port", port},   {"area", "Tid_map_1002"},
                    {"totalFightNum", fights},
                    {"time", {{"year", 256}, {"month", 11}, {"day", 23}}},
                    {"player_x", 10.5}, {"player_y", 20.25},
                    {"forward", "3"},  {"mapNum", mapNum}}
            .dump();
    }
    // An empty slot reads as -1, a count no test gives to a summary, so a whole row of slots can
    // be compared as one list of numbers.
    static int Fights(const std::optional<MiniSave>& m) { return m ? m->totalFightNum : -1; }
    static std::vector<int> AllFights() {
        // The fifth place is the automatic slot. The sixth summary, for the card trial, is a
        // record of another type and is checked on its own.
        return {Fights(SLGameManager::miniSaveData1), Fights(SLGameManager::miniSaveData2),
                Fights(SLGameManager::miniSaveData3), Fights(SLGameManager::miniSaveData4),
                Fights(SLGameManager::miniSaveData5)};
    }
    void FillAllSlots() {
        // Afterwards AllFights() reads 1, 2, 3, 4, 5, so a summary stored in the wrong slot shows
        // at once. An ASSERT that fails in here leaves only this helper, and the calling test runs
        // on.
        for (int i = 0; i < 4; ++i) ASSERT_TRUE(SLGameManager::SaveMiniSaveToM(Mini(i + 1), SLGameManager::miniSlotTxt[i]));
        ASSERT_TRUE(SLGameManager::SaveMiniSaveToM(Mini(5), "slotmini_auto"));
    }
    // The place of a settings record on the device, used to damage a file or to look at its raw
    // bytes.
    std::string FileOf(const std::string& name) const { return dir.path + "/UserData/Y1001/" + name + ".data"; }

    TempDir dir;
    int redraws = 0;
};

TEST_F(SlotTest, SummaryIndexFormsAndTheEmptySlotTest) {
    EXPECT_TRUE(SLGameManager::CheckData(-1));
    ASSERT_TRUE(SLGameManager::SaveMiniSaveToM(Mini(5), "slotmini_auto"));
    EXPECT_FALSE(SLGameManager::CheckData(-1));
    EXPECT_EQ(Fights(SLGameManager::LoadMiniSave(-1)), 5);

    FillAllSlots();
    struct Case {
        int num;
        int fights;  // -1: none
        bool empty;
    };
    // Here -1 is the automatic slot and 0 to 3 are the four others. The numbers just outside, -2
    // and 4, have no summary and count as empty instead of failing.
    const Case cases[] = {{-2, -1, true}, {-1, 5, false}, {0, 1, false}, {1, 2, false},
                          {2, 3, false},  {3, 4, false},  {4, -1, true}, {1000, -1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.num);
        EXPECT_EQ(Fights(SLGameManager::LoadMiniSave(c.num)), c.fights);
        EXPECT_EQ(SLGameManager::CheckData(c.num), c.empty);
    }

    // The slot-number form: 1 to 5, anything else ignored.
    MiniSave nine;
    nine.totalFightNum = 9;
    // RefreshOneMini counts differently from LoadMiniSave: 1 to 4 are the ordinary slots and 5 is
    // the automatic one. Slot 2 here is index 1 there, and -1, which names the automatic slot
    // there, is ignored here.
    for (int slot : {0, 6, -1}) SLGameManager::RefreshOneMini(slot, nine);
    EXPECT_EQ(AllFights(), (std::vector<int>{1, 2, 3, 4, 5}));
    SLGameManager::RefreshOneMini(2, nine);
    // An empty optional is not ignored: it clears the slot.
    SLGameManager::RefreshOneMini(5, std::nullopt);
    EXPECT_EQ(AllFights(), (std::vector<int>{1, 9, 3, 4, -1}));
}

TEST_F(SlotTest, AReturnedSummaryIsStoredOnlyWhenItReadsAndNamesASlot) {
    FillAllSlots();
    // Filling the slots has already moved the counter, as each stored summary redraws the lists
    // too.
    redraws = 0;
    struct Case {
        const char* what;
        std::string text;
        std::string name;
        bool logged;
    };
    // An empty text and JSON null are ordinary replies that say there is no summary, so they do
    // not put the slot's name in the log. Text that is there but cannot be read does. In either
    // case slot 1 keeps the summary it had.
    const std::vector<Case> cases = {
        {"a name of no slot", Mini(7), "slot_1", false},
        {"an empty text", "", "miniSlot_1", false},
        {"JSON null", "null", "miniSlot_1", false},
        {"not JSON", "{\"port\":", "miniSlot_1", true},
        {"a member of the wrong kind", "{\"totalFightNum\":\"7\"}", "miniSlot_1", true},
        {"an impossible date", "{\"time\":{\"year\":256,\"month\":13,\"day\":1}}", "miniSlot_1", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new capture for each case, so a line logged for one cannot satisfy the check of the
        // next.
        eng::LogCapture log;
        EXPECT_FALSE(SLGameManager::SaveMiniSaveToM(c.text, c.name));
        EXPECT_EQ(AllFights(), (std::vector<int>{1, 2, 3, 4, 5}));
        EXPECT_EQ(log.Contains("miniSlot_1"), c.logged);
    }
    // Both open lists are redrawn after every reply, stored or not.
    EXPECT_EQ(redraws, 2 * static_cast<int>(cases.size()));
}

TEST_F(SlotTest, ASummaryTimeOfOnlyTheDateKeepsANewCalendarsOtherValues) {
    std::string error;
    std::optional<MiniSave> mini =
        SLGameManager::ReadMiniSave("{\"time\":{\"year\":257,\"month\":2,\"day\":28}}", error);
    ASSERT_TRUE(mini) << error;
    // The expected values come from a new Timer and are not written out, so the test still holds
    // if the defaults change.
    const Timer fresh;
    EXPECT_EQ(mini->time.year, 257);
    EXPECT_EQ(mini->time.month, 2);
    EXPECT_EQ(mini->time.day, 28);
    EXPECT_EQ(mini->time.frameCounter, fresh.frameCounter);
    EXPECT_EQ(mini->time.seadays, fresh.seadays);
    EXPECT_EQ(mini->time.upExp, fresh.upExp);
    EXPECT_EQ(mini->time.ration, fresh.ration);
    // Two members are missing from the text, but they read differently: a port may be absent and
    // stays so, while the area is a plain text and becomes empty.
    EXPECT_EQ(mini->port, std::nullopt);
    EXPECT_EQ(mini->area, "");
}

TEST_F(SlotTest, SignInSummariesAreAllReadBeforeAnyIsStored) {
    const std::string card = "{\"inherit\":true,\"area\":\"a2\"}";
    // An empty text and "null" are accepted here and leave slots 2 and 4 without a summary. The
    // sixth member is read as the card trial's record, which has its own shape.
    json good = {{"mini1", Mini(1)}, {"mini2", ""}, {"mini3", Mini(3)}, {"mini4", "null"},
                 {"mini5", Mini(5)}, {"mini6", card}};
    ASSERT_TRUE(SLGameManager::RefreshMiniData(good));
    EXPECT_EQ(AllFights(), (std::vector<int>{1, -1, 3, -1, 5}));
    ASSERT_TRUE(SLGameManager::miniSaveData6);
    EXPECT_TRUE(SLGameManager::miniSaveData6->inherit);
    EXPECT_EQ(SLGameManager::miniSaveData6->area, "a2");

    struct Case {
        const char* what;
        const char* member;
        json value;  // null: the member is left out
    };
    // The fault in mini6 matters most. It is met after five good summaries, so storing each one as
    // it is read would already have replaced the slots by then. The 30th of February shows that
    // the day is checked against its month, not just against 31.
    const std::vector<Case> bad = {
        {"a summary that is not JSON", "mini4", "{\"port\""},
        {"the last summary of the wrong kind", "mini6", "{\"inherit\":1}"},
        {"a summary missing", "mini2", nullptr},
        {"a summary that is no text", "mini5", 5},
        {"an impossible date", "mini3", "{\"time\":{\"year\":256,\"month\":2,\"day\":30}}"},
    };
    for (const Case& c : bad) {
        SCOPED_TRACE(c.what);
        // The counts 11 to 15 differ from those held, so even one slot stored too early would show
        // in AllFights().
        json minis = {{"mini1", Mini(11)}, {"mini2", Mini(12)}, {"mini3", Mini(13)},
                      {"mini4", Mini(14)}, {"mini5", Mini(15)}, {"mini6", ""}};
        // A null value in the case means the member itself is taken out. That is a failure, unlike
        // a member whose text is "null".
        if (c.value.is_null()) minis.erase(c.member);
        else minis[c.member] = c.value;
        eng::LogCapture log;
        EXPECT_FALSE(SLGameManager::RefreshMiniData(minis));
        EXPECT_TRUE(log.Contains(c.member));
        EXPECT_EQ(AllFights(), (std::vector<int>{1, -1, 3, -1, 5}));
        EXPECT_TRUE(SLGameManager::miniSaveData6);
    }
}

TEST_F(SlotTest, TheRunningGamesSummaryChangesNothingInMemory) {
    Grid::userData = std::make_shared<UserData>();
    Timer& t = Grid::userData->timer;
    t.year = 257;
    t.month = 6;
    t.day = 23;
    t.frameCounter = 17;
    t.seadays = 9;
    Grid::userData->team.totalFightNum = 42;
    PortSceneInitData::portTypeId = "32225";
    ExploreSceneInitData::mapNum = "1003";
    ExploreSceneInitData::player_x = 36.9f;
    ExploreSceneInitData::player_y = 38.05f;
    ExploreSceneInitData::forward = "5";
    // Puts a summary with count 1 into slot 2, the slot asked for below as index 1, so that a
    // change to it could be seen.
    ASSERT_TRUE(SLGameManager::SaveMiniSaveToM(Mini(1), "miniSlot_2"));

    std::optional<MiniSave> mini = SLGameManager::SaveMiniSave(1);
    ASSERT_TRUE(mini);
    EXPECT_EQ(mini->port, "32225");
    // No section loaded: the area of the handed-over one's row.
    ASSERT_TRUE(MapConf::ById("1003"));
    EXPECT_EQ(mini->area, MapConf::ById("1003")->randomtypename);
    EXPECT_EQ(mini->totalFightNum, 42);
    EXPECT_EQ(mini->mapNum, "1003");
    EXPECT_EQ(mini->player_x, 36.9f);
    EXPECT_EQ(mini->player_y, 38.05f);
    EXPECT_EQ(mini->forward, "5");
    EXPECT_EQ(mini->time.DateKey(), "257-6-23");
    // Only the date is copied from the calendar. The 17 and 9 set above do not reach the summary,
    // whose other time values are those of a new Timer.
    EXPECT_EQ(mini->time.frameCounter, Timer().frameCounter);
    EXPECT_EQ(mini->time.seadays, Timer().seadays);
    // The uploaded text: members in their order, floats as their shortest text, and it reads back
    // to the same bytes.
    std::string error;
    std::optional<std::string> text = SaveText::WriteRecord(*mini, error);
    ASSERT_TRUE(text) << error;
    std::vector<std::string> keys;
    const nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(*text);
    for (const auto& [k, v] : parsed.items()) keys.push_back(k);
    // An ordered parse keeps the members as they stand in the text, so this checks their order
    // too. The plain json type would sort them by name and hide a change.
    EXPECT_EQ(keys, (std::vector<std::string>{"port", "area", "totalFightNum", "time", "player_x", "player_y",
                                              "forward", "mapNum"}));
    // 36.9f widened to double would print as 36.900001525878906. The shortest text that gives back
    // the same float is 36.9.
    EXPECT_NE(text->find("\"player_x\":36.9,\"player_y\":38.05,"), std::string::npos) << *text;
    std::optional<MiniSave> back = SLGameManager::ReadMiniSave(*text, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(SaveText::WriteRecord(*back, error), text);

    // The slot keeps its summary until the server answers; the calendar is untouched.
    EXPECT_EQ(Fights(SLGameManager::miniSaveData2), 1);
    EXPECT_EQ(t.frameCounter, 17);

    // A loaded section's own row wins over the hand-over.
    Grid::map = std::make_shared<Map>();
    // The loaded section is 1001 while the handed-over number is still 1003, so the area shows
    // which of the two was used.
    Grid::map->mapNum = "1001";
    Grid::map->mapConf.randomtypename = "Tid_map_1001";
    EXPECT_EQ(SLGameManager::SaveMiniSave(-1)->area, "Tid_map_1001");
}

TEST_F(SlotTest, ASummaryWithoutASectionHasAnEmptyAreaAndWithoutAGameThereIsNone) {
    eng::LogCapture log;
    EXPECT_EQ(SLGameManager::SaveMiniSave(0), std::nullopt);
    EXPECT_TRUE(log.Contains("SaveMiniSave"));

    Grid::userData = std::make_shared<UserData>();
    // Cleared so that the check for "area" below can be met only by the second call, the one made
    // with a running game.
    log.Clear();
    std::optional<MiniSave> mini = SLGameManager::SaveMiniSave(0);
    ASSERT_TRUE(mini);
    EXPECT_EQ(mini->area, "");
    EXPECT_EQ(mini->mapNum, std::nullopt);
    EXPECT_TRUE(log.Contains("area"));
}

TEST_F(SlotTest, CardTrialSlotTexts) {
    eng::LogCapture log;
    EXPECT_EQ(SLGameManager::GetTryTrainCardDataStr(), std::nullopt);
    EXPECT_TRUE(log.Contains("GetTryTrainCardDataStr"));
    Grid::tryTrainbag = std::make_shared<TryTrainbag>();
    Grid::tryTrainbag->curAreaId = "a1";
    std::optional<std::string> trial = SLGameManager::GetTryTrainCardDataStr();
    ASSERT_TRUE(trial);
    EXPECT_EQ(json::parse(*trial)["curAreaId"], "a1");

    // A null pointer asks for the record that is held. With none held the text is the JSON word
    // null, which the reader of ordinary summaries above also takes as no summary.
    EXPECT_EQ(SLGameManager::GetTryTrainCardMiniDataStr(nullptr), "null");
    CardMiniSave held;
    held.inherit = true;
    held.area = "a3";
    SLGameManager::miniSaveData6 = held;
    EXPECT_EQ(SLGameManager::GetTryTrainCardMiniDataStr(nullptr), "{\"inherit\":true,\"area\":\"a3\"}");
    CardMiniSave fresh;
    // A record passed in wins over the held one, whose area is "a3". An area that was never set is
    // written as null.
    EXPECT_EQ(SLGameManager::GetTryTrainCardMiniDataStr(&fresh), "{\"inherit\":false,\"area\":null}");
}

TEST_F(SlotTest, ALoadThatCannotBeInstalledLeavesTheRunningGameAndTheRecords) {
    auto running = std::make_shared<UserData>();
    // A second pointer to the running state, so the check below compares identity: Grid has to
    // hold this same object, not an equal one.
    Grid::userData = running;
    PortSceneInitData::portTypeId = "32221";
    PortSceneInitData::portLocationType = PortBuildId::pub;
    PortSceneInitData::noTip = true;
    ExploreSceneInitData::mapNum = "1001";
    ExploreSceneInitData::player_x = 1.5f;
    BattleSceneInitData::isLose = true;

    auto mini = [](std::optional<std::string> port, std::optional<std::string> mapNum) {
        MiniSave m;
        m.port = std::move(port);
        m.mapNum = std::move(mapNum);
        // Differs from the 1.5 of the running game, so a position copied before the load was
        // refused would show.
        m.player_x = 99;
        return std::optional<MiniSave>(m);
    };
    struct Case {
        const char* what;
        std::shared_ptr<UserData> ud;
        std::optional<MiniSave> mini;
    };
    // Each case lacks just one thing. In the last two the port is good and the section is not, so
    // the port may not be put in place until the section has been checked as well.
    const std::vector<Case> cases = {
        {"no player state", nullptr, mini("32223", "1002")},
        {"no summary", std::make_shared<UserData>(), std::nullopt},
        {"a summary without a port", std::make_shared<UserData>(), mini(std::nullopt, "1002")},
        {"a port the tables lack", std::make_shared<UserData>(), mini("99999", "1002")},
        {"a section the tables lack", std::make_shared<UserData>(), mini("32223", "9999")},
        {"no section", std::make_shared<UserData>(), mini("32223", std::nullopt)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::LogCapture log;
        EXPECT_FALSE(SLGameManager::Load(c.ud, c.mini));
        EXPECT_FALSE(log.text().empty());
        EXPECT_EQ(Grid::userData, running);
        EXPECT_EQ(PortSceneInitData::portTypeId, "32221");
        EXPECT_EQ(PortSceneInitData::portLocationType, PortBuildId::pub);
        EXPECT_TRUE(PortSceneInitData::noTip);
        EXPECT_EQ(ExploreSceneInitData::mapNum, "1001");
        EXPECT_EQ(ExploreSceneInitData::player_x, 1.5f);
        EXPECT_TRUE(BattleSceneInitData::isLose);
    }

    // A text that does not read never gets as far as a state.
    std::string error;
    // Text that cannot be read gives a null state and fills the error text. Load refuses a null
    // state, as the first case shows.
    EXPECT_EQ(SLGameManager::ReadUserData("{\"money\":", error), nullptr);
    EXPECT_FALSE(error.empty());
}

TEST_F(SlotTest, ASoundLoadInstallsTheStateAndTheSummarysPlace) {
    Grid::userData = std::make_shared<UserData>();
    auto loaded = std::make_shared<UserData>();
    loaded->money = 777;
    // Leftovers of the game before. A load has to clear them, or the player would arrive at the
    // market with a battle event, a defeat and a chase from another save.
    PortSceneInitData::portLocationType = PortBuildId::market;
    PortSceneInitData::battleEvent = true;
    BattleSceneInitData::isLose = true;
    BattleSceneInitData::chaseNumber = 3;
    std::string error;
    std::optional<MiniSave> mini = SLGameManager::ReadMiniSave(Mini(4, "32225", "1003"), error);
    ASSERT_TRUE(mini) << error;

    ASSERT_TRUE(SLGameManager::Load(loaded, mini));
    // Compares the pointers: the state read from the save is itself installed, not a copy of it.
    EXPECT_EQ(Grid::userData, loaded);
    EXPECT_EQ(Grid::userData->money, 777);
    EXPECT_EQ(PortSceneInitData::portTypeId, "32225");
    EXPECT_EQ(PortSceneInitData::portLocationType, PortBuildId::main);
    EXPECT_FALSE(PortSceneInitData::battleEvent);
    EXPECT_EQ(ExploreSceneInitData::mapNum, "1003");
    EXPECT_EQ(ExploreSceneInitData::player_x, 10.5f);
    EXPECT_EQ(ExploreSceneInitData::player_y, 20.25f);
    EXPECT_EQ(ExploreSceneInitData::forward, "3");
    EXPECT_FALSE(BattleSceneInitData::isLose);
    EXPECT_EQ(BattleSceneInitData::chaseNumber, 0);
}

TEST_F(SlotTest, TheSaveTextHoldsTheFogPackedAndTheRunningStateNever) {
    auto ud = std::make_shared<UserData>();
    auto section = std::make_shared<MapSaveData>("1001");
    // Two cells far apart in the grid are uncovered, so the packed text cannot be all zeros.
    section->explore[0][0] = true;
    section->explore[99][99] = true;
    ud->mapDataDictionary["1001"] = section;
    ud->money = 1234;
    Grid::userData = ud;

    std::optional<std::string> text = SLGameManager::GetDataStr();
    ASSERT_TRUE(text);
    json j = json::parse(*text);
    const json& fog = j["mapDataDictionary"]["1001"]["mistyInfo"];
    ASSERT_TRUE(fog.is_string());
    EXPECT_EQ(fog.get<std::string>().size(), MapSaveData::kMistDigits);
    EXPECT_NE(fog.get<std::string>().find_first_not_of('0'), std::string::npos);
    // The packed text is there only while the save is written. Afterwards the live section holds
    // its fog in the grid alone.
    EXPECT_EQ(section->mistyInfo, std::nullopt);

    // Read, installed and written again: the same bytes, the fog back in the grid only.
    std::string error;
    std::shared_ptr<UserData> back = SLGameManager::ReadUserData(*text, error);
    ASSERT_TRUE(back) << error;
    ASSERT_TRUE(SLGameManager::Load(back, SLGameManager::ReadMiniSave(Mini(0), error)));
    // GetDataStr writes whatever state Grid holds, so the read state has to be installed before
    // the second text can be compared with the first.
    ASSERT_EQ(Grid::userData, back);
    EXPECT_TRUE(back->mapDataDictionary["1001"]->explore[99][99]);
    EXPECT_EQ(back->mapDataDictionary["1001"]->mistyInfo, std::nullopt);
    EXPECT_EQ(SLGameManager::GetDataStr(), text);

    // A write that fails uploads nothing and still leaves no packed fog behind.
    json cfg = {{"dataEncryptKey", "Tm5uT8FYstAPTEd3"}, {"netEncryptKey", "NerWpxRjyEcb5141"},
                {"server", {{"maxSaveBytes", 100}}}};
    ASSERT_TRUE(eng::Files::WriteFileAtomic(eng::Files::Join(dir.path, "tidemark.json"), cfg.dump()));
    ASSERT_TRUE(eng::Settings::Init(dir.path));
    eng::LogCapture log;
    EXPECT_EQ(SLGameManager::GetDataStr(), std::nullopt);
    EXPECT_TRUE(log.Contains("GetDataStr"));
    // The failure comes on a path of its own, and the packed fog must be dropped there too, or it
    // would stay in the live section beside the grid.
    EXPECT_EQ(back->mapDataDictionary["1001"]->mistyInfo, std::nullopt);

    Grid::userData.reset();
    EXPECT_EQ(SLGameManager::GetDataStr(), std::nullopt);
}

TEST_F(SlotTest, SettingsRecordsMissingOrUnreadableReadAsNone) {
    EXPECT_EQ(SLGameManager::LoadSetSave(), std::nullopt);
    EXPECT_EQ(SLGameManager::LoadBattleSave(), std::nullopt);
    EXPECT_EQ(SLGameManager::LoadRefreshTokenSave(), std::nullopt);

    // The folder is made by hand, since no record has been saved yet in this test.
    ASSERT_TRUE(eng::Files::MakeDirs(dir.path + "/UserData/Y1001"));
    for (const char* name : {"SetSave", "BattleSave", "RefreshToken"})
        ASSERT_TRUE(eng::Files::WriteFileAtomic(FileOf(name), "不是密文"));
    // The capture starts after the first three loads, so the names checked below come from the
    // unreadable files and not from the missing ones.
    eng::LogCapture log;
    EXPECT_EQ(SLGameManager::LoadSetSave(), std::nullopt);
    EXPECT_EQ(SLGameManager::LoadBattleSave(), std::nullopt);
    EXPECT_EQ(SLGameManager::LoadRefreshTokenSave(), std::nullopt);
    for (const char* name : {"SetSave", "BattleSave", "RefreshToken"}) EXPECT_TRUE(log.Contains(name)) << name;
}

TEST_F(SlotTest, SettingsRecordsFollowGridAndTheTokenNeverReachesTheLog) {
    // Opened before anything is saved, so the last check covers the saving, the loading and the
    // damaged record together.
    eng::LogCapture log;
    // The record holds the opposite of Grid's flag: offMusic starts as false, the switch makes it
    // true, and musicOn is stored as false.
    Grid::SwitchMusic();  // off: stored at once
    ASSERT_TRUE(SLGameManager::LoadSetSave());
    EXPECT_FALSE(SLGameManager::LoadSetSave()->musicOn);
    Grid::SwitchMusic();
    EXPECT_TRUE(SLGameManager::LoadSetSave()->musicOn);

    Grid::battlespeedup = true;
    // Takes its value from Grid and returns the record it made, so the caller does not have to
    // load it again.
    EXPECT_TRUE(SLGameManager::SaveBattleSave().speedup);
    ASSERT_TRUE(SLGameManager::LoadBattleSave());
    EXPECT_TRUE(SLGameManager::LoadBattleSave()->speedup);

    const std::string token = "wx-refresh-7f3a9c";
    SLGameManager::SaveRefreshTokenSave(token);
    ASSERT_TRUE(SLGameManager::LoadRefreshTokenSave());
    EXPECT_EQ(SLGameManager::LoadRefreshTokenSave()->refresh_token, token);
    std::string file;
    ASSERT_TRUE(eng::Files::ReadFile(FileOf("RefreshToken"), file));
    // The raw file must not show the token as plain text, although loading gives it back
    // unchanged.
    EXPECT_EQ(file.find(token), std::string::npos);
    // A damaged record is reported without its content.
    ASSERT_TRUE(eng::Files::WriteFileAtomic(FileOf("RefreshToken"), file.substr(0, file.size() - 4)));
    EXPECT_EQ(SLGameManager::LoadRefreshTokenSave(), std::nullopt);
    EXPECT_EQ(log.text().find(token), std::string::npos);
}

}  // namespace
