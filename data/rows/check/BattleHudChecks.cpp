// check-data for the battle's panels and loot: every panel the HUD and the result screens open has
// the parts their code looks up, and every section's "proloot" row has a cell for the kind and rank
// of each fleet its layout sails.
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/rows/check/RefChecks.h"
#include "engine/core/Files.h"
#include "engine/res/Resources.h"
#include "engine/scene/Application.h"
#include "world/PortUtil.h"

namespace rows {
namespace {

// A part is given either as a bare name, found at any depth, or as a slash path from below the
// root. An animated part must be given as its full path, since Collect records animators by path
// only.
struct PanelParts {
    const char* path;
    std::vector<std::string> parts;
    std::vector<std::string> animated;  // parts (or "" for the root) that carry an animator
};

// Expands each stem for every number from `from` to `to`, both included, going through all stems
// before the next number: "good_#" and "goodText_#" over 1 to 7 give 14 names.
std::vector<std::string> Numbered(std::initializer_list<const char*> stems, int from, int to) {
    std::vector<std::string> out;
    for (int i = from; i <= to; ++i)
        for (const char* stem : stems) {
            std::string s = stem;
            // Every stem must hold a "#". Without one, npos + 1 wraps to 0 and the stem would come
            // out twice, around the number.
            const size_t at = s.find('#');
            // For "ship_#_hpslider" and 3 the mark is at 5, which gives "ship_" + "3" +
            // "_hpslider".
            out.push_back(s.substr(0, at) + std::to_string(i) + s.substr(at + 1));
        }
    return out;
}

std::vector<PanelParts> Panels() {
    // The result screens share these 45 names: five parts for each of nine ship rows.
    std::vector<std::string> rows = Numbered({"sink_#", "flag_#", "ship_#", "ship_#_sailorslider", "ship_#_hpslider"}, 1, 9);
    std::vector<std::string> win = {"Yes_Btn", "AD_Btn", "AD_Btn_Text", "TipText", "content_box", "title", "moneyText_2",
                                    "preText_2"};
    for (auto& s : Numbered({"good_#", "goodText_#"}, 1, 7)) win.push_back(s);
    win.insert(win.end(), rows.begin(), rows.end());
    std::vector<std::string> lose = {"remindText_2", "Yes_Btn", "content_box", "title"};
    lose.insert(lose.end(), rows.begin(), rows.end());
    return {
        {"Prefabs/battle/MSMonster_Panel", {"TextBG/TextLabel", "MSMonster_Image"}, {""}},
        {"Prefabs/battle/Weapon/NumericalValue1", {"Canvas/Image1"}, {"Canvas/Image1"}},
        {"Prefabs/battle/Weapon/NumericalValue2", {"Canvas/Image1"}, {"Canvas/Image1"}},
        {"Prefabs/UI/Battle/TitleUI",
         {"ourteamname_text", "enemyteamname_text", "oursailor_text", "ourhp_text", "enemysailor_text", "enemyhp_text",
          "oursailor_image", "ourhp_image", "enemysailor_image", "enemyhp_image"},
         {}},
        {"Prefabs/UI/Battle/ZoomingUI", {"Button_1", "Button_2"}, {}},
        {"Prefabs/UI/Battle/Win", win, {}},
        {"Prefabs/UI/Battle/Lose", lose, {}},
        {"Prefabs/UI/Common/GameoverUI", {"button"}, {}},
        {"Prefabs/UI/Battle/skillBanner", {"skillname"}, {""}},
    };
}

// Every descendant by its name and by its path below the root.
void Collect(const nlohmann::json& node, const std::string& path, std::set<std::string>& names,
             std::set<std::string>& animated) {
    auto kids = node.find("children");
    if (kids == node.end() || !kids->is_array()) return;
    for (const auto& kid : *kids) {
        // A child without a name is skipped with everything below it, as no path can be built
        // through it.
        if (!kid.is_object() || !kid.contains("name") || !kid["name"].is_string()) continue;
        const std::string name = kid["name"].get<std::string>();
        // The first level gets no leading slash, so the paths match the spelling in Panels, such
        // as "Canvas/Image1".
        const std::string here = path.empty() ? name : path + "/" + name;
        names.insert(name);
        names.insert(here);
        if (auto comps = kid.find("components"); comps != kid.end() && comps->is_array())
            for (const auto& comp : *comps)
                if (comp.is_object() && comp.value("type", "") == "Animator") animated.insert(here);
        Collect(kid, here, names, animated);
    }
}

void CheckPanels(CheckContext& c) {
    for (const PanelParts& panel : Panels()) {
        auto prefab = eng::Resources::LoadPrefab(panel.path);
        if (!prefab || !prefab->root.is_object()) {
            c.Error(std::string(panel.path) + ": missing; the battle opens it");
            continue;
        }
        std::set<std::string> names, animated;
        Collect(prefab->root, "", names, animated);
        // Collect looks only at descendants, so the root's own animator is noted here, under the
        // empty name that Panels uses for the root.
        if (auto comps = prefab->root.find("components"); comps != prefab->root.end() && comps->is_array())
            for (const auto& comp : *comps)
                if (comp.is_object() && comp.value("type", "") == "Animator") animated.insert("");
        for (const std::string& part : panel.parts)
            if (!names.count(part)) c.Error(std::string(panel.path) + ": no part \"" + part + "\"");
        for (const std::string& part : panel.animated)
            if (!animated.count(part))
                c.Error(std::string(panel.path) + ": " + (part.empty() ? std::string("the root") : "\"" + part + "\"") +
                        " has no animator; it would show for no time");
    }
}

// For each section of "map", reads its layout file, finds the fleets it lists and checks that the
// section's "proloot" row has the cell their kind and rank lead to.
void CheckLoot(RefChecks& r) {
    const std::string folder = eng::Files::Join(eng::Application::dataPath(), "MapData");
    // The layout lists of fleets, the table each names and the kind of enemy each is fought as.
    const std::pair<const char*, std::pair<const char*, int>> lists[] = {
        {"pirates", {"pfleet", 1}}, {"merchants", {"mfleet", 2}}, {"warFleet", {"wfleet", 3}},
        {"royals", {"kfleet", 4}},  {"monsters", {"monster", 5}}};
    r.Each("map", [&](const std::string& section, const Json&) {
        std::string text;
        if (!eng::Files::ReadFile(eng::Files::Join(folder, section + ".json"), text)) return;  // the section checks say so
        // Exceptions are off, so broken JSON gives a discarded value, which is no object and ends
        // the section on the next line.
        const Json layout = Json::parse(text, nullptr, false);
        if (!layout.is_object()) return;
        const Json* table = r.context().Table("proloot");
        // The contains test must come before at, which throws on an absent key.
        const Json* row = table && table->contains(section) ? &table->at(section) : nullptr;
        if (!row) {
            r.context().Error("table \"proloot\": no row for section \"" + section + "\"; its battles roll no loot");
            return;
        }
        // Fresh for each section. Several fleets of one kind and rank share a key, and only the
        // first that misses it is reported.
        std::set<std::string> told;
        for (const auto& [list, of] : lists) {
            auto it = layout.find(list);
            // A list may be an object or an array; looping over an object visits its values, so
            // both are handled alike.
            if (it == layout.end() || !(it->is_object() || it->is_array())) continue;
            for (const auto& fleet : *it) {
                if (!fleet.is_object() || !fleet.contains("id") || !fleet["id"].is_string()) continue;
                const std::string id = fleet["id"].get<std::string>();
                const Json* fleets = r.context().Table(of.first);
                if (!fleets || !fleets->contains(id)) continue;  // the layout checks say so
                std::optional<std::string> rank = RefChecks::Cell(fleets->at(id), "rank");
                if (!rank) continue;
                const std::string key = PortUtil::DropKey(of.second, *rank);
                // Only the presence of the cell is tested, so "null" passes. The key enters `told`
                // only after it is found missing, because && stops at the first false part.
                if (!row->contains(key) && told.insert(key).second)
                    r.Err("proloot", section, key,
                          "missing: fleet \"" + id + "\" of \"" + of.first + "\" sails the section (\"null\" for no loot)");
            }
        }
    });
}

const RegisterReferenceCheck kBattleHudChecks([](CheckContext& c) {
    RefChecks r(c);
    // A folder of tables alone (a test's copy of them) carries no panels to check.
    if (eng::Files::IsDirectory(eng::Files::Join(eng::Resources::root(), "Prefabs/UI/Battle"))) CheckPanels(c);
    // Runs without the panel folder too, since it needs only tables and layout files and skips a
    // section whose file cannot be read.
    CheckLoot(r);
});

}  // namespace
}  // namespace rows
