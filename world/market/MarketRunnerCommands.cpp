// Read-outs of the market for scripts: the units of a goods the fleet carries, a port's stock of
// a goods, and the screen the port opens on.
#include <optional>
#include <string>

#include "data/player/UserData.h"
#include "shell/core/Grid.h"
#include "shell/scene/PortSceneInitData.h"
#include "shell/script/ExpectValues.h"
#include "world/GoodStuct.h"
#include "world/PortInfo.h"
#include "world/PortUtil.h"

namespace {
using Value = std::optional<std::string>;

Value NoGame(std::string& e) { return e = "no game", std::nullopt; }

// "cargo.ID": units held, 0 for a goods not aboard.
Value Cargo(const std::string& id, std::string& e) {
    if (!Grid::userData) return NoGame(e);
    int64_t n = 0;
    for (const GoodStuct& g : Grid::userData->team.remainStorageNum)
        if (g.id == id) n += g.num;
    return std::to_string(n);
}

// "stock.PORT.ID": the regular stock of a port met, 0 for a goods it does not stock.
Value Stock(const std::string& rest, std::string& e) {
    if (!Grid::userData) return NoGame(e);
    const size_t dot = rest.find('.');
    if (dot == std::string::npos) return e = "needs stock.PORT.ID", std::nullopt;
    const std::string port = rest.substr(0, dot), id = rest.substr(dot + 1);
    auto section = PortUtil::GetArea(port);
    if (!section) return e = "no port \"" + port + "\"", std::nullopt;
    auto info = Grid::userData->GetPortInfoByMapId(*section, port);
    if (!info) return e = "port " + port + " has not been met", std::nullopt;
    auto it = info->goodsList.find(id);
    return std::to_string(it == info->goodsList.end() ? 0 : it->second);
}

const char* LocationName(PortBuildId id) {
    switch (id) {
        case PortBuildId::main: return "main";
        case PortBuildId::market: return "market";
        case PortBuildId::pub: return "pub";
        case PortBuildId::square: return "square";
        default: return nullptr;
    }
}

const bool kKeys =
    ExpectValues::RegisterFamily("cargo.", "cargo.ID", Cargo) &&
    ExpectValues::RegisterFamily("stock.", "stock.PORT.ID", Stock) &&
    ExpectValues::Register("portLocationType", [](std::string&) -> Value {
        const char* name = LocationName(PortSceneInitData::portLocationType);
        return name ? std::string(name) : std::to_string(static_cast<int32_t>(PortSceneInitData::portLocationType));
    });

}  // namespace
