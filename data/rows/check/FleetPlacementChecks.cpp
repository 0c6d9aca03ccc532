// What the sea map's moving fleets need of their rows and routes: every fleet a layout places
// moves at its row's "sp", and a route fleet sails between at least two points.
#include <cmath>
#include <set>
#include <string>

#include "data/rows/check/RefChecks.h"
#include "engine/core/Files.h"
#include "engine/scene/Application.h"
#include "shell/core/Global.h"
#include "world/sections/MapLayout.h"

namespace rows {
namespace {

// Checks the fleets of one layout. It keeps a reference to the caller's RefChecks, so it must not
// outlive it; where_ opens each message, and checked_ remembers the rows already looked at for
// this layout.
class Placements {
public:
    Placements(RefChecks& r, std::string where) : r_(r), where_(std::move(where)) {}

    // Row `id` of `table` (the layout check names a missing one) must have a speed.
    void Speed(const std::string& entry, const char* table, const std::string& id) {
        const Json* t = r_.context().Table(table);
        // The insert stands last so that only existing rows are remembered. A row placed five
        // times is judged once, under the first entry that names it. The table is part of the key
        // because two tables may use the same id.
        if (!t || !t->contains(id) || !checked_.insert(std::string(table) + "/" + id).second) return;
        auto sp = RefChecks::Cell(t->at(id), "sp");
        auto v = sp ? ReadFloat(*sp) : std::nullopt;
        // isfinite is needed because NaN and infinity both slip past the test for below 0. A speed
        // of exactly 0 is accepted.
        if (!v || !std::isfinite(*v) || *v < 0)
            r_.context().Error(where_ + " " + entry + ": " + table + " \"" + CutCell(id) + "\" has no speed \"sp\" of 0 or more" +
                               (sp ? " (\"" + CutCell(*sp) + "\")" : std::string()));
    }
    // Not limited to once per row as Speed is: the route belongs to the placed fleet, so two
    // fleets of one row can differ.
    void Route(const std::string& entry, const PathFleetData& f) {
        if (f.path.size() < 2)
            r_.context().Error(where_ + " " + entry + ": the route has " + std::to_string(f.path.size()) +
                               " point(s); a fleet sails between at least 2");
    }

private:
    RefChecks& r_;
    std::string where_;
    std::set<std::string> checked_;
};

const RegisterReferenceCheck kFleetPlacementChecks([](CheckContext& c) {
    RefChecks r(c);
    const std::string folder = eng::Files::Join(eng::Application::dataPath(), "MapData");
    r.Each("map", [&](const std::string& id, const Json&) {
        std::string text;
        if (!eng::Files::ReadFile(eng::Files::Join(folder, id + ".json"), text)) return;
        // The false turns exceptions off: broken JSON comes back as a discarded value, which the
        // next lines turn into an empty layout and skip.
        Json layout = Json::parse(text, nullptr, false);
        std::string error;
        auto l = layout.is_discarded() ? std::nullopt : MapLayout::Read(layout, error);
        if (!l) return;  // the section checks say why
        Placements p(r, "layout \"" + Global::mapPathBase + id + "\"");
        for (auto& [key, e] : l->pirates) p.Speed("pirate \"" + key + "\"", "pfleet", e.id);
        // Treasures, royals and war fleets may be absent from a layout, so each is tested before
        // it is dereferenced.
        if (l->treasures)
            for (auto& [key, e] : *l->treasures) p.Speed("treasure \"" + key + "\"", "tfleet", e.id);
        if (l->royals)
            for (auto& [key, e] : *l->royals) p.Speed("royal \"" + key + "\"", "kfleet", e.id);
        // Merchants have no key to be named by, so messages give their position in the list,
        // counted from 0.
        for (size_t k = 0; k < l->merchants.size(); ++k) {
            const std::string entry = "merchant " + std::to_string(k);
            p.Speed(entry, "mfleet", l->merchants[k].id);
            p.Route(entry, l->merchants[k]);
        }
        if (l->warFleets)
            for (size_t k = 0; k < l->warFleets->size(); ++k) {
                const std::string entry = "war fleet " + std::to_string(k);
                p.Speed(entry, "wfleet", (*l->warFleets)[k].id);
                p.Route(entry, (*l->warFleets)[k]);
            }
    });
});

}  // namespace
}  // namespace rows
