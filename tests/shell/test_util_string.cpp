// Item lists, crew order and unique ids.
#include <gtest/gtest.h>

#include <charconv>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/time/Random.h"
#include "shell/util/SortUtil.h"
#include "shell/util/StringUtil.h"
#include "shell/util/UniqueNumber.h"

namespace {

using Item = StringUtil::ItemEntry;

TEST(StringUtilTest, ItemLists) {
    struct Case {
        std::string text;
        std::vector<Item> want;
    };
    // Entries are split at ";" and fields at ",". An entry with one field has no count and is
    // skipped without a word, as is an empty one, so "1001;2002,3" yields just 2002. A missing
    // ratio becomes 0. Ids are kept as text and need not be numbers.
    const std::vector<Case> cases = {
        {"", {}},
        {"1001,5,3", {{"1001", 5, 3}}},
        {"1001", {}},
        {"0", {}},
        {"1001,5;2002,7", {{"1001", 5, 0}, {"2002", 7, 0}}},
        {"1001,5;", {{"1001", 5, 0}}},
        {"1001,5;;2002,-1,10", {{"1001", 5, 0}, {"2002", -1, 10}}},
        {"1001;2002,3", {{"2002", 3, 0}}},
        {"6093,2147483647", {{"6093", 2147483647, 0}}},
        {"金币,1", {{"金币", 1, 0}}},
    };
    for (const Case& c : cases) {
        eng::LogCapture log;
        auto items = StringUtil::StringToItems(c.text);
        ASSERT_TRUE(items.has_value()) << c.text;
        EXPECT_EQ(*items, c.want) << c.text;
        // Skipped entries are normal data, so nothing at all may be logged for them.
        EXPECT_EQ(log.text(), "") << c.text;
    }
}

TEST(StringUtilTest, BrokenItemListsAreReported) {
    struct Case {
        std::string text;
        std::string logged;
    };
    // A trailing "," is an error where a trailing ";" is not: the comma opens a count field that
    // is then empty. Spaces and a leading "+" are refused too.
    const std::vector<Case> cases = {
        {"1001,x", "count \"x\" is not a decimal integer"},
        {"1001,5;2002,", "count \"\" is not a decimal integer"},
        {"1001, 5", "count \" 5\" is not a decimal integer"},
        {"1001,+5", "count \"+5\" is not a decimal integer"},
        {"1001,5,y", "ratio \"y\" is not a decimal integer"},
        {"1001,99999999999", "count \"99999999999\" is out of range"},
        {"1001,5,1,2", "entry \"1001,5,1,2\" has more than three fields"},
        {",5", "entry \",5\" has no item id"},
    };
    for (const Case& c : cases) {
        // Both parsers must refuse the same texts with the same report. One bad entry fails the
        // whole list, even when the entries before it are good.
        for (bool dic : {false, true}) {
            eng::LogCapture log;
            bool got = dic ? StringUtil::StringToDic(c.text).has_value() : StringUtil::StringToItems(c.text).has_value();
            EXPECT_FALSE(got) << c.text;
            EXPECT_TRUE(log.Contains("[error]")) << c.text;
            EXPECT_TRUE(log.Contains("\"" + c.text + "\"")) << log.text();
            EXPECT_TRUE(log.Contains(c.logged)) << log.text();
        }
    }
}

TEST(StringUtilTest, DictionariesKeepListOrderAndRefuseRepeats) {
    auto dic = StringUtil::StringToDic("2002,7;1001,5,30;3003,1");
    ASSERT_TRUE(dic.has_value());
    // The result is a vector of pairs, so order counts in this comparison: 2002 stays ahead of
    // 1001. The ratio of 30 is dropped.
    EXPECT_EQ(*dic, (std::vector<std::pair<std::string, int>>{{"2002", 7}, {"1001", 5}, {"3003", 1}}));

    auto empty = StringUtil::StringToDic("");
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->empty());

    eng::LogCapture log;
    // A repeated id is neither summed nor overwritten; the whole list is refused.
    EXPECT_FALSE(StringUtil::StringToDic("1001,5;2002,1;1001,6").has_value());
    EXPECT_TRUE(log.Contains("item id \"1001\" occurs twice")) << log.text();
    EXPECT_TRUE(log.Contains("\"1001,5;2002,1;1001,6\"")) << log.text();
}

TEST(StringUtilTest, ItemsToStringDropsTheRatio) {
    // The parsed result is dereferenced unchecked, so the text here must be valid. The count keeps
    // its minus sign.
    EXPECT_EQ(StringUtil::ItemsToString(*StringUtil::StringToItems("1001,5,3;2002,-7")), "1001,5;2002,-7");
    EXPECT_EQ(StringUtil::ItemsToString({}), "");
}

