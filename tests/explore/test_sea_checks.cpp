// check-data on what the sea map needs: winds it can drift by, keys that bring a beaten fleet
// back, a battle row for every placed fleet and monster, and speeds and routes to sail by.
#include <gtest/gtest.h>

#include "tests/data/SampleCopy.h"

namespace {

using OJson = SampleCopy::OJson;

// Joins the errors into one string with a newline after each, so a test can look for a whole line;
// no errors gives an empty string.
std::string Report(const std::string& dir) {
    std::string lines;
    for (const std::string& e : rows::CheckData(dir, NamedIds()).errors) lines += e + "\n";
    return lines;
}

// All six faults go into one copy and are checked in a single run, so one fault must not hide
// another.
TEST(SeaChecksTest, BrokenWindsKeysAndBattleLevelsAreReportedOnceEach) {
    SampleCopy copy;
    copy.Edit("map", [](OJson& j) {
        // Direction 0 is valid and 8 is one past the last, so the message must quote only the "8".
        j["1001"]["windd"] = "0,8";
        j["1002"]["windp"] = "2,-1";
    });
    copy.Edit("monster", [](OJson& j) { j["9504"]["minlevel"] = "41"; });
    copy.Edit("pfleet", [](OJson& j) { j["2712"]["sp"] = "-1"; });
    copy.EditLayout("1001", [](OJson& j) {
        // The entry is copied, not moved: "p1" then holds the data of tile 40_75, and the message
        // must name that tile beside the wrong key.
        j["pirates"]["p1"] = j["pirates"]["40_75"];
        j["warFleet"][0]["path"] = OJson::array({j["warFleet"][0]["path"][0]});
    });
    const std::string all = Report(copy.dir());
    for (const char* line : {
             "table \"map\" row \"1001\" column \"windd\": \"8\" is no direction 0 to 7",
             "table \"map\" row \"1002\" column \"windp\": \"-1\" is no whole force of 0 or more",
             "layout \"MapData/1001\" monster \"70_15\": monster \"9504\" fights at level 41, which is no row of table "
             "\"npcbattle\"",
             "layout \"MapData/1001\": \"pirates\" entry \"p1\": the key is not its tile \"40_75\"",
             "layout \"MapData/1001\" pirate \"40_75\": pfleet \"2712\" has no speed \"sp\" of 0 or more (\"-1\")",
             "layout \"MapData/1001\" war fleet 0: the route has 1 point(s); a fleet sails between at least 2",
         }) {
        // The newlines at both ends make the match a whole line; the report gets one in front so
        // that its first line can match too.
        const std::string needle = "\n" + std::string(line) + "\n";
        const size_t at = ("\n" + all).find(needle);
        EXPECT_NE(at, std::string::npos) << line << "\n--- report:\n" << all;
        // Searching from at + 1 still finds a repeat on the very next line, as the two matches
        // share a newline. If the line was missing, npos + 1 wraps to 0 and this check passes,
        // leaving one failure.
        EXPECT_EQ(("\n" + all).find(needle, at + 1), std::string::npos) << "twice: " << line;
    }
}

TEST(SeaChecksTest, EveryDiscoveryHasARewardRowWithAWholeFirstCount) {
    SampleCopy copy;
    copy.Edit("drop", [](OJson& j) {
        j.erase("find_supply");
        // "lots" is no whole number; the valid 20 in the later entry must not make up for it.
        j["find_port"]["drop"] = OJson::array({"null", "6093,lots,10000", "6701,20,10000"});
    });
    const std::string all = Report(copy.dir());
    for (const char* line : {
             "table \"drop\": no row of type \"find_supply\", the reward of a discovery at sea",
             "table \"drop\" row \"find_port\" column \"drop\": the first entry of the \"find_port\" reward has no "
             "whole count",
         })
        EXPECT_NE(("\n" + all).find("\n" + std::string(line) + "\n"), std::string::npos) << line << "\n--- report:\n" << all;
    // This row was not edited, so a mention of it anywhere would be a false report.
    EXPECT_EQ(all.find("find_captal"), std::string::npos) << all;
}

}  // namespace
