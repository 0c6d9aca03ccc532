#include "data/player/SchoolScience.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "data/fleet/FleetHooks.h"

#include "data/player/UserData.h"
#include "data/rows/check/DataCheck.h"
#include "data/rows/research/ScienceConf.h"
#include "engine/scene/Engine.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"

namespace {

struct Effect {
    std::string kind;  // empty: no effect ("0"), or a row that does not read
    float value = 0;
    bool broken = false;  // a row that does not read: reported when it is asked for
};

// The research table's effects, parsed once per loaded table: ship refreshes ask for several kinds
// per ship, and reading rows and splitting cells each time would cost more than the refresh. A new
// parse of the table (a scene change) is a new table object, so the weak handle tells when to
// build again.
const std::unordered_map<std::string, Effect>* Effects() {
    static std::weak_ptr<const rows::Json> parsedFrom;
    static std::unordered_map<std::string, Effect> effects;
    static const bool hooked = [] {
        eng::Engine::AddResetHook([] {
            parsedFrom.reset();
            effects.clear();
        });
        return true;
    }();
    (void)hooked;
    auto table = JsonDataManager::getData(ScienceConf::kTable);
    if (!table) return nullptr;
    if (parsedFrom.lock() == table) return &effects;
    effects.clear();
    parsedFrom = table;
    if (!table->is_object()) return &effects;
    for (const auto& [id, row] : table->items()) {
        Effect e;
        if (!row.is_object()) {
            e.broken = true;
        } else {
            auto cell = row.find("effect");
            if (cell == row.end() || !cell->is_string()) {
                e.broken = true;
            } else if (const std::string& effect = cell->get_ref<const std::string&>(); effect != "0") {
                auto parts = rows::SplitComma(effect);
                auto value = parts.size() >= 2 ? rows::ReadFloat(parts[1]) : std::nullopt;
                if (parts.size() >= 2 && !value) {
                    e.broken = true;
                } else if (value) {
                    e.kind = parts[0];
                    e.value = *value;
                }
            }
        }
        effects.emplace(id, std::move(e));
    }
    return &effects;
}

}  // namespace

float SchoolScience::GetTechEffect(TechEffectType type) {
    float r = 1.0f;
    if (!Grid::userData) return r;
    const auto* effects = Effects();
    if (!effects) return r;
    const std::string kind = std::to_string(static_cast<int32_t>(type));
    for (const std::string& id : Grid::userData->schoolScience.scienceBag) {
        if (id.empty()) {
            tLog::LogError("获取技能效果值时,出现scienceBag中的id有空对象", "");
            continue;
        }
        auto it = effects->find(id);
        if (it == effects->end()) {
            rows::ReportError(rows::ErrorLine(ScienceConf::kTable, id, "", "no such row"));
            continue;
        }
        if (it->second.broken) {
            // Read again through the row reader, so the line names the fault as every table read does.
            auto found = rows::FindRow(ScienceConf::kTable, id);
            if (found) {
                rows::RowReader reader(ScienceConf::kTable, *found->row, id);
                std::string effect;
                if (reader.Text("effect", effect)) reader.FailCell("effect", effect, "the value is not a float");
            }
            continue;
        }
        if (it->second.kind == kind) r = r + it->second.value;
    }
    return r;
}

void SchoolScience::LearnScienceSkill(const std::string& id) {
    if (std::find(scienceBag.begin(), scienceBag.end(), id) == scienceBag.end()) scienceBag.push_back(id);
    RefreshTeamInfo();
}

void SchoolScience::RefreshTeamInfo() {
    if (!Grid::userData) return;
    Team& team = Grid::userData->team;
    for (const ShipPtr& ship : team.ships) ship->RefreshParameters();
    team.UpdateData(true);
    FleetHooks::RefreshTeamInfo();  // TeamInfoUI::Refresh
    FleetHooks::RefreshShipMain();  // ShipMainUI::Refresh
}

bool SchoolScience::GetLearnSkillState(const std::string& id) const {
    return id == "null" || std::find(scienceBag.begin(), scienceBag.end(), id) != scienceBag.end();
}

bool SchoolScience::GetLockState(BuildType type, const std::string& id) const {
    auto table = JsonDataManager::getData(ScienceConf::kTable);
    if (!table || !table->is_object()) return true;
    const std::string kind = std::to_string(static_cast<int32_t>(type));
    for (const auto& [key, row] : table->items()) {
        auto conf = ScienceConf::ByRow(row);  // a row that does not read has said so
        if (!conf || conf->unlock.size() < 2 || conf->unlock[0] == "null") continue;
        if (conf->unlock[0] == kind && conf->unlock[1] == id) return GetLearnSkillState(conf->id);
    }
    return true;
}

namespace {

// The data check: an effect the multipliers would never count, or would count as nothing, is a
// fault of the table, so it is reported before the school offers it.
const rows::RegisterReferenceCheck kScienceChecks([](rows::CheckContext& c) {
    const rows::Json* table = c.Table(ScienceConf::kTable);
    if (!table) return;
    for (const auto& [key, row] : table->items()) {
        if (!row.is_object()) continue;
        auto cell = row.find("effect");
        if (cell == row.end() || !cell->is_string()) continue;  // the reader says so
        const std::string& effect = cell->get_ref<const std::string&>();
        if (effect == "0") continue;
        const std::string& rowKey = key;  // clang before 16 cannot capture a structured binding
        auto fail = [&](const std::string& problem) {
            c.Error(rows::ErrorLine(ScienceConf::kTable, rowKey, "effect", problem));
        };
        auto parts = rows::SplitComma(effect);
        if (parts.size() != 2) {
            fail("\"" + rows::CutCell(effect) + "\" is neither \"0\" nor a kind and a value");
            continue;
        }
        auto kind = rows::ReadInt(parts[0]);
        if (!kind || *kind < 1 || *kind > 12 || std::to_string(*kind) != parts[0])
            fail("kind \"" + rows::CutCell(parts[0]) + "\" is outside 1 to 12");
        if (!rows::ReadFloat(parts[1])) fail("value \"" + rows::CutCell(parts[1]) + "\" is not a float");
    }
});

}  // namespace
