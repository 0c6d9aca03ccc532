// Runner read-outs of the prologue's and the ending's battle hand-over:
//   battle.isForeword   `true` while a prologue or ending battle is handed over, else `false`
//   battle.forewordNum  which of them: 1 and 3 the prologue's, 5 the ending's first, else 0
#include <optional>
#include <string>

#include "shell/scene/BattleSceneInitData.h"
#include "shell/script/ExpectValues.h"

namespace {
using Value = std::optional<std::string>;

const bool kKeys =
    ExpectValues::Register("battle.isForeword",
                           [](std::string&) -> Value { return BattleSceneInitData::isForeword ? "true" : "false"; }) &&
    ExpectValues::Register("battle.forewordNum",
                           [](std::string&) -> Value { return std::to_string(BattleSceneInitData::forewordNum); });
}  // namespace
