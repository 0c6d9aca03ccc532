/*
 * Looks up the port named by the port scene's id, as saved state through Info and as a table row
 * through Conf. Info also needs a loaded game and a current map, so Conf can succeed where Info
 * returns null.
 */
#include "world/market/MarketPort.h"

#include "data/player/UserData.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "shell/scene/PortSceneInitData.h"
#include "world/Map.h"
#include "world/PortInfo.h"

std::string MarketPort::PortId() { return PortSceneInitData::portTypeId.value_or(""); }

PortInfo* MarketPort::Info(const char* who) {
    const std::string id = PortId();
    PortInfo* info = nullptr;
    // The caller receives a bare pointer that does not keep the port alive.
    if (Grid::userData && Grid::map && !id.empty()) info = Grid::userData->GetPortByMapId(Grid::map->mapNum, id).get();
    if (!info) tLog::LogError(std::string(who) + ": no port in the port scene (\"" + id + "\")", "");
    return info;
}

std::optional<PortConf> MarketPort::Conf(const char* who) {
    const std::string id = PortId();
    // An empty id skips the table search and goes straight to the error line below.
    std::optional<PortConf> conf = id.empty() ? std::nullopt : PortConf::ById(id);
    if (!conf) tLog::LogError(std::string(who) + ": no port row for the port scene (\"" + id + "\")", "");
    return conf;
}

void MarketPort::InsideHud() {}

void MarketPort::BackButton(std::function<void()> onBack) { (void)onBack; }
