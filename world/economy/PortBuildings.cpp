// The buildings in the street slots of a developed port: building, levelling, removing, their
// production and consumption, and giving the port up.
#include "data/player/UserData.h"
#include "data/rows/Cells.h"
#include "data/fleet/CheckedInt.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "world/PortInfo.h"

namespace {

void Sum(SaveMap<int32_t>& into, const SaveMap<int32_t>& add) {
    for (const auto& [id, n] : add) Rank::AddCount(into, id, n);
}

// Takes the whole requirement of a building row, or nothing.
bool Pay(const PortBuild& build, const char* op) {
    if (!Grid::userData) {
        tLog::LogError(std::string("PortInfo::") + op + ": no player state", "");
        return false;
    }
    return Grid::userData->ChangeMaterialByList(build.GetRequirement());
}

}  // namespace

bool PortInfo::AddBuild(const std::string& id, int32_t index) {
    PortBuild build(id);
    if (!build.GetConf() || !Pay(build, "AddBuild")) return false;
    buildList[SlotKey(index)] = std::move(build);
    return true;
}

bool PortInfo::LevelUpBuild(int32_t index) {
    auto it = buildList.find(SlotKey(index));
    const PortBuildConf* conf = it == buildList.end() ? nullptr : it->second.GetConf();
    if (!conf || conf->next_id == "0" || conf->next_id.empty()) {
        tLog::LogError("PortInfo::LevelUpBuild: port " + portId + " slot " + SlotKey(index) +
                           (it == buildList.end() ? " is empty" : " has no next level"),
                       "");
        return false;
    }
    PortBuild next(conf->next_id);
    if (!next.GetConf() || !Pay(next, "LevelUpBuild")) return false;
    it->second = std::move(next);
    return true;
}

void PortInfo::RemoveBuilding(int32_t index) { buildList.erase(SlotKey(index)); }

SaveMap<int32_t> PortInfo::GetProduct(const std::string& id) {
    SaveMap<int32_t> out = PortBuild(id).GetProduct();
    auto money = out.find(Global::MoneyItemID);
    if (money != out.end() && Grid::userData) {
        // The amount times the trade factor in single precision, then rounded half up.
        const float t = Grid::userData->characterSkill.GetLearnTradeState();
        const float scaled = static_cast<float>(money->second) * t;
        money->second = fleetnum::Trunc<int32_t>(scaled + 0.5f, "building money production");
    }
    return out;
}

SaveMap<int32_t> PortInfo::GetAllProduct() const {
    SaveMap<int32_t> all;
    for (const auto& [slot, build] : buildList) Sum(all, GetProduct(build.id));
    return all;
}

SaveMap<int32_t> PortInfo::GetConsumption(const std::string& id) { return PortBuild(id).GetConsumption(); }

SaveMap<int32_t> PortInfo::GetAllConsumption() const {
    SaveMap<int32_t> all;
    for (const auto& [slot, build] : buildList) Sum(all, GetConsumption(build.id));
    return all;
}

std::optional<PortBuild> PortInfo::GetAncestorBuild() const {
    for (const auto& [slot, build] : buildList)
        if (const PortBuildConf* conf = build.GetConf(); conf && conf->buildType == "2") return build;
    return std::nullopt;
}

// The row is read into a value of our own: a temporary building's row would die with it.
std::string PortInfo::GetBuildingName(const std::string& id) {
    auto conf = PortBuildConf::ById(id);
    return conf ? conf->name : std::string();
}

std::string PortInfo::GetBuildingInfo(const std::string& id) {
    auto conf = PortBuildConf::ById(id);
    return conf ? conf->info : std::string();
}

void PortInfo::AddDevelopedPort() {
    if (!Grid::userData) return;
    Rank& rank = Grid::userData->rank;
    if (!rank.IsDeveleped(portId)) rank.AddDevelopedPort(portId);
}

void PortInfo::RemoveDevelopedPort() {
    SaveMap<PortBuild> kept;
    for (auto& [slot, build] : buildList) {
        const PortBuildConf* conf = build.GetConf();
        // A building whose row is gone cannot be refunded; it stays where it is.
        if (!conf || conf->unlock != "null") {
            kept[slot] = build;
            continue;
        }
        if (Grid::userData)
            for (const auto& [id, n] : build.GetRemovalRefund())
                Grid::userData->ChangeMaterialNum(id, n, false);
    }
    buildList = std::move(kept);
    if (Grid::userData) Grid::userData->rank.RemoveDevelopedPort(portId);
}
