// What the sea map needs of the tables and the layouts: a terrain piece for every tile kind a
// layout uses, winds the drift can use, an "npcbattle" row for every fleet and monster placed, and
// the reward lists of the discoveries.
#include <algorithm>
#include <set>
#include <string>

#include "data/rows/check/RefChecks.h"
#include "engine/core/Files.h"
#include "engine/scene/Application.h"
#include "shell/core/Global.h"
#include "world/sections/MapLayout.h"

namespace rows {
namespace {

void CheckWinds(RefChecks& r) {
    r.Each("map", [&](const std::string& id, const Json& row) {
        for (const char* column : {"windd", "windp"}) {
            auto cell = RefChecks::Cell(row, column);
            if (!cell) continue;  // the shape check names a missing column
            for (const std::string& v : SplitComma(*cell)) {
                auto n = ReadInt(v);
                const bool ok = n && std::to_string(*n) == v && *n >= 0 && (column[4] == 'p' || *n <= 7);
                if (!ok)
                    r.Err("map", id, column,
                          "\"" + CutCell(v) + "\" is no " +
                              (column[4] == 'p' ? std::string("whole force of 0 or more") : std::string("direction 0 to 7")));
            }
        }
    });
}

// The level of the battle rows a fleet of `table` row `id` fights with in section `mapNum`.
void CheckLevel(RefChecks& r, const std::string& where, const std::string& table, const std::string& id,
                int32_t battlelv) {
    const Json* t = r.context().Table(table);
    if (!t || !t->contains(id)) return;  // the layout check names an unknown fleet
    const auto minlevel = RefChecks::Cell(t->at(id), "minlevel");
    const int32_t level = std::max(minlevel ? ReadInt(*minlevel).value_or(0) : 0, battlelv);
    if (!r.Has("npcbattle", std::to_string(level)))
        r.context().Error(where + ": " + table + " \"" + CutCell(id) + "\" fights at level " + std::to_string(level) +
                          ", which is no row of table \"npcbattle\"");
}

void CheckLayouts(RefChecks& r) {
    const std::string root = eng::Application::dataPath();
    const Json* terrain = r.context().Table("terrain");
    r.Each("map", [&](const std::string& id, const Json& row) {
        std::string text;
        Json layout;
        if (!eng::Files::ReadFile(eng::Files::Join(eng::Files::Join(root, "MapData"), id + ".json"), text)) return;
        layout = Json::parse(text, nullptr, false);
        std::string error;
        auto l = layout.is_discarded() ? std::nullopt : MapLayout::Read(layout, error);
        if (!l) return;  // the section checks say why
        const std::string where = "layout \"" + Global::mapPathBase + id + "\"";
        std::string landforms;
        if (terrain && terrain->contains(l->terrain))
            landforms = RefChecks::Cell(terrain->at(l->terrain), "landforms").value_or("");
        std::set<std::string> kinds;
        for (auto& line : l->tiles) kinds.insert(line.begin(), line.end());
        for (const std::string& k : kinds) {
            const std::string piece = "Prefabs/explore/terrain/" + landforms + k;
            if (!eng::Files::Exists(eng::Files::Join(root, piece + ".json")))
                r.context().Error(where + ": tile kind \"" + CutCell(k) + "\" has no terrain piece \"" + piece + "\"");
        }
        const int32_t battlelv = ReadInt(RefChecks::Cell(row, "battlelv").value_or("0")).value_or(0);
        for (auto& [key, p] : l->pirates) CheckLevel(r, where + " pirate \"" + key + "\"", "pfleet", p.id, battlelv);
        if (l->treasures)
            for (auto& [key, t] : *l->treasures) CheckLevel(r, where + " treasure \"" + key + "\"", "tfleet", t.id, battlelv);
        if (l->royals)
            for (auto& [key, k] : *l->royals) CheckLevel(r, where + " royal \"" + key + "\"", "kfleet", k.id, battlelv);
        for (auto& [key, m] : l->monsters) CheckLevel(r, where + " monster \"" + key + "\"", "monster", m.id, battlelv);
        for (size_t k = 0; k < l->merchants.size(); ++k)
            CheckLevel(r, where + " merchant " + std::to_string(k), "mfleet", l->merchants[k].id, battlelv);
        if (l->warFleets)
            for (size_t k = 0; k < l->warFleets->size(); ++k)
                CheckLevel(r, where + " war fleet " + std::to_string(k), "wfleet", (*l->warFleets)[k].id, battlelv);
    });
}

// The first row of each discovery's reward type (the one the fleet reads) grants the count of its
// first entry as exploration honour: that count must be a whole number.
void CheckFindRewards(RefChecks& r) {
    for (const char* type : {"find_port", "find_supply", "find_captal"}) {
        bool found = false;
        r.Each("drop", [&](const std::string& id, const Json& row) {
            if (found || RefChecks::Cell(row, "type") != std::optional<std::string>(type)) return;
            found = true;
            auto list = row.find("drop");
            std::optional<std::string> first;
            if (list != row.end() && list->is_array())
                for (const Json& e : *list)
                    if (e.is_string() && e.get<std::string>() != "null") {
                        first = e.get<std::string>();
                        break;
                    }
            const std::vector<std::string> parts = first ? SplitComma(*first) : std::vector<std::string>{};
            auto count = parts.size() >= 2 ? ReadInt(parts[1]) : std::nullopt;
            if (!count || std::to_string(*count) != parts[1])
                r.Err("drop", id, "drop",
                      std::string("the first entry of the \"") + type + "\" reward has no whole count");
        });
        if (!found)
            r.context().Error(std::string("table \"drop\": no row of type \"") + type +
                              "\", the reward of a discovery at sea");
    }
}

const RegisterReferenceCheck kSeaMapChecks([](CheckContext& c) {
    RefChecks r(c);
    CheckWinds(r);
    CheckLayouts(r);
    CheckFindRewards(r);
});

}  // namespace
}  // namespace rows
