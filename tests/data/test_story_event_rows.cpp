// World events, story steps, tasks, girls and wagers.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/rows/events/BattleEventConf.h"
#include "data/rows/events/FinishEventConf.h"
#include "data/rows/story/GirlConf.h"
#include "data/rows/story/GirlEvent.h"
#include "data/rows/story/MarketTaskConf.h"
#include "data/rows/story/RankTaskConf.h"
#include "data/rows/story/StoryConf.h"
#include "engine/core/Log.h"
#include "tests/data/Rows2Fixture.h"

namespace {

using L = std::vector<std::string>;
using Pairs = std::vector<std::pair<std::string, std::string>>;

// A complete war row that the cases vary one or two cells at a time through With. It names two
// areas and has "all" at "0", so GetTriggerArea draws one of them unless a case says otherwise.
rows::Json WarRow() {
    return rows::Json{{"id", "w1"},       {"icon", "i"},          {"name", "n"},       {"begin", "b"},          {"end", "e"},
                      {"date", "3-10"},   {"start", "257"},       {"finish", "263"},   {"chat1id", "0"},        {"chat2id", "0"},
                      {"all", "0"},       {"battlechat1", "0"},   {"battlechat2", "0"}, {"storybattle", "h1"}, {"over1", "f1"},
                      {"over2", "f2"},    {"enemyType", "8"},     {"area", "m1,m2"}};
}

// The portinfo cell is left out on purpose: the step test reads this row as it stands to see the
// default, then adds the cell.
rows::Json StoryRow() {
    return rows::Json{{"id", "mainstory_1"}, {"type", "1,32221"}, {"delay", "0"}, {"chatid", "t1"},
                      {"leadstory", "mainstory_0"}, {"nextstory", "mainstory_2"}, {"status", "0"}, {"gift", "0"},
                      {"part", "400"}, {"title", "ti"}, {"target", "ta"}, {"parm", "0"}, {"discus", "di"}};
}

// Flattens a Dict into pairs in iteration order, so comparing the result checks the order of keys
// as well as their values. Numbers become text, for example an integer 3 becomes "3"; the branch
// is chosen at compile time because std::to_string takes no string.
template <class V> Pairs Items(const rows::Dict<V>& d) {
    Pairs out;
    for (const auto& [k, v] : d) {
        if constexpr (std::is_same_v<V, std::string>)
            out.emplace_back(k, v);
        else
            out.emplace_back(k, std::to_string(v));
    }
    return out;
}

}  // namespace

