// The fleet and battle tables' readers, for check-data and the table benchmark.
#include "data/rows/TableRegistry.h"
#include "data/rows/npc/BattleEventFleet.h"
#include "data/rows/npc/Bfleet.h"
#include "data/rows/npc/Kfleet.h"
#include "data/rows/npc/MonsterConf.h"
#include "data/rows/npc/NpcType.h"
#include "data/rows/npc/Npcbattle.h"
#include "data/rows/npc/Npcboat.h"
#include "data/rows/npc/NpcchatConf.h"
#include "data/rows/npc/Pfleet.h"
#include "data/rows/npc/Rfleet.h"
#include "data/rows/npc/Sfleet.h"
#include "data/rows/npc/Tfleet.h"
#include "data/rows/npc/Wfleet.h"

namespace {

using rows::Json;
using rows::RegisterTableReader;

// These constants are built during static initialization, each pairing a table name with a
// function that tells whether one row reads. The record built for the test is dropped; only
// success or failure is returned.
const RegisterTableReader kPirates("pfleet", [](const std::string&, const Json& row) { return Pfleet::ByRow(row).has_value(); });
// Merchants share the pirates' class, so the table name has to be passed along with the row.
const RegisterTableReader kMerchants("mfleet", [](const std::string&, const Json& row) {
    return Pfleet::ByRow(row, Pfleet::kMerchantTable).has_value();
});
const RegisterTableReader kRoyals("kfleet", [](const std::string&, const Json& row) { return Kfleet::ByRow(row).has_value(); });
const RegisterTableReader kTreasures("tfleet", [](const std::string&, const Json& row) { return Tfleet::ByRow(row).has_value(); });
const RegisterTableReader kWars("wfleet", [](const std::string&, const Json& row) { return Wfleet::ByRow(row).has_value(); });
// Rfleet is built by id here, so this reader takes the key and ignores the row; ById has to find
// the row itself.
const RegisterTableReader kR("rfleet", [](const std::string& key, const Json&) { return Rfleet::ById(key).has_value(); });
const RegisterTableReader kPatrols("bfleet", [](const std::string& key, const Json&) { return Bfleet::ById(key).has_value(); });
const RegisterTableReader kStory("sfleet", [](const std::string& key, const Json&) { return Sfleet::ById(key).has_value(); });
// Runs on a temporary and returns Init's own result, which also covers the members this table
// requires beyond the base fleet's.
const RegisterTableReader kWarEvents("hfleet", [](const std::string&, const Json& row) { return BattleEventFleet().Init(row); });
const RegisterTableReader kMonsters("monster", [](const std::string&, const Json& row) { return MonsterConf().InitMonsterConf(row); });
// Goes beyond the row itself: reading a ship also looks up each equipment id it lists, so table
// "equip" must be available when this runs.
const RegisterTableReader kShips("npcboat", [](const std::string&, const Json& row) { return Npcboat().InitNpcboat(row); });
// Uses the fill by row, which does not pass the key on, whereas Npcbattle::ById does.
const RegisterTableReader kLevels("npcbattle", [](const std::string&, const Json& row) { return Npcbattle().InitNpcbattle(row); });
const RegisterTableReader kTypes("npctype", [](const std::string&, const Json& row) { return NpcType().InitNpcType(row); });
// Checked by key, like the other readers that go through ById.
const RegisterTableReader kChats("npcchat", [](const std::string& key, const Json&) { return NpcchatConf::ById(key).has_value(); });

}  // namespace
