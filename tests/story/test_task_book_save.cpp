// The task book's saved form, the tasks it brings back, and the old form of format 1 converted on
// reading.
#include <fstream>
#include <sstream>

#include "data/save/SaveJson.h"
#include "data/save/SaveText.h"
#include "engine/core/Log.h"
#include "tests/story/StoryFixture.h"

namespace {

// Keeps the order in which the object lists its keys. The expected lists aren't alphabetical, so
// comparing them checks the order of writing as well as the names.
std::vector<std::string> Keys(const StoryTest::Json& j) {
    std::vector<std::string> out;
    for (const auto& [k, v] : j.items()) out.push_back(k);
    return out;
}

// Reads from the source tree, so the working directory doesn't matter. A file that can't be opened
// gives an empty text, and the failure then shows up in the caller's read or parse.
std::string Corpus(const std::string& name) {
    std::ifstream f(std::string(TIDEMARK_SOURCE_DIR) + "/tests/data/corpus/" + name);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

TEST_F(StoryTest, TheSavedFormHoldsExactlyItsKeysAndNulls) {
    const StoryTest::Json j = SaveJson::ToJson(Task());
    EXPECT_EQ(Keys(j), (std::vector<std::string>{"sideStorys", "sideStorysToTrigger", "finishSideStorys", "curStoryId",
                                                 "story", "ranktask", "annualTask", "marketTask"}));
    // The thirteen keys that the story, rank and market tasks share. The last two write these
    // first and their own after them, which is why the lists below are built by appending.
    const std::vector<std::string> task{"id",       "taskType", "killPirateNum",      "killMfleetNum",
                                        "killPirateNumDic",     "killMonsterNumDic",  "timelimit",
                                        "num",      "progress", "npcTypeName_TypeId", "goods",
                                        "originatorLocality",   "receiverLocality"};
    EXPECT_EQ(Keys(j["story"]), task);
    // An empty slot keeps its key and holds null; it isn't left out.
    for (const char* none : {"ranktask", "annualTask", "marketTask"}) EXPECT_TRUE(j[none].is_null()) << none;

    Task().ranktask = std::make_shared<RankTask>("ranktask_1");
    Task().marketTask = std::make_shared<MarketTask>(*MarketTaskConf::ById("markettask_1"));
    Task().annualTask = std::make_shared<AnnualTask>();
    const StoryTest::Json held = SaveJson::ToJson(Task());
    std::vector<std::string> rank = task, market = task;
    rank.insert(rank.end(), {"taskStatus", "alaisPortNum", "investPort"});
    market.insert(market.end(), {"marketTaskConf", "discovryID", "monsterIconId"});
    EXPECT_EQ(Keys(held["ranktask"]), rank);
    EXPECT_EQ(Keys(held["marketTask"]), market);
    // The annual task shares no common part with the others and carries no taskType.
    EXPECT_EQ(Keys(held["annualTask"]), (std::vector<std::string>{"id", "rank", "num", "goods", "conquerPort", "country",
                                                                 "progress", "timeLeft", "accepted"}));
    // The kind is stored as a plain number, so renumbering TaskType would change what existing
    // saves mean.
    EXPECT_EQ(held["ranktask"]["taskType"], 2);
    EXPECT_EQ(held["marketTask"]["taskType"], 3);
}

// Tells apart what is saved from what is looked up again: counts come from the save, a side
// story's row comes from the table by id, and a market task's row travels inside the save.
TEST_F(StoryTest, TasksComeBackWithTheirCountsAndRows) {
    SideStory side("side_2");
    // Differs from the 60 days side_2 starts with, so a task rebuilt from its row alone would fail
    // the check.
    side.timelimit = 4;
    side.killPirateNumDic["1"] = 2;
    Task().sideStorys.push_back(side);
    MarketTaskConf row = *MarketTaskConf::ById("markettask_1");
    // Changes a copy of the row, so this text exists nowhere but in the held task. Finding it
    // after the round trip proves that the table wasn't asked.
    row.info = "a text the table no longer has";
    Task().marketTask = std::make_shared<MarketTask>(row);
    std::string error;
    TaskBag back;
    ASSERT_TRUE(SaveJson::FromJson(SaveJson::ToJson(Task()), back, error)) << error;
    ASSERT_EQ(back.sideStorys.size(), 1u);
    EXPECT_EQ(back.sideStorys[0].timelimit, 4);
    EXPECT_EQ(back.sideStorys[0].killPirateNumDic.at("1"), 2);
    ASSERT_TRUE(back.sideStorys[0].GetConf());
    EXPECT_EQ(back.sideStorys[0].GetConf()->leadstory, "side_1") << "the row is read again";
    ASSERT_TRUE(back.marketTask);
    EXPECT_EQ(back.marketTask->marketTaskConf.info, "a text the table no longer has") << "the held row stays";
    ASSERT_TRUE(back.story);
    EXPECT_EQ(back.story->id, "mainstory_1");
    // The null written for an empty slot must come back as an empty slot, not as a blank task.
    EXPECT_FALSE(back.ranktask);
}

// Starts from a book with no offers and side_1 finished. InitNewTask fills the offers from the
// table, leaves the finished story out and restores curStoryId.
TEST_F(StoryTest, ALoadedBookGainsNewOffersOnce) {
    Task().sideStorysToTrigger.clear();
    Task().finishSideStorys = {"side_1"};
    Task().curStoryId.reset();
    Task().annualTask = std::make_shared<AnnualTask>();  // no rank: dropped
    // The second round must find the same six ids: offers that are already in the list aren't
    // added twice.
    for (int round = 0; round < 2; ++round) {
        Task().InitNewTask();
        std::vector<std::string> ids;
        for (const SideStory& s : Task().sideStorysToTrigger) ids.push_back(s.id);
        EXPECT_EQ(ids, (std::vector<std::string>{"side_3", "side_4", "side_6", "side_10", "t_o1", "t_o2"}));
    }
    // The first step has none before it, so curStoryId takes that step's own id.
    EXPECT_EQ(Task().curStoryId, "mainstory_1");
    EXPECT_FALSE(Task().annualTask);
}

// First reads whole old saves, then one edited by hand for the cases they don't cover, and last
// writes the result and reads it back.
TEST_F(StoryTest, EveryFormatOneTextIsConverted) {
    for (const char* name : {"userdata_newgame.json", "userdata_midgame.json", "userdata_without_uid_events_format.json"}) {
        SCOPED_TRACE(name);
        std::string error;
        std::shared_ptr<UserData> ud = SaveText::ReadUserData(Corpus(name), error);
        ASSERT_TRUE(ud) << error;
        ASSERT_TRUE(ud->task.story);
        EXPECT_EQ(ud->task.story->id, "mainstory_1");
        EXPECT_EQ(ud->task.curStoryId, "mainstory_1");
        ASSERT_EQ(ud->task.sideStorysToTrigger.size(), 2u);
        EXPECT_EQ(ud->task.sideStorysToTrigger[1].id, "side_3");
        EXPECT_FALSE(ud->task.ranktask);
    }
    // A later step keeps its place and gains its lead; a side id without a row goes, a rank task
    // keeps its id.
    StoryTest::Json old = StoryTest::Json::parse(Corpus("userdata_midgame.json"));
    // The old curStoryId names the waiting step, while the new form keeps that in story and uses
    // curStoryId for the step before. So mainstory_3 goes in, and story mainstory_3 with
    // curStoryId mainstory_2 comes out. In these braces the two plain strings make an array, and
    // the doubled braces around "id" make an object.
    old["task"] = {{"curStoryId", "mainstory_3"}, {"sideStorysToTrigger", {"side_1", "side_gone"}},
                   {"ranktask", {{"id", "ranktask_1"}}}};
    eng::LogCapture log;
    std::string error;
    std::shared_ptr<UserData> ud = SaveText::ReadUserData(old.dump(), error);
    ASSERT_TRUE(ud) << error;
    EXPECT_EQ(ud->task.story->id, "mainstory_3");
    EXPECT_EQ(ud->task.curStoryId, "mainstory_2");
    ASSERT_EQ(ud->task.sideStorysToTrigger.size(), 1u);
    // Dropping an id must leave a trace in the log, as the book itself no longer shows it.
    EXPECT_TRUE(log.Contains("side_gone"));
    ASSERT_TRUE(ud->task.ranktask);
    EXPECT_EQ(ud->task.ranktask->id, "ranktask_1");
    // The old text gives no kind for the rank task, so the conversion has to supply it.
    EXPECT_EQ(ud->task.ranktask->taskType, TaskType::ranktask);
    // Written again it is format 2 and reads back the same.
    std::optional<std::string> again = SaveText::WriteUserData(*ud, error);
    ASSERT_TRUE(again) << error;
    std::shared_ptr<UserData> back = SaveText::ReadUserData(*again, error);
    ASSERT_TRUE(back) << error;
    // Comparing the whole trees covers each saved field of the book, including those not checked
    // one by one above.
    EXPECT_EQ(SaveJson::ToJson(back->task), SaveJson::ToJson(ud->task));
}

TEST_F(StoryTest, ATaskBookStillWrongIsRefusedWithItsPath) {
    std::string error;
    std::shared_ptr<UserData> ud = SaveText::ReadUserData(Corpus("userdata_midgame.json"), error);
    ASSERT_TRUE(ud) << error;
    // The corpus text is in the old form, so it is read and written once first. The changes below
    // then meet the checks on the current form instead of the conversion.
    std::optional<std::string> text = SaveText::WriteUserData(*ud, error);
    ASSERT_TRUE(text) << error;
    struct Case {
        const char* what;
        std::function<void(StoryTest::Json&)> change;
        const char* path;
    };
    // A kind must exist and also fit its slot: 9 is no kind at all, while 2 is right for a rank
    // task but wrong under story. Values aren't coerced either, so the text "3" isn't taken as the
    // number 3.
    const Case cases[] = {
        {"an unknown kind", [](StoryTest::Json& t) { t["story"]["taskType"] = 9; }, "task.story.taskType"},
        {"another slot's kind", [](StoryTest::Json& t) { t["story"]["taskType"] = 2; }, "task.story.taskType"},
        {"a count as text", [](StoryTest::Json& t) { t["story"]["killPirateNum"] = "3"; }, "task.story.killPirateNum"},
        {"a list as an id", [](StoryTest::Json& t) { t["sideStorys"] = "side_1"; }, "task.sideStorys"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Parsed anew for each case, so a row carries its own fault and none from the row before.
        StoryTest::Json j = StoryTest::Json::parse(*text);
        c.change(j["task"]);
        EXPECT_FALSE(SaveText::ReadUserData(j.dump(), error));
        // Looks for the path anywhere in the message, which leaves the wording around it free to
        // change.
        EXPECT_NE(error.find(c.path), std::string::npos) << error;
    }
}

}  // namespace
