// Read-outs of the sea HUD for `expect-value`.
#include <optional>
#include <string>

#include "data/player/UserData.h"
#include "shell/core/Grid.h"
#include "shell/script/ExpectValues.h"

namespace {

// The constant exists for its side effect: its initialiser registers the key at start-up. Without
// user data the read gives an error, not "0".
const bool kKeys = ExpectValues::Register("menu.expand", [](std::string& error) -> std::optional<std::string> {
    if (!Grid::userData) return error = "no game", std::nullopt;
    return Grid::userData->exploreUnfoldUIExpand ? "1" : "0";
});

}  // namespace
