// check-data's treasure rule: the shipped treasures pass; a copy needing more debris than the
// clues reveal, or a "treasure_5" that does not need 4, is reported.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "data/rows/check/DataCheck.h"
#include "engine/core/Files.h"
#include "tests/data/RowsFixture.h"
#include "tools/check-data/NamedIds.h"

namespace {

const std::string kAssets = std::string(TIDEMARK_SOURCE_DIR) + "/assets";

std::string Read(const std::string& path) {
    std::string text;
    EXPECT_TRUE(eng::Files::ReadFile(path, text)) << path;
    return text;
}

std::string TreasureLines(const rows::DataCheckReport& report) {
    std::string lines;
    for (auto& e : report.errors)
        if (e.rfind("table \"treasure\"", 0) == 0) lines += e + "\n";
    return lines;
}

}  // namespace

TEST_F(RowsTest, TreasureDebrisNeedsAreCheckedAgainstTheClues) {
    std::string dir = eng::Files::MakeTempDir("tidemark-check-treasure-");
    ASSERT_FALSE(dir.empty());
    ASSERT_TRUE(eng::Files::MakeDirs(dir + "/JsonData"));
    for (auto& name : eng::Files::ListDir(kAssets + "/JsonData"))
        ASSERT_TRUE(eng::Files::WriteFileAtomic(dir + "/JsonData/" + name, Read(kAssets + "/JsonData/" + name)));
    EXPECT_EQ(TreasureLines(rows::CheckData(dir, NamedIds())), "");

    const std::string path = dir + "/JsonData/treasure.json";
    auto t = nlohmann::ordered_json::parse(Read(path));
    t["treasure_3"]["debrisNeedNumber"] = "5";
    t["treasure_5"]["debrisNeedNumber"] = "3";
    t["treasure_7"]["debrisNeedNumber"] = "2";  // fewer clues than the text holds is allowed
    ASSERT_TRUE(eng::Files::WriteFileAtomic(path, t.dump(1)));

    EXPECT_EQ(TreasureLines(rows::CheckData(dir, NamedIds())),
              "table \"treasure\" row \"treasure_3\" column \"debrisNeedNumber\": \"5\" is more than the 4 clues a "
              "treasure reveals\n"
              "table \"treasure\" row \"treasure_5\" column \"debrisNeedNumber\": \"3\" is not 4: its two pieces count "
              "as four at its site\n");
    eng::Files::RemoveTree(dir);
}