// Has just what the sort needs, a ship index behind a method, plus a name that makes the resulting
// order readable.
struct FakeSailor {
    std::string name;
    int ship;
    int GetShipIndex() { return ship; }  // not const, as a fleet lookup may not be
};

TEST(SortUtilTest, SailorsByShipKeepingOrderWithinAShip) {
    struct Case {
        std::vector<FakeSailor> bag;
        std::string want;
    };
    // Lower ship indexes come first, -1 included. In the second row e is on -1, then b, d and f on
    // 0, then a and c on 1, each group in its old order: "ebdfac". A sort that is not stable could
    // swap members of a group.
    const std::vector<Case> cases = {
        {{{"a", 2}, {"b", -1}, {"c", 0}}, "bca"},
        {{{"a", 1}, {"b", 0}, {"c", 1}, {"d", 0}, {"e", -1}, {"f", 0}}, "ebdfac"},
        {{{"a", 3}, {"b", 3}, {"c", 3}}, "abc"},
        {{{"a", 1}}, "a"},
        {{}, ""},
    };
    for (const Case& c : cases) {
        // Sorting works in place, so it gets a copy; the untouched c.bag is needed again for the
        // handles.
        std::vector<FakeSailor> bag = c.bag;
        SortUtil::SortSailorListByJudgeShipIndex(bag);
        std::string names;
        for (auto& s : bag) names += s.name;
        EXPECT_EQ(names, c.want);

        // The same through shared handles, the way bags hold sailors.
        std::vector<std::shared_ptr<FakeSailor>> handles;
        for (const auto& s : c.bag) handles.push_back(std::make_shared<FakeSailor>(s));
        SortUtil::SortSailorListByJudgeShipIndex(handles);
        names.clear();
        for (auto& s : handles) names += s->name;
        EXPECT_EQ(names, c.want);
    }
}

class UniqueNumberTest : public ::testing::Test {
protected:
    // Forgets a seed set by an earlier test, so that each test decides for itself where its ids
    // come from.
    void SetUp() override { eng::Engine::Shutdown(); }
    void TearDown() override { eng::Engine::Shutdown(); }
    static std::vector<std::string> Ids(int n) {
        std::vector<std::string> ids;
        for (int i = 0; i < n; ++i) ids.push_back(UniqueNumber::UniqueGuidNumber());
        return ids;
    }
};

TEST_F(UniqueNumberTest, IdsDifferAndAreSignedDecimalsOfAVersion4Uuid) {
    const std::vector<std::string> ids = Ids(2000);
    // A set drops duplicates, so equal sizes mean that no id occurred twice.
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), ids.size());
    int negative = 0;
    for (const std::string& id : ids) {
        int64_t v = 0;
        auto [ptr, ec] = std::from_chars(id.data(), id.data() + id.size(), v);
        // The end pointer is checked too, because from_chars also succeeds when it stops early at
        // a stray character.
        ASSERT_TRUE(ec == std::errc() && ptr == id.data() + id.size()) << id;
        // Printing the value again must give the same text, which rules out leading zeros.
        ASSERT_EQ(std::to_string(v), id);
        // Byte 6 carries the version in its high nibble: bits 52..55 of the little-endian value.
        ASSERT_EQ((static_cast<uint64_t>(v) >> 52) & 0xF, 4u) << id;
        negative += v < 0;
    }
    // The sign is the top bit of byte 7, which is random in a version 4 UUID. Among 2000 ids both
    // signs are as good as certain, so these bounds catch a sign bit that is stuck.
    EXPECT_GT(negative, 0);
    EXPECT_LT(negative, 2000);
}

TEST_F(UniqueNumberTest, SeededRunsRepeatTheirIds) {
    UniqueNumber::Seed(9);
    const std::vector<std::string> nine = Ids(5);
    UniqueNumber::Seed(9);
    EXPECT_EQ(Ids(5), nine);
    UniqueNumber::Seed(10);
    // Guards against a Seed that ignores its argument and restarts one fixed series.
    EXPECT_NE(Ids(5), nine);

    // Unseeded, the ids follow the engine's stream, so `--seed` repeats them run after run.
    eng::Engine::Shutdown();
    // Comes after the shutdown, which drops the seed of 10 set above; otherwise the ids would not
    // follow the engine's stream.
    eng::Random::InitState(77);
    const std::vector<std::string> run = Ids(5);
    eng::Engine::Shutdown();
    eng::Random::InitState(77);
    EXPECT_EQ(Ids(5), run);
}

}  // namespace
