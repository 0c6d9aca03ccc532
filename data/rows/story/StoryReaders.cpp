// The story, task, girl and wager tables' readers, for check-data and the table benchmark.
#include "data/rows/Cells.h"
#include "data/rows/TableRegistry.h"
#include "data/rows/story/GirlConf.h"
#include "data/rows/story/GirlEvent.h"
#include "data/rows/story/MarketTaskConf.h"
#include "data/rows/story/RankTaskConf.h"
#include "data/rows/story/SideStoryConf.h"
#include "data/rows/story/StoryConf.h"
#include "data/rows/story/Wager.h"

namespace {

using rows::Json;
using rows::RegisterTableReader;

const RegisterTableReader kStory("story", [](const std::string&, const Json& row) { return StoryConf::ByRow(row).has_value(); });
const RegisterTableReader kSide("sidestory", [](const std::string&, const Json& row) { return SideStoryConf::ByRow(row).has_value(); });
const RegisterTableReader kRank("ranktask", [](const std::string&, const Json& row) { return RankTaskConf().InitRankTaskConf(row); });
const RegisterTableReader kMarket("marketTask", [](const std::string& key, const Json&) { return MarketTaskConf::ById(key).has_value(); });
const RegisterTableReader kGirls("girlconf", [](const std::string& key, const Json&) { return GirlConf::ById(key).has_value(); });
// A Gossip row is read with its girl; one without a girl is reported by the reference checks.
const RegisterTableReader kGossip("Gossip", [](const std::string& key, const Json&) {
    return !rows::TableHas(GirlConf::kTable, key) || GirlConf::ById(key).has_value();
});
const RegisterTableReader kEvents("GirlEvent", [](const std::string&, const Json& row) { return GirlEvent::ByRow(row).has_value(); });
const RegisterTableReader kWagers("wager", [](const std::string&, const Json& row) { return Wager::ByRow(row).has_value(); });

}  // namespace
