// The nation standing's investments, developed ports with their production, and the ancestor
// technologies their ancestor buildings unlock.
#include <algorithm>

#include "data/player/UserData.h"
#include "data/rows/Cells.h"
#include "data/rows/research/AncestorSkillConf.h"
#include "data/rows/world/PortConf.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "world/PortInfo.h"
#include "world/PortUtil.h"
#include "world/Rank.h"

namespace {

// These five items are seeded at zero in the consumption and production totals, so each has an
// entry even when no developed port touches it.
const char* const kProductionMaterials[] = {"6801", "6802", "6803", "6804", "6805"};

bool Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// The saved state of a developed port; none, with an error line naming `op`, when it has none.
std::shared_ptr<PortInfo> DevelopedState(const std::string& id, const char* op) {
    auto info = PortUtil::GetPortInfoById(id);
    if (!info) tLog::LogError(std::string("Rank::") + op + ": developed port " + id + " has no saved state; left out", "");
    return info;
}

}  // namespace

// The invested list belongs to the player and its entries are bare port ids, so the whole count is
// credited to the nation this standing is for and other nations get 0.
int32_t Rank::GetNumberOfInvestPort(CountryType nation) const {
    if (nation != countryType || !Grid::userData) return 0;
    return static_cast<int32_t>(Grid::userData->portsInvested.size());
}

bool Rank::CheckPortInvested(const std::string& id) { return Grid::userData && Contains(Grid::userData->portsInvested, id); }

// Sums what the invested ports pay to this nation. A port's "repay" cell is a comma list with one
// item_count entry per nation, picked by the country index: with index 1, "6801_5,6802_3" pays 3
// of item 6802. A port whose row or entry does not read adds nothing, and the others still count.
Rank::ItemMap Rank::getAllRepay() const {
    ItemMap all;
    if (!Grid::userData) return all;
    const int32_t k = GetCountryIndex();
    for (const std::string& id : Grid::userData->portsInvested) {
        auto found = rows::FindRow(PortConf::kTable, id);
        if (!found) continue;
        rows::RowReader r(PortConf::kTable, *found->row, id);
        std::string cell;
        if (!r.Text("repay", cell)) continue;
        auto entries = rows::SplitComma(cell);
        if (k < 0 || k >= static_cast<int32_t>(entries.size())) {
            rows::ReportError(rows::ErrorLine(PortConf::kTable, id, "repay",
                                              "\"" + rows::CutCell(cell) + "\" has no entry " + std::to_string(k) +
                                                  " for nation " + Key(countryType) + "; the port pays nothing"));
            continue;
        }
        auto pair = rows::Split(entries[static_cast<size_t>(k)], '_');
        // The count is read only from exactly two pieces, so "6801" and "6801_2_3" both leave n
        // empty and are reported below.
        auto n = pair.size() == 2 ? rows::ReadInt(pair[1]) : std::nullopt;
        if (pair[0].empty() || !n) {
            rows::ReportError(rows::ErrorLine(PortConf::kTable, id, "repay",
                                              "entry \"" + rows::CutCell(entries[static_cast<size_t>(k)]) +
                                                  "\" is not item_count; the port pays nothing"));
            continue;
        }
        AddCount(all, pair[0], *n);
    }
    return all;
}

bool Rank::IsDeveleped(const std::string& id) const { return Contains(developedPort, id); }

// Erases the first match only; an id that is not in the list changes nothing.
void Rank::RemoveDevelopedPort(const std::string& id) {
    auto it = std::find(developedPort.begin(), developedPort.end(), id);
    if (it != developedPort.end()) developedPort.erase(it);
}

std::string Rank::GetDevelopedPort(int32_t index) const {
    // An index outside the list gives an empty string, so callers can probe without checking the
    // count first.
    if (index < 0 || index >= GetDevelopedPortCount()) return {};
    return developedPort[static_cast<size_t>(index)];
}

