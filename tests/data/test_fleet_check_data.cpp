// The data check's fleet rules: each broken in a copy of the shipped assets, all reported in one run.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "tests/data/RowsFixture.h"
#include "tests/data/SampleCopy.h"

// Damages a copy of the game's tables, runs the data check on it once, and looks for each expected
// line in the report. All the damage has to be in place before CheckLines reads the folder, and
// one fault must not keep another from being reported. The search is for substrings, so extra
// lines in the report do not fail the test.
TEST_F(RowsTest, FleetRulesOfTheDataCheck) {
    SampleCopy copy;
    auto edit = [&](const std::string& table, auto change) { copy.Edit(table, change); };
    edit("kitchen", [](auto& j) {
        j.erase("8");                // a level missing
        j["3"]["consume"] = "much";  // a level that does not read
    });
    edit("warroom", [](auto& j) { j["2"].erase("rcdef"); });
    // Kind 2601 is known and earns no line. The piece after the last comma keeps its leading
    // space, so the report quotes it as " 2605".
    edit("ship", [](auto& j) { j["2106"]["cabintype"] = "2601,2612, 2605"; });  // no kind; a kind written loosely
    edit("equip", [](auto& j) {
        j["1601"]["e_status"] = nlohmann::ordered_json::array({"c_sp,6"});  // an engine without its speed
        // Has everything a cannon needs but "k_per", so one line; row "1009" next has only "k_per"
        // and earns three.
        j["1615"]["e_status"] = nlohmann::ordered_json::array({"c_atk,8", "c_rog,300", "c_sp,2000"});
        j["1009"]["e_status"] = nlohmann::ordered_json::array({"k_per,0.1"});
    });
    edit("sailorrankup", [](auto& j) { j.erase("4"); });
    // Level 37 counts as missing because the star rows that are left still allow levels up to 40.
    edit("sailorlvup", [](auto& j) { j.erase("37"); });

    const std::string all = CheckLines(copy.dir());
    for (const char* line : {
             "table \"kitchen\" row \"8\": missing: a room has levels 1 to 8",
             "table \"kitchen\" row \"3\" column \"consume\": \"much\" is not a float",
             "table \"warroom\" row \"2\" column \"rcdef\": missing",
             "table \"ship\" row \"2106\" column \"cabintype\": \"2612\" is no room kind",
             "table \"ship\" row \"2106\" column \"cabintype\": \" 2605\" is not written as a room kind",
             "table \"equip\" row \"1601\" column \"e_status\": no \"e_sp\", which an engine needs",
             "table \"equip\" row \"1615\" column \"e_status\": no \"k_per\", which a cannon needs",
             "table \"equip\" row \"1009\" column \"e_status\": no \"c_atk\", which a cannon needs",
             "table \"equip\" row \"1009\" column \"e_status\": no \"c_rog\", which a cannon needs",
             "table \"equip\" row \"1009\" column \"e_status\": no \"c_sp\", which a cannon needs",
             "table \"sailorrankup\" row \"4\": missing: sailors have stars 1 to 6",
             "table \"sailorlvup\" row \"37\": missing: \"sailorrankup\" allows levels up to 40",
         })
        EXPECT_NE(all.find(line), std::string::npos) << line << "\n--- report:\n" << all;
}
