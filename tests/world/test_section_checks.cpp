// check-data on the section layouts and the section grid: the sample passes, and a broken copy
// is reported rule by rule.
#include <gtest/gtest.h>

#include "tests/data/SampleCopy.h"

namespace {

using OJson = SampleCopy::OJson;

// Runs the data check on a folder and keeps the error lines that start with the layout or map
// table prefix. The first test expects nothing from the sample as it stands; the second breaks a
// copy in many places and looks for the matching messages in one report. The edits to the map
// table and the three layouts are therefore all made before the single check.
std::string LayoutLines(const std::string& dir) {
    std::string lines;
    for (const std::string& e : rows::CheckData(dir, NamedIds()).errors)
        if (e.rfind("layout ", 0) == 0 || e.rfind("table \"map\"", 0) == 0) lines += e + "\n";
    return lines;
}

TEST(SectionChecksTest, TheSampleSectionsPass) {
    EXPECT_EQ(LayoutLines(std::string(TIDEMARK_SOURCE_DIR) + "/assets"), "");
}

TEST(SectionChecksTest, EveryRuleReportsABrokenCopy) {
    SampleCopy copy;
    copy.Edit("map", [](OJson& j) {
        j["1003"]["part"] = "4,0";
        j["1002"]["popneed"] = "1,500;3";
        // Copied from 1003 and then given a malformed part, so 1009 breaks the part rule and,
        // having no layout file, the layout rule too.
        OJson extra = j["1003"];
        extra["id"] = "1009";
        extra["part"] = "9";
        j["1009"] = extra;
    });
    copy.EditLayout("1001", [](OJson& j) {
        // Indexes count from 0 and the report from 1, so [52][54] is tile (53, 55).
        j["tiles"][52][54]["typeId"] = "3";   // the start tile
        j["tiles"][58][54]["typeId"] = "4";   // treasure_1's site
        j["tiles"][4][4]["typeId"] = "52";
        // The key has to match the row and column inside the entry; this copy still says 45_30.
        j["floatings"]["45_31"] = j["floatings"]["45_30"];
        j["pirates"]["40_75"]["id"] = "9999";
        j["royals"]["88_55"]["row"] = "101";
        j["monsters"]["70_15"]["id"] = "9999";
        j["fishings"]["50_62"]["type"] = "fish_1,fish_9";
        j["cities"][0]["villageId"] = "village_9";
        j["merchants"][0]["path"][2] = {{"row", "53"}, {"col", "52"}};  // the home port
        j["warFleet"][0]["id"] = "3101";
        j["ports"][1]["portTypeId"] = "32223";
        j["terrain"] = "7";
    });
    copy.EditLayout("1002", [](OJson& j) { j.erase("monsters"); });
    copy.EditLayout("1003", [](OJson& j) { j["tiles"].erase(j["tiles"].begin()); });
    // A layout with no row in the map table, the reverse of 1009.
    copy.Write("../MapData/1010.json", "{}");
    const std::string all = LayoutLines(copy.dir());
    // Each message is searched with a line break on both sides, so it must be a whole line and not
    // part of a longer one. Other errors that the edits cause do not fail the test.
    for (const char* line : {
             "table \"map\" row \"1003\" column \"part\": \"4,0\" is also the cell of section \"1002\"",
             "table \"map\" row \"1002\" column \"popneed\": entry \"3\" is not kind,whole number",
             "table \"map\" row \"1009\" column \"part\": \"9\" is not two whole numbers x,y",
             "table \"map\" row \"1009\": no section layout \"MapData/1009\"",
             "layout \"MapData/1010\": no row of table \"map\"",
             "layout \"MapData/1001\": the start tile (53, 55) is not open sea",
             "layout \"MapData/1001\": the site (59, 55) of treasure \"treasure_1\" is not open sea",
             "layout \"MapData/1001\": \"tiles\" row 5 column 5: \"typeId\" \"52\" is no tile kind \"0\" to \"51\"",
             "layout \"MapData/1001\": \"floatings\" entry \"45_31\": the key is not its tile \"45_30\"",
             "layout \"MapData/1001\": \"pirates\" entry \"40_75\": fleet \"9999\" is no row of table \"pfleet\"",
             "layout \"MapData/1001\": \"royals\" entry \"88_55\": tile (101, 55) is off the section (1 to 100)",
             "layout \"MapData/1001\": \"monsters\" entry \"70_15\": monster \"9999\" is no row of table \"monster\"",
             "layout \"MapData/1001\": \"fishings\" entry \"50_62\": fish \"fish_9\" is no row of table \"fish\"",
             "layout \"MapData/1001\": \"cities\" village \"village_9\" is no row of table \"village\"",
             "layout \"MapData/1001\": \"merchants\" entry \"0\": path point 2 (53, 52) is not open sea",
             "layout \"MapData/1001\": \"warFleet\" entry \"0\": fleet \"3101\" is no row of table \"wfleet\"",
             "layout \"MapData/1001\": \"ports\" entry \"1\": port \"32223\" belongs to section \"1002\"",
             "layout \"MapData/1001\": \"terrain\" \"7\" is no row of table \"terrain\"",
             "layout \"MapData/1002\": \"monsters\" is missing",
             "layout \"MapData/1003\": \"tiles\" has 99 rows, not 100",
         })
        EXPECT_NE(("\n" + all).find("\n" + std::string(line) + "\n"), std::string::npos) << line << "\n--- report:\n" << all;
}

}  // namespace
