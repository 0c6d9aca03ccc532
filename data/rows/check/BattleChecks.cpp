// check-data for the sea battle: every ship picture the battle builds, the object pool's templates,
// the side words the projectiles read from names, the start speed, the strength factors, and the
// skills: the gauge's cap, the 21 skill rows, the test set's skills, the monsters' fire points and
// the barrage's missile.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "data/rows/check/RefChecks.h"
#include "engine/core/Files.h"
#include "engine/res/Resources.h"
#include "shell/log/tLog.h"

namespace rows {
namespace {

// The keys the battle asks its pool for.
const char* const kPoolKeys[] = {"Blast_1", "Blast_3", "Blast_4", "Blast_5", "IceGethit", "OctopusVFX_1",
                                 "OctopusVFX_2", "SnakeCloudVFX_1", "Shell", "BigShell", "laser", "missile",
                                 "fight", "tornado", "ice", "FireBall", "Spray", "WaterProjectile",
                                 "Balllightning1", "Chicken", "LittleChicken"};
// Each must be a direct child of the ship prefab's root; a deeper one of the same name does not
// count.
const char* const kShipChildren[] = {"Canvas", "ShipSprite", "Fire"};
constexpr const char* kScenePrefab = "Prefabs/battle/BattleScene";

// Projectiles tell the sides apart by "us" and "enemy" in object names, in any case.
bool HasSideWord(const std::string& name) {
    // Works on a copy, and each char goes through unsigned char because tolower is undefined for
    // negative values, which bytes of non-ASCII text can be.
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    // A plain substring test, so the words also count inside longer ones: "Octopus" matches
    // through its last two letters.
    return lower.find("us") != std::string::npos || lower.find("enemy") != std::string::npos;
}

// Hands back a copy of the root, so the result does not depend on the loaded prefab staying alive.
// A root that is not an object gives none as well, and callers report it as missing.
std::optional<nlohmann::json> PrefabRoot(const std::string& path) {
    auto prefab = eng::Resources::LoadPrefab(path);
    if (!prefab || !prefab->root.is_object()) return std::nullopt;
    return prefab->root;
}

// Looks one level down only; AllNames is the one that goes through the whole tree. Children
// without a text name are skipped.
std::set<std::string> ChildNames(const nlohmann::json& node) {
    std::set<std::string> names;
    if (auto it = node.find("children"); it != node.end() && it->is_array())
        for (const auto& child : *it)
            if (child.is_object() && child.contains("name") && child["name"].is_string())
                names.insert(child["name"].get<std::string>());
    return names;
}

void CheckShipPictures(RefChecks& r, bool prefabs) {
    // One lambda serves both tables, with the table name passed in so that errors point at the
    // right one.
    auto logo = [&](const std::string& table, const std::string& key, const Json& row) {
        auto logoid = RefChecks::Cell(row, "logoid");
        if (!logoid) return;
        // Needs only the table's text, so it runs before the prefab test and also covers a folder
        // of tables alone.
        if (HasSideWord(*logoid))
            r.Err(table, key, "logoid",
                  "\"" + CutCell(*logoid) + "\" holds \"us\" or \"enemy\", which the battle reads as a side");
        if (!prefabs) return;
        // Both sides need a picture: logoid "2154" asks for "Prefabs/battle/2154_1b" and
        // "Prefabs/battle/2154_2b", and each missing one gets its own error.
        for (const char* side : {"_1b", "_2b"}) {
            const std::string path = "Prefabs/battle/" + *logoid + side;
            std::optional<nlohmann::json> root = PrefabRoot(path);
            if (!root) {
                r.Err(table, key, "logoid", "no battle ship prefab \"" + path + "\"");
                continue;
            }
            const std::set<std::string> children = ChildNames(*root);
            for (const char* child : kShipChildren)
                if (!children.count(child))
                    r.Err(table, key, "logoid", "battle ship prefab \"" + path + "\" has no child \"" + child + "\"");
        }
    };
    r.Each("ship", [&](const std::string& key, const Json& row) { logo("ship", key, row); });
    r.Each("npcboat", [&](const std::string& key, const Json& row) { logo("npcboat", key, row); });
}

// Collects the template paths from the scene's pools, loads each to learn its key, then looks for
// every key of kPoolKeys among them. Templates with other keys are not reported.
void CheckPool(CheckContext& c) {
    std::optional<nlohmann::json> scene = PrefabRoot(kScenePrefab);
    if (!scene) {
        c.Error(std::string(kScenePrefab) + ": missing; the battle has no scene");
        return;
    }
    // The pool's template list, wherever the pool sits in the scene.
    std::vector<std::string> templates;
    // Kept apart from the list itself, so a pool with an empty list is not taken for a missing
    // pool; its keys are reported one by one instead.
    bool found = false;
    // A depth-first walk with its own stack. The pointers lead into `scene`, which must stay alive
    // and unchanged until the loop ends.
    std::vector<const nlohmann::json*> todo = {&*scene};
    while (!todo.empty()) {
        const nlohmann::json* node = todo.back();
        todo.pop_back();
        if (auto comps = node->find("components"); comps != node->end() && comps->is_array())
            for (const auto& comp : *comps)
                if (comp.value("type", "") == "ObjectPool" && comp.contains("objectPrefabs") &&
                    comp["objectPrefabs"].is_array()) {
                    found = true;
                    for (const auto& p : comp["objectPrefabs"])
                        if (p.is_string()) templates.push_back(p.get<std::string>());
                }
        if (auto kids = node->find("children"); kids != node->end() && kids->is_array())
            for (const auto& kid : *kids) todo.push_back(&kid);
    }
    if (!found) {
        c.Error(std::string(kScenePrefab) + ": no object pool with \"objectPrefabs\"");
        return;
    }
    std::set<std::string> keys;
    for (const std::string& t : templates) {
        const std::string path = "Prefabs/" + t;
        std::optional<nlohmann::json> root = PrefabRoot(path);
        if (!root) {
            c.Error(std::string(kScenePrefab) + ": pool template \"" + path + "\" is missing");
            continue;
        }
        // Pool keys are shots and effects, never hit by a ray, so "OctopusVFX" may keep its name.
        keys.insert(root->value("name", t.substr(t.find_last_of('/') + 1)));
    }
    for (const char* key : kPoolKeys)
        if (!keys.count(key)) c.Error(std::string(kScenePrefab) + ": the pool has no template for \"" + key + "\"");
}

void CheckStartSpeed(CheckContext& c) {
    const Json* cfg = c.Table("gameCfg");
    if (!cfg) return;
    auto it = cfg->find("startSpeedInBattle");
    if (it == cfg->end()) {
        c.Error("table \"gameCfg\" key \"startSpeedInBattle\": missing; the battle's ships would not move");
        return;
    }
    // The value must be a string holding an integer; a bare JSON number is reported too. The type
    // test comes first because get would throw on another type.
    if (!it->is_string() || !ReadInt(it->get<std::string>()))
        c.Error("table \"gameCfg\" key \"startSpeedInBattle\": " +
                (it->is_string() ? "\"" + CutCell(it->get<std::string>()) + "\"" : std::string("the value")) +
                " is no integer");
}

// Checks the range of number cells in the named columns. The tests form one chain, so a cell gets
// at most one error, and the narrower cases must stand before the general ones.
void CheckFactors(RefChecks& r, const std::string& table, std::initializer_list<const char*> columns) {
    r.Each(table, [&](const std::string& key, const Json& row) {
        for (const char* column : columns) {
            auto text = RefChecks::Cell(row, column);
            // A missing or empty cell is no error here.
            if (!text || text->empty()) continue;
            char* end = nullptr;
            const double v = std::strtod(text->c_str(), &end);
            if (*end) continue;  // not a number: the reader reports it
            const std::string col = column;
            // Comes first because strtod also accepts "inf" and "nan" and turns an overflow such
            // as "1e999" into infinity.
            if (!std::isfinite(v)) {
                r.Err(table, key, col, "\"" + CutCell(*text) + "\" is not a finite number");
            } else if (col == "amr" && table == "npcboat" && v <= -700) {
                r.Err(table, key, col, "a guard of " + CutCell(*text) + " is -700 or less; the battle divides by guard + 700");
            } else if (v < 0) {
                r.Err(table, key, col, "\"" + CutCell(*text) + "\" is a negative factor");
            } else if (col == "sn" && v == 0) {
                r.Err(table, key, col, "no crew: the ship would sink as the battle starts");
            }
        }
    });
}

void CheckBattleGcd(CheckContext& c) {
    const Json* cfg = c.Table("gameConfig");
    if (!cfg) return;
    auto it = cfg->find("battleGCD");
    if (it == cfg->end()) {
        c.Error("table \"gameConfig\" key \"battleGCD\": missing; the battle would have no skills");
        return;
    }
    std::optional<float> v = it->is_string() ? ReadFloat(it->get<std::string>()) : std::nullopt;
    // The empty case is tested before the value is read. "0", "-1" and "inf" all fail, as does a
    // value that is not a string.
    if (!v || !std::isfinite(*v) || *v <= 0)
        c.Error("table \"gameConfig\" key \"battleGCD\": " +
                (it->is_string() ? "\"" + CutCell(it->get<std::string>()) + "\"" : std::string("the value")) +
                " is no positive number; the battle would have no skills");
}

void CheckSkills(CheckContext& c) {
    const Json* skills = c.Table("skill");
    if (!skills) return;
    // Both ends are included, which makes 21 rows. A missing row is an error, while a surplus row
    // in the next loop only earns a warning.
    for (int id = 3801; id <= 3821; ++id)
        if (!skills->contains(std::to_string(id)))
            c.Error("table \"skill\": no row \"" + std::to_string(id) + "\"; the battle's skill " + std::to_string(id) +
                    " is missing");
    for (const auto& [key, row] : skills->items()) {
        std::optional<int32_t> n = ReadInt(key);
        // A key that is not a number is warned about as well, not just one outside the range such
        // as "3822".
        if (!n || *n < 3801 || *n > 3821)
            tLog::Log("check-data: warning: table \"skill\" row \"" + CutCell(key) +
                          "\" is no battle skill (3801 to 3821); a ship with it casts nothing",
                      "", 1);
    }
    // The test battle's fleet carries these skills (BattleSceneInitData::InitTestData).
    for (const char* id : {"3807", "3815", "3809", "3802", "3804"})
        if (!skills->contains(id))
            c.Error(std::string("table \"skill\": no row \"") + id + "\", which the test battle's fleet uses");
    const Json* equip = c.Table("equip");
    if (!equip) return;
    auto it = equip->find("equip_1005");
    if (it == equip->end()) {
        c.Error("table \"equip\": no row \"equip_1005\"; the missile barrage has no launcher");
        return;
    }
    // Stays empty when the column is missing or is no array, and then all three stats below are
    // reported.
    std::set<std::string> stats;
    if (auto st = it->find("e_status"); st != it->end() && st->is_array())
        for (const auto& e : *st)
            if (e.is_string()) stats.insert(e.get<std::string>().substr(0, e.get<std::string>().find(',')));
    for (const char* key : {"c_sp", "c_rog", "c_atk"})
        if (!stats.count(key))
            c.Error(std::string("table \"equip\" row \"equip_1005\" column \"e_status\": no \"") + key +
                    "\"; the barrage's missiles need it");
}

// Every descendant name of a prefab node.
void AllNames(const nlohmann::json& node, std::set<std::string>& out) {
    if (auto it = node.find("children"); it != node.end() && it->is_array())
        for (const auto& child : *it) {
            // A child without a name adds nothing but is still searched, so named nodes below it
            // are found.
            if (child.is_object() && child.contains("name") && child["name"].is_string())
                out.insert(child["name"].get<std::string>());
            if (child.is_object()) AllNames(child, out);
        }
}

// Fire points may sit at any depth, hence AllNames. Names are compared exactly, and the numbering
// differs by monster: "FirePoint_1" for 2154 and 2155, "FirePoint1" for 2157.
void CheckMonsterChildren(CheckContext& c) {
    struct Monster {
        const char* id;
        std::vector<std::string> children;
    };
    const std::vector<Monster> monsters = {
        {"2154", {"FirePoint", "FirePoint_0", "FirePoint_1", "FirePoint_2", "FirePoint_3", "FirePoint_4"}},
        {"2155", {"FirePoint", "FirePoint_1", "FirePoint_2"}},
        {"2156", {"Whale", "FirePoint"}},
        {"2157", {"Goldfin", "FirePoint", "FirePoint0", "FirePoint1", "FirePoint2", "FirePoint3", "FirePoint4",
                  "FirePoint5", "FirePoint6", "FirePoint7"}},
    };
    for (const Monster& m : monsters)
        for (const char* side : {"_1b", "_2b"}) {
            const std::string path = std::string("Prefabs/battle/") + m.id + side;
            std::optional<nlohmann::json> root = PrefabRoot(path);
            if (!root) continue;  // a monster no table fields
            std::set<std::string> names;
            AllNames(*root, names);
            for (const std::string& child : m.children)
                if (!names.count(child))
                    c.Error(path + ": no child \"" + child + "\"; the monster's shots would start at its middle");
        }
}

// Constructed during static initialisation; the checks run only when the lambda is called with a
// context.
const RegisterReferenceCheck kBattleChecks([](CheckContext& c) {
    RefChecks r(c);
    // A folder of tables alone (a test's copy of them) carries no prefabs to check.
    const bool prefabs = eng::Files::IsDirectory(eng::Files::Join(eng::Resources::root(), "Prefabs/battle"));
    CheckShipPictures(r, prefabs);
    if (prefabs) CheckPool(c);
    if (prefabs) CheckMonsterChildren(c);
    // From here on the checks read tables alone, so they need no prefab folder.
    CheckStartSpeed(c);
    CheckBattleGcd(c);
    CheckSkills(c);
    CheckFactors(r, "npcboat",
                 {"fp", "fgt", "end", "sn", "amr", "fprange", "fdatk", "fddef", "dmper", "cdatk", "cddef", "fpsp"});
    CheckFactors(r, "npcbattle",
                 {"fp", "fgt", "end", "sn", "amr", "fprange", "fpsp", "kper", "fdatk", "fddef", "dmper", "cdatk",
                  "cddef", "farequipatk", "nearequipatk", "farequipdef", "nearequipdef"});
    CheckFactors(r, "npctype", {"fp", "fgt", "end", "sn", "amr", "fprange", "fpsp"});
});

}  // namespace
}  // namespace rows
