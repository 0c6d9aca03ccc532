// Read-outs of the wharf for scripts: the fleet's food, water, hull and supply share, the number of
// fleet ships and of bag ships.
#include <functional>
#include <optional>
#include <string>

#include "data/player/UserData.h"
#include "shell/core/Grid.h"
#include "shell/script/ExpectValues.h"
#include "shell/util/MathUtil.h"

namespace {
bool Key(const std::string& key, std::function<std::string(const UserData&)> read) {
    return ExpectValues::Register(key, [read](std::string& e) -> std::optional<std::string> {
        if (!Grid::userData) return e = "no game", std::nullopt;
        return read(*Grid::userData);
    });
}

const bool kKeys = Key("food", [](const UserData& u) { return std::to_string(u.team.totalFood); }) &&
                   Key("water", [](const UserData& u) { return std::to_string(u.team.totalWater); }) &&
                   Key("hull", [](const UserData& u) {
                       return std::to_string(u.team.totalHP) + "/" + std::to_string(u.team.totalMaxHP);
                   }) &&
                   Key("share", [](const UserData& u) { return MathUtil::DecimalsToPercent(u.team.maxSupplyPercent); }) &&
                   Key("fleet", [](const UserData& u) { return std::to_string(u.team.ships.size()); }) &&
                   Key("bag", [](const UserData& u) { return std::to_string(u.shipBag.size()); });
}  // namespace
