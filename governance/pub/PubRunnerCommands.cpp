// Runner read-outs of the pub: the officers hired.
#include <string>

#include "data/player/UserData.h"
#include "shell/core/Grid.h"
#include "shell/script/ExpectValues.h"

namespace {
// Ids are joined in bag order and empty slots skipped, giving "7,12" for two officers. An empty
// bag gives "", which differs from the error without a game.
const bool kKeys = ExpectValues::Register("sailors", [](std::string& error) -> std::optional<std::string> {
    if (!Grid::userData) return error = "no game", std::nullopt;
    std::string out;
    for (const auto& s : Grid::userData->sailorBag) {
        if (!s) continue;
        if (!out.empty()) out += ",";
        out += s->sailorConf.id;
    }
    return out;
});
}  // namespace
