// check-data for the ship interior: every ship model has its cut-away with a button per cabin, and
// every cut-away rests its "content" at one place, away from the slide's side markers (one resting
// position serves all models). Every sailor's animation has its part row and a figure per room kind.
#include <optional>
#include <string>
#include <utility>

#include "data/rows/Cells.h"
#include "data/rows/check/DataCheck.h"
#include "data/rows/check/RefChecks.h"
#include "engine/core/Files.h"
#include "engine/scene/Application.h"

namespace rows {
namespace {

std::optional<Json> ReadPrefab(const std::string& path) {
    std::string text;
    if (!eng::Files::ReadFile(eng::Files::Join(eng::Application::dataPath(), path), text)) return std::nullopt;
    Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded()) return std::nullopt;
    return j;
}

const Json* FindNode(const Json& node, const std::string& name) {
    if (node.is_object() && node.value("name", "") == name) return &node;
    if (auto it = node.find("children"); it != node.end() && it->is_array())
        for (const Json& c : *it)
            if (const Json* f = FindNode(c, name)) return f;
    return nullptr;
}

// Anchor and position of a node's rect, as one text.
std::string Place(const Json& node) {
    auto it = node.find("rect");
    if (it == node.end()) return "";
    return it->value("anchor", Json()).dump() + it->value("pos", Json()).dump();
}

void CheckShipBody(RefChecks& r) {
    std::optional<std::pair<std::string, std::string>> rest;  // model, place
    r.Each("ship", [&](const std::string& key, const Json& row) {
        const std::string path = "Prefabs/UI/ShipBody/Ships/Shipbody_" + key + ".json";
        std::optional<Json> prefab = ReadPrefab(path);
        if (!prefab) {
            r.Err("ship", key, "id", "no ship-interior drawing \"" + path + "\"");
            return;
        }
        const Json* content = FindNode(*prefab, "content");
        if (!content) {
            r.Err("ship", key, "id", "drawing \"" + path + "\" has no part \"content\"");
            return;
        }
        const std::string place = Place(*content);
        if (!rest) rest = {key, place};
        else if (rest->second != place)
            r.Err("ship", key, "id", "drawing \"" + path + "\" rests its \"content\" elsewhere than ship " + rest->first + "'s");
        auto cabins = RefChecks::Cell(row, "cabintype");
        if (!cabins) return;
        const size_t n = SplitComma(*cabins).size();
        for (size_t i = 1; i <= n; ++i)
            if (!FindNode(*content, "room_" + std::to_string(i)))
                r.Err("ship", key, "cabintype", "drawing \"" + path + "\" has no room button \"room_" + std::to_string(i) + "\"");
    });
    if (!rest) return;
    const std::string header = "Prefabs/UI/ShipBody/ShipMainUI.json";
    std::optional<Json> main = ReadPrefab(header);
    if (!main) {
        r.Err("ship", rest->first, "id", "no ship-interior header \"" + header + "\"");
        return;
    }
    for (const char* marker : {"contentRight", "contentLeft"}) {
        const Json* m = FindNode(*main, marker);
        if (!m) r.Err("ship", rest->first, "id", "header \"" + header + "\" has no part \"" + marker + "\"");
        else if (Place(*m) == rest->second)
            r.Err("ship", rest->first, "id", std::string("header marker \"") + marker + "\" lies where the drawings rest");
    }
}

// The room keys a figure comes in: the room kinds with a hand, the engine room's two families.
const char* const kFigureKeys[] = {"2601", "2602", "2603", "2604", "2604_1", "2604_2", "2605", "2606", "2607", "2608"};

void CheckFigures(RefChecks& r) {
    r.Each("sailor", [&](const std::string& key, const Json& row) {
        auto anime = RefChecks::Cell(row, "anime");
        if (!anime || anime->empty()) return;
        const std::string body = anime->substr(0, anime->find('_'));
        if (!r.Has(body, *anime))
            r.Err("sailor", key, "anime", "\"" + *anime + "\" is no row of part table \"" + body + "\"");
        for (const char* k : kFigureKeys) {
            const std::string dir = "Prefabs/UI/ShipBody/ShipAnim/" + body + "/" + k + "/";
            for (const std::string& file : {dir + "anim.json", dir + body + "_SkeletonData.json"})
                if (!eng::Files::Exists(eng::Files::Join(eng::Application::dataPath(), file)))
                    r.Err("sailor", key, "anime", "no figure \"" + file + "\" for \"" + *anime + "\"");
        }
    });
}

const RegisterReferenceCheck kShipBodyChecks([](CheckContext& c) {
    RefChecks r(c);
    CheckShipBody(r);
    CheckFigures(r);
});

}  // namespace
}  // namespace rows
