// Read-outs of the battle hand-over a sea encounter fills: its kind, the fleet's key in the
// section's lists and whether the fleet opened the fight.
#include <optional>
#include <string>

#include "shell/scene/BattleSceneInitData.h"
#include "shell/script/ExpectValues.h"

namespace {

const bool kKeys =
    ExpectValues::Register("battle.type",
                           [](std::string&) -> std::optional<std::string> {
                               return std::to_string(static_cast<int>(BattleSceneInitData::enemyShipType));
                           }) &&
    ExpectValues::Register("battle.key",
                           [](std::string&) -> std::optional<std::string> {
                               return BattleSceneInitData::key.value_or("none");
                           }) &&
    ExpectValues::Register("battle.isDefense", [](std::string&) -> std::optional<std::string> {
        return BattleSceneInitData::isDefense ? "true" : "false";
    });

}  // namespace
