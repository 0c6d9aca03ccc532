/*
 * Fills the world panel once, on Start, from saved progress. The saved section ids that have a row
 * in table "map" form one visited list, which decides whether a world button reacts and also gives
 * the explored count. Start builds the bag of panel nodes first, because the later lookups go
 * through it. WorldMainPortCount stands apart: it adds to its own two counters, while the islands
 * text is summed from the saved mainPortNum.
 */
#include "explore/map/WorldMapUI.h"

#include <array>

#include "data/player/UserData.h"
#include "data/rows/world/MapConf.h"
#include "data/rows/world/PortConf.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "explore/map/AreaMapUI.h"
#include "explore/map/MapMainUI.h"
#include "explore/map/ThumbMapUI.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "world/Map.h"
#include "world/PortUtil.h"

REGISTER_COMPONENT(WorldMapUI);

namespace {

// The sections met that are rows of table "map".
std::vector<std::string> VisitedSections() {
    std::vector<std::string> out;
    JsonDataManager::Table maps = JsonDataManager::getData(MapConf::kTable);
    if (!Grid::userData || !maps || !maps->is_object()) return out;
    // An id without a row is dropped, so both halves of the explored text count rows of the same
    // table.
    for (auto& [id, saved] : Grid::userData->mapDataDictionary)
        if (maps->contains(id)) out.push_back(id);
    return out;
}

}  // namespace

bool WorldMapUI::playerIntoWorld(int worldId) {
    const std::string world = std::to_string(worldId);
    for (const std::string& id : VisitedSections())
        if (MapMainUI::WorldOfSection(id) == world) return true;
    return false;
}

// The counters add up over calls and are not reset here; counting one section twice would count
// its palaces twice.
void WorldMapUI::WorldMainPortCount(const nlohmann::ordered_json& layout, const std::string& mapId, int worldId) {
    if (MapMainUI::WorldOfSection(mapId) != std::to_string(worldId)) return;
    std::optional<std::vector<MapPort>> ports = Map::GetPorts(layout);
    if (!ports) return;
    for (const MapPort& p : *ports) {
        if (p.portTypeId == "0") continue;
        std::optional<PortConf> conf = PortConf::ById(p.portTypeId);
        if (!conf || conf->palace != "1") continue;
        ++sumMainPort;
        if (ThumbMapUI::isFindPort(p.portTypeId, mapId)) ++mainPort;
    }
}

void WorldMapUI::Start() {
    CannonroomUIDecendantsBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(gameObject(), nullptr, true);
    const DecendantsBag& bag = CannonroomUIDecendantsBag;
    const std::string here = MapMainUI::CurrentMapId();
    const std::string hereWorld = AreaMapUI::GetWorldID();
    for (int i = 1; i <= 2; ++i) {
        const std::string n = std::to_string(i);
        eng::GameObject* map = DialogParts::Find(bag, PanelPath, "map" + n);
        // A world not yet entered gets an opaque white name; an entered one keeps the colour it
        // was built with.
        if (!playerIntoWorld(i))
            if (eng::Text* t = DialogParts::FindText(bag, PanelPath, "mapName_" + n)) t->SetColor({1, 1, 1, 1});
        if (!map) continue;
        if (eng::GameObject* self = map->FindDeep("self")) self->SetActive(hereWorld == n);
        if (auto* b = map->GetComponent<eng::Button>()) {
            const std::string name = map->name;
            // The world number is the fourth character of the object's name: "map2" gives '2' -
            // '0' = 2, and a name of three characters or fewer gives 0. The visit check runs at
            // the click, and failing it leaves the panel open.
            b->onClick.Add([name] {
                const int world = name.size() > 3 ? name[3] - '0' : 0;
                if (!playerIntoWorld(world)) return;
                MapMainUI::DestoryPanel();
                MapMainUI::ShowAreaMap(world);
            });
        }
    }
    DialogParts::SetText(bag, PanelPath, "locTxt", PortUtil::GetAreaName(here).value_or(""));
    int found = 0;
    if (Grid::userData)
        for (int32_t k : Grid::userData->mainPortNum) found += k;
    DialogParts::SetText(bag, PanelPath, "islandsTxt",
                         std::to_string(found) + "/" +
                             std::to_string(static_cast<int>(areaMainPort::world_1) + static_cast<int>(areaMainPort::world_2)));
    exporeNum = static_cast<int>(VisitedSections().size());
    JsonDataManager::Table maps = JsonDataManager::getData(MapConf::kTable);
    // Without the table both counts are 0 and the text reads "0/0".
    const size_t all = maps && maps->is_object() ? maps->size() : 0;
    DialogParts::SetText(bag, PanelPath, "exploredTxt", std::to_string(exporeNum) + "/" + std::to_string(all));
}

void WorldMapUI::DestoryPanel() { MapMainUI::DestoryPanel(); }
