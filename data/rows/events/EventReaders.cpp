// The world event tables' readers, for check-data and the table benchmark.
#include "data/rows/TableRegistry.h"
#include "data/rows/events/BattleEventConf.h"
#include "data/rows/events/FinishEventConf.h"
#include "data/rows/events/HistoryConf.h"
#include "data/rows/events/SailEventConf.h"

namespace {

using rows::Json;
using rows::RegisterTableReader;

const RegisterTableReader kWars("battleevent", [](const std::string&, const Json& row) { return BattleEventConf::ByRow(row).has_value(); });
// Init keeps the reward as plain text, so a bad pair list would pass it. GetReapy is called as
// well to have the pairs read; a reward of "0" gives an empty map, which still counts as success.
const RegisterTableReader kOutcomes("eventfinish", [](const std::string&, const Json& row) {
    FinishEventConf c;
    if (!c.Init(row)) return false;
    return c.GetReapy().has_value();
});
// A temporary conf is enough, as just the success of the fill is wanted.
const RegisterTableReader kHistory("history", [](const std::string&, const Json& row) { return HistoryConf().Init(row); });
const RegisterTableReader kSeaEvents("sailevent", [](const std::string&, const Json& row) { return SailEventConf::ByRow(row).has_value(); });

}  // namespace