TEST_F(Rows2Test, WarsHaveFixedTimingAndDrawTheirAreas) {
    // The row asks for 5 and 1, but the loaded war must still have 2 and 12: these cells do not
    // steer the timing.
    auto war = BattleEventConf::ByRow(With(WarRow(), {{"triggerInterval", "5"}, {"persistTime", "1"}}));
    ASSERT_TRUE(war);
    EXPECT_EQ(war->triggerInterval, 2);
    EXPECT_EQ(war->persistTime, 12);
    EXPECT_EQ(war->triggerArea, (L{"m1", "m2"}));

    std::set<std::string> drawn;
    // The draw is random, so the loop checks what holds for any outcome: one area per call and no
    // empty name. It does not demand that both areas turn up.
    for (int i = 0; i < 50; ++i) {
        auto one = war->GetTriggerArea();
        ASSERT_EQ(one.size(), 1u);
        drawn.insert(one[0]);
    }
    EXPECT_TRUE(drawn.count("m1") || drawn.count("m2"));
    EXPECT_TRUE(drawn.size() <= 2 && !drawn.count(""));

    // With "all" at "1" nothing is drawn and the whole list comes back in cell order.
    auto all = BattleEventConf::ByRow(With(WarRow(), {{"all", "1"}}));
    ASSERT_TRUE(all);
    EXPECT_EQ(all->GetTriggerArea(), (L{"m1", "m2"}));
    auto empty = BattleEventConf::ByRow(With(WarRow(), {{"area", ""}}));
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->GetTriggerArea(), (L{""})) << "an empty area cell is one empty area";
    EXPECT_TRUE(BattleEventConf().GetTriggerArea().empty()) << "nothing to draw from";

    // One object is refilled by Init for each case, so a reward left over from the case before
    // would show up as a wrong result.
    FinishEventConf outcome;
    // An empty reward and a missing one differ: Pairs{} means the cell was read and gives nothing,
    // nullopt means the cell was refused and a log message is due.
    struct Case {
        const char* gift;
        std::optional<Pairs> reward;
    };
    // Entries split at ";" and then at ",", so "6093,100;6701,5" gives two goods. A good without
    // an amount is refused, and so is one named twice: 6093 with 1 and then 2 is neither summed to
    // 3 nor cut to one of them.
    const std::vector<Case> cases = {
        {"0", Pairs{}},
        {"6093,100;6701,5", Pairs{{"6093", "100"}, {"6701", "5"}}},
        {"6093", std::nullopt},
        {"6093,1;6093,2", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gift);
        ASSERT_TRUE(outcome.Init(rows::Json{{"id", "f1"}, {"icon", "i"}, {"name", "n"}, {"begin", "b"}, {"end", "e"},
                                            {"chat1id", "0"}, {"chat2id", "0"}, {"gift", c.gift}}));
        eng::LogCapture cap;
        auto reward = outcome.GetReapy();
        EXPECT_EQ(reward.has_value(), c.reward.has_value());
        // EXPECT_EQ does not stop the test, so both sides are checked before either optional is
        // dereferenced.
        if (reward && c.reward) {
            EXPECT_EQ(Items(*reward), *c.reward);
        }
        if (!c.reward) {
            EXPECT_TRUE(cap.Contains("table \"eventfinish\" row \"f1\" column \"gift\"")) << cap.text();
        }
    }
}

