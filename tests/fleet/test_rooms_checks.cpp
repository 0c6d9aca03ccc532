// check-data's room and equipment-list rules: a copy of the sample broken once per rule.
#include <gtest/gtest.h>

#include "tests/data/SampleCopy.h"
#include "tests/engine/EngineFixture.h"

namespace {

using OJson = nlohmann::ordered_json;
using RoomChecksTest = EngineTest;

// Each case names a table, an edit that replaces one cell and the message expected for it. The
// kitchen edit puts a money id among the materials. The equip edits leave a cannon with "c_sp" at
// 0 and a pendant with no "c_des" entry at all.
TEST_F(RoomChecksTest, EachRuleFailsOnABrokenCopy) {
    ExpectEachFaultReported({
        {"kitchen", [](OJson& t) { t["2"]["material"] = "6001,4;6093,200"; },
         R"(table "kitchen" row "2" column "material": asks for money "6093", which the level-up never finds in the material bag)"},
        {"equip", [](OJson& t) { t["1009"]["e_status"] = OJson::array({"c_atk,12", "c_rog,1", "c_sp,0"}); },
         R"(table "equip" row "1009" column "e_status": a cannon without a "c_sp" above 0 has no shot count)"},
        {"equip", [](OJson& t) { t["1024"]["e_status"] = OJson::array({"c_atk,8"}); },
         R"(table "equip" row "1024" column "e_status": a pendant without "c_des" shows no defence in the equipment list)"},
    });
}

}  // namespace