// Gives up the ports from the front until none is left. Each pass has to shrink the list by at
// least one, or the loop would not end, which is why both branches fall back to removing the id
// here.
void Rank::GiveupAllPort() {
    while (!developedPort.empty()) {
        // A copy, not a reference: the removal below erases this very element while the id is
        // still needed.
        const std::string id = developedPort.front();
        tLog::Log("放弃港口" + id, "", 1);
        auto info = PortUtil::GetPortInfoById(id);
        if (!info) {
            tLog::LogError("Rank::GiveupAllPort: developed port " + id + " has no saved state; dropped", "");
            RemoveDevelopedPort(id);
            continue;
        }
        // Taken before the port's own give-up runs, because an unchanged size afterwards is the
        // only sign that it did not take the port off this list.
        const size_t before = developedPort.size();
        info->RemoveDevelopedPort();
        // Removed by the port's own give-up; if not (no player state to reach), still move on.
        if (developedPort.size() == before) RemoveDevelopedPort(id);
    }
}

Rank::ItemMap Rank::GetAllConsumption() const {
    ItemMap all;
    for (const char* id : kProductionMaterials) all[id] = 0;
    for (const std::string& id : developedPort)
        if (auto info = DevelopedState(id, "GetAllConsumption"))
            for (const auto& [item, n] : info->GetAllConsumption()) AddCount(all, item, n);
    return all;
}

Rank::ItemMap Rank::GetAllProduction() const {
    ItemMap all;
    for (const char* id : kProductionMaterials) all[id] = 0;
    // Money is seeded as well, so it shows up as 0 when there are no developed ports.
    all[Global::MoneyItemID] = 0;
    for (const std::string& id : developedPort) {
        auto info = DevelopedState(id, "GetAllProduction");
        if (!info) continue;
        for (const auto& [item, n] : info->GetAllProduct()) AddCount(all, item, n);
        // A flat 20000 per developed port with saved state, on top of what the port itself yields:
        // three such ports add 60000.
        AddCount(all, Global::MoneyItemID, 20000);
    }
    return all;
}

// Production less consumption, item by item. Only items in the production total are walked, so the
// seeding there matters: a material that no port makes but ports use 30 of is still met, as 0 -
// 30.
Rank::ItemMap Rank::GetAcutalProduction() const {
    const ItemMap use = GetAllConsumption();
    ItemMap actual;
    for (const auto& [item, n] : GetAllProduction()) {
        auto it = use.find(item);
        // Widened to 64 bits before subtracting, so two large opposite counts cannot overflow the
        // difference.
        AddCount(actual, item, static_cast<int64_t>(n) - (it == use.end() ? 0 : it->second));
    }
    return actual;
}

// Lists the items whose stock cannot cover the net loss: a stock of 10 with a net of -12 is
// listed, with -10 it just suffices and is not. Without player data the stock counts as 0.
std::vector<std::string> Rank::GetInsufficientMaterial() const {
    std::vector<std::string> short_;
    const UserData* user = Grid::userData.get();
    for (const auto& [item, n] : GetAcutalProduction()) {
        int64_t stock = 0;
        if (user)
            if (auto it = user->materialBag.find(item); it != user->materialBag.end()) stock = it->second;
        if (stock + n < 0) short_.push_back(item);
    }
    return short_;
}

// Unlike the totals above, this skips a port without saved state silently.
std::vector<PortBuild> Rank::GetAllAncestorBuild() const {
    std::vector<PortBuild> builds;
    for (const std::string& id : developedPort)
        if (auto info = PortUtil::GetPortInfoById(id))
            if (auto build = info->GetAncestorBuild()) builds.push_back(*build);
    return builds;
}

bool Rank::SkillIsStudied(const std::string& skillID) const { return Contains(ancestorSkill, skillID); }

// Met when a developed port has an ancestor building of the type the skill's limit names, at that
// level or higher: a need for level 2 is met by level 3 but not by level 1. An unknown skill or
// limit is never met.
bool Rank::ConditionOfBuilding(const std::string& skillID) const {
    auto skill = AncestorSkillConf::ById(skillID);
    if (!skill) return false;
    PortBuild need(skill->limit);
    const PortBuildConf* want = need.GetConf();
    if (!want) return false;
    for (const PortBuild& b : GetAllAncestorBuild())
        if (const PortBuildConf* have = b.GetConf(); have && have->type == want->type && have->lv >= want->lv) return true;
    return false;
}

// A preid of "0" marks a skill with no predecessor. Otherwise only the direct predecessor is
// checked, not the chain behind it.
bool Rank::ConditonOfSkill(const std::string& skillID) const {
    auto skill = AncestorSkillConf::ById(skillID);
    if (!skill) return false;
    return skill->preid == "0" || SkillIsStudied(skill->preid);
}