TEST_F(Rows2Test, StoryStepsPortinfoAndMergedStatus) {
    auto step = StoryConf::ByRow(StoryRow());
    ASSERT_TRUE(step);
    EXPECT_EQ(step->portinfo, "0");
    EXPECT_EQ(step->type, (L{"1", "32221"}));
    EXPECT_EQ(step->part, 400);
    auto hinted = StoryConf::ByRow(With(StoryRow(), {{"portinfo", "32229"}}));
    ASSERT_TRUE(hinted);
    EXPECT_EQ(hinted->portinfo, "32229");

    // The expected pairs are listed in the order the keys first appear in the cell, which Items
    // keeps.
    struct Case {
        const char* cell;
        Pairs status;
    };
    // The text before an entry's first comma is the code and the rest its value, kept as text:
    // "9,d1," keeps its trailing comma. An entry without a comma, such as "9", is dropped. A
    // repeated code joins its first entry: "26,5,3;1,7;26,9" starts 26 with "5,3", adds 1, then
    // appends "9", giving "5,3,9" still ahead of 1.
    const std::vector<Case> cases = {
        {"0", {}},
        {"", {}},
        {"1,100", {{"1", "100"}}},
        {"1,100;9", {{"1", "100"}}},
        {"26,5,3;1,7;26,9", {{"26", "5,3,9"}, {"1", "7"}}},
        {"18,5001,3;18,5002,4", {{"18", "5001,3,5002,4"}}},
        {"9,d1,", {{"9", "d1,"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        auto s = StoryConf::ByRow(With(StoryRow(), {{"status", c.cell}}));
        ASSERT_TRUE(s);
        EXPECT_EQ(Items(s->status), c.status);
    }

    // Without an id the method must return false quietly, since a blank task is no table error.
    RankTaskConf rank;
    eng::LogCapture cap;
    EXPECT_FALSE(rank.InitRankTaskConf()) << "no id anywhere: nothing to fill";
    EXPECT_TRUE(cap.text().empty()) << cap.text();
}

TEST_F(Rows2Test, MarketTaskTextsTitlesAndShortState) {
    struct Case {
        const char* id;
        const char* title;
        const char* npcSays;
        const char* taskMan;
    };
    // The first four tasks have their placeholders filled from the state entries. The fifth
    // expects an empty title and its placeholders left as written, and even that must log nothing.
    const std::vector<Case> cases = {
        {"mt1", "海盗战斗", "在北方海域击败3支海盗", "去北方海域击败3支海盗，回白帆港领赏"},
        {"mt2", "买卖商品", "运来20箱丝绸", "运20箱丝绸到白帆港"},
        {"mt3", "报告发现物", "在北方海域找到古代石碑", "在北方海域找到古代石碑，向白帆港报告"},
        {"mt4", "海怪战斗", "在北方海域击退2只巨型章鱼", "在北方海域击退2只巨型章鱼，回白帆港"},
        {"mt5", "", "其他{%a}", "其他{%a}{%p}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        auto t = MarketTaskConf::ById(c.id);
        ASSERT_TRUE(t);
        // Capturing starts after the lookup, so the check for silence covers the three text
        // getters alone.
        eng::LogCapture cap;
        EXPECT_EQ(t->GetTitle(), c.title);
        EXPECT_EQ(t->GetNpcSayInfo(), c.npcSays);
        EXPECT_EQ(t->GetTaskManInfo(), c.taskMan);
        EXPECT_TRUE(cap.text().empty()) << cap.text();
    }

    // Too short for its type: the missing entry's placeholder stays, and the task is named.
    auto shortTask = MarketTaskConf::ById("short4");
    // The fourth state entry is the number of monsters, as mt4 shows with "2" ending up in the
    // text. With three entries only {%n} stays open, while the area and the monster are still
    // filled in.
    ASSERT_TRUE(shortTask);
    eng::LogCapture cap;
    EXPECT_EQ(shortTask->GetNpcSayInfo(), "在北方海域击退{%n}只巨型章鱼");
    EXPECT_TRUE(cap.Contains("table \"marketTask\" row \"short4\" column \"state\": type \"4\" reads 4 entries, the task has 3"))
        << cap.text();

    // The message about the short task has to go, or the check for silence below would fail on it.
    cap.Clear();
    auto unknown = MarketTaskConf::ById("no-such-task");
    // An unknown id still yields an object, with empty fields, so callers get empty texts instead
    // of a null; GirlConf::ById answers a missing row with null.
    ASSERT_TRUE(unknown);
    EXPECT_TRUE(unknown->id.empty() && unknown->state.empty());
    EXPECT_EQ(unknown->GetTitle(), "");
    EXPECT_EQ(unknown->GetNpcSayInfo(), "");
    EXPECT_TRUE(cap.text().empty()) << "an unknown market task is silently empty: " << cap.text();
}

TEST_F(Rows2Test, GirlFromTwoTablesAndHerPacks) {
    auto g = GirlConf::ById("g1");
    ASSERT_TRUE(g);
    EXPECT_EQ(g->name, "阿兰");
    EXPECT_EQ(g->sailKnowledge, SailKnowledge::Monster);
    EXPECT_EQ(g->giftLike, GiftLike::Jewelry);
    // The exact comparison holds because the value is kept as a float; a double 0.1 would not
    // equal 0.1f.
    EXPECT_EQ(g->infatuationEffect.at("2"), 0.1f);
    EXPECT_EQ(g->talkId, "gs_firstc");
    EXPECT_EQ(g->loveSup, "gs_loveSup");

    eng::LogCapture cap;
    EXPECT_FALSE(GirlConf::ById("g9")) << "her Gossip row is missing";
    EXPECT_TRUE(cap.Contains("table \"Gossip\" row \"g9\"")) << cap.text();

    EXPECT_EQ(GirlConf::GetGiftLike("gift_2"), GiftLike::Literature);
    // An unknown key gives no value instead of falling back to some default kind.
    EXPECT_FALSE(GirlConf::GetSailKnowledge("kind_x"));

    // The set lists complete packs, so a draw that mixed goods of two packs or changed an amount
    // would fail. Twenty draws need not show all three.
    const std::set<Pairs> packs = {{{"6001", "3"}}, {{"6001", "1"}, {"6002", "2"}}, {{"6002", "5"}}};
    for (int i = 0; i < 20; ++i) {
        auto pack = GirlConf::GetRandomMaterial();
        ASSERT_TRUE(pack);
        EXPECT_TRUE(packs.count(Items(*pack))) << "one of the three packs";
    }
    EXPECT_EQ(GirlConf::JudgeInfatuationEffect(""), 0.0f);
}

TEST_F(Rows2Test, GirlEventChainsEndEvenWhenBroken) {
    // A broken chain still serves the events that can be ordered, so chain lists what remains
    // usable and broken says whether the log must complain.
    struct Case {
        const char* girl;
        L chain;           // what the indices 0, 1, 2, ... give
        bool broken;
    };
    const std::vector<Case> cases = {
        {"g1", {"e1", "e2", "e3"}, false},   // rows out of table order
        {"g2", {"b1", "b2"}, true},          // b3 branches off b1
        {"g3", {}, true},                    // l1 and l2 name each other, nothing starts at "null"
        {"g4", {"o1", "o3"}, true},          // o2 names an event she does not have
        {"nobody", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.girl);
        eng::LogCapture cap;
        // The loop runs one index past the chain to see that it ends there. For g3 and "nobody"
        // that is index 0, so nothing at all may come back.
        for (size_t i = 0; i <= c.chain.size(); ++i) {
            auto e = GirlEvent::Create(c.girl, static_cast<int>(i));
            // This has to come before the reads of c.chain[i], which would run off the end at this
            // index.
            if (i == c.chain.size()) {
                EXPECT_FALSE(e) << "past the end";
                continue;
            }
            ASSERT_TRUE(e);
            EXPECT_EQ(e->id, c.chain[i]);
            EXPECT_EQ(e->index, static_cast<int32_t>(i));
        }
        // Compared with the flag in both directions: a sound chain, or a girl without events, must
        // not be reported.
        EXPECT_EQ(cap.Contains(std::string("the events of girl \"") + c.girl + "\" do not form one chain"), c.broken) << cap.text();
    }
    auto e = GirlEvent::Create("g1", 1);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->chatid, "c_e2");
    EXPECT_EQ(e->chooseBnum, -2);
}

TEST_F(Rows2Test, MarketTaskSaveFormHoldsEveryFieldInOrder) {
    auto t = MarketTaskConf::ById("mt4");
    ASSERT_TRUE(t);
    rows::Json saved = rows::Json::object();
    // SaveMembers hands over each field with its name; the two overloads cover the two field
    // types, plain text and lists.
    struct Writer {
        rows::Json* out;
        void operator()(const char* name, const std::string& v) { (*out)[name] = v; }
        void operator()(const char* name, const std::vector<std::string>& v) { (*out)[name] = v; }
    } w{&saved};
    MarketTaskConf::SaveMembers(*t, w);
    // The keys are not in alphabetical order, so the text also pins the order in which SaveMembers
    // visits the fields. Moving a field there changes the save text and fails here.
    EXPECT_EQ(saved.dump(), R"({"id":"mt4","type":"4","info":"mt_Taskinfo_4","state":["5","x","2150","2"],"award":"6093,500","area":"1","port":"p1"})");

    MarketTaskConf back;
    // The same SaveMembers call fills an object when the visitor takes its values by reference.
    // at() throws on a missing name, so a field that was written under another name cannot slip
    // through.
    struct Reader {
        const rows::Json* in;
        void operator()(const char* name, std::string& v) { v = in->at(name).get<std::string>(); }
        void operator()(const char* name, std::vector<std::string>& v) { v = in->at(name).get<std::vector<std::string>>(); }
    } r{&saved};
    MarketTaskConf::SaveMembers(back, r);
    // This text is built from several fields, so equality shows that they came back together.
    EXPECT_EQ(back.GetTaskManInfo(), t->GetTaskManInfo());
    EXPECT_EQ(back.state, t->state);
    EXPECT_EQ(back.award, t->award);
}
