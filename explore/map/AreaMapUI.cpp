/*
 * Fills a fixed grid of reusable cell objects with the sections of one world and lets the player
 * step to neighbouring worlds. Attach must run before Init, because it collects the named parts,
 * loads the two cell pictures and binds the buttons. Init then works out the cells, labels, counts
 * and arrow targets for the world it is given. An arrow click goes through ShowAdjacentWorld,
 * which resets the cells and calls Init again on the same panel. Moving to a different kind of map
 * closes this panel first and leaves the opening to MapMainUI.
 */
#include "explore/map/AreaMapUI.h"

#include <algorithm>
#include <cstdlib>

#include "data/player/UserData.h"
#include "data/rows/Cells.h"
#include "data/rows/world/MapConf.h"
#include "engine/res/Resources.h"
#include "engine/ui/Graphic.h"
#include "explore/map/MapMainUI.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/log/tLog.h"
#include "world/PortUtil.h"

REGISTER_COMPONENT(AreaMapUI);

namespace {

// A section counts as visited once it has an entry in mapDataDictionary, whatever the entry holds;
// without user data no section does.
bool Visited(const std::string& mapId) {
    return Grid::userData && Grid::userData->mapDataDictionary.find(mapId) != Grid::userData->mapDataDictionary.end();
}

bool AtWar(const std::string& mapId) {
    if (!Grid::userData) return false;
    const auto& war = Grid::userData->rank.areaOfBattle;
    return std::find(war.begin(), war.end(), mapId) != war.end();
}

// A null object, or one without an Image, is passed over.
void SetSprite(eng::GameObject* g, const std::shared_ptr<eng::Sprite>& s) {
    if (auto* img = g ? g->GetComponent<eng::Image>() : nullptr) img->SetSprite(s);
}

// Builds the child names used in the panel, x before y: Cell(-4, 3) gives "-4_3". MapPanelParts
// lists the same spellings, so the two must change together.
std::string Cell(int i, int j) { return std::to_string(i) + "_" + std::to_string(j); }

}  // namespace

// Searches the bag that Attach fills. The callers test for null, so an absent part drops its own
// feature and the rest of the map is still drawn.
eng::GameObject* AreaMapUI::Part(const std::string& name) const {
    return DialogParts::Find(CannonroomUIDecendantsBag, PanelPath, name);
}

void AreaMapUI::Attach() {
    CannonroomUIDecendantsBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(gameObject(), nullptr, true);
    blue = eng::Resources::LoadSprite("Sprites/map/5");
    red = eng::Resources::LoadSprite("Sprites/map/31");
    auto button = [this](const char* name) -> eng::Button* {
        eng::GameObject* g = Part(name);
        return g ? g->GetComponent<eng::Button>() : nullptr;
    };
    worldBtn = button("worldBtn");
    earthBtn = button("earthBtn");
    // The handlers keep a reference and resolve it at the click, so a click that finds no
    // component does nothing.
    eng::Ref<AreaMapUI> self(this);
    auto bind = [&](eng::Button* b, std::function<void(AreaMapUI&)> f) {
        if (b) b->onClick.Add([self, f] {
                if (AreaMapUI* a = self.get()) f(*a);
            });
    };
    // The target id is read when the arrow is clicked, not when it is bound, so Init can change
    // the neighbours without binding again.
    bind(button("ButtonRight"), [](AreaMapUI& a) { a.ShowAdjacentWorld(a.nextIdRight); });
    bind(button("ButtonLeft"), [](AreaMapUI& a) { a.ShowAdjacentWorld(a.nextIdLeft); });
    bind(button("ButtonUp"), [](AreaMapUI& a) { a.ShowAdjacentWorld(a.nextIdUp); });
    bind(button("ButtonDown"), [](AreaMapUI& a) { a.ShowAdjacentWorld(a.nextIdDown); });
    bind(worldBtn.get(), [](AreaMapUI& a) { a.ShowWorldPanel(); });
    bind(earthBtn.get(), [](AreaMapUI& a) { a.ShowThumbMap(); });
}

// An unknown world becomes an empty string, which equals no real world id, so Init then hides the
// "self" marker.
std::string AreaMapUI::GetWorldID() { return MapMainUI::WorldOfSection(MapMainUI::CurrentMapId()).value_or(""); }

int AreaMapUI::FoundMainPorts(const std::string& worldId) {
    if (!Grid::userData) return 0;
    const auto& n = Grid::userData->mainPortNum;
    // Both ends are included: world "2" sums entries 14 to 16, any other id entries 0 to 13. The
    // size test in the loop covers a shorter list.
    const size_t from = worldId == "2" ? 14 : 0, to = worldId == "2" ? 16 : 13;
    int sum = 0;
    for (size_t i = from; i <= to && i < n.size(); ++i) sum += n[i];
    return sum;
}

std::string AreaMapUI::MainPortTotal(const std::string& worldId) {
    if (worldId == "1") return std::to_string(static_cast<int>(areaMainPort::world_1));
    if (worldId == "2") return std::to_string(static_cast<int>(areaMainPort::world_2));
    tLog::Log("AreaMapUI: world \"" + worldId + "\" has no count of main ports", "map", 1);
    return "?";
}

void AreaMapUI::Init(const std::string& worldId) {
    const std::string current = MapMainUI::CurrentMapId();
    const std::string currentWorld = GetWorldID();
    if (eng::GameObject* g = Part("mapMask")) g->SetActive(worldId == "2");
    eng::GameObject* self = Part("self");
    // The marker shows only on the world the player is in; its place is set below, when the loop
    // reaches the current section.
    if (self) self->SetActive(worldId == currentWorld);
    // The nine area labels and the arrows start hidden, and only those this world has are switched
    // on again further down.
    for (int i = -1; i <= 1; ++i)
        for (int j = -1; j <= 1; ++j)
            if (eng::GameObject* g = Part("Image " + Cell(i, j))) g->SetActive(false);
    for (const char* a : {"ButtonRight", "ButtonLeft", "ButtonUp", "ButtonDown"})
        if (eng::GameObject* g = Part(a)) g->SetActive(false);
    // The cells are reused from world to world: no cell keeps another world's click.
    eng::GameObject* panel = Part("Panel");
    for (int i = -4; i <= 4; ++i)
        for (int j = -4; j <= 4; ++j)
            if (eng::GameObject* c = panel ? panel->FindChild(Cell(i, j)) : nullptr)
                if (auto* b = c->GetComponent<eng::Button>()) b->onClick.Clear();

    std::optional<std::pair<int, int>> at = MapMainUI::WorldPosition(worldId);
    int total = 0, explored = 0;
    JsonDataManager::Table maps = JsonDataManager::getData(MapConf::kTable);
    // Without a position, a table or the panel the loop is skipped, and the explored count reads
    // "0/0".
    if (at && maps && maps->is_object() && panel) {
        for (auto& [id, row] : maps->items()) {
            std::optional<MapConf> conf = MapConf::ById(id);
            if (!conf || conf->part.size() != 2) continue;
            std::optional<int32_t> x = rows::ReadInt(conf->part[0]), y = rows::ReadInt(conf->part[1]);
            if (!x || !y) continue;
            // World centres lie 9 sections apart, so this gives the offset from the centre. For a
            // world at (1, 0), section (7, 2) has dx = 7 - 9 = -2 and dy = 2, cell "-2_2"; section
            // (14, 0) has dx = 5 and belongs to the next world.
            const int dx = *x - 9 * at->first, dy = *y - 9 * at->second;
            if (std::abs(dx) > 4 || std::abs(dy) > 4) continue;
            eng::GameObject* cell = panel->FindChild(Cell(dx, dy));
            if (!cell) continue;
            // Counted only after the cell is found, so the total covers sections that have a place
            // on the grid.
            ++total;
            if (id == current && self) self->transform()->SetLocalPosition(cell->transform()->localPosition());
            // War shows a section even if it was never visited, but only a visit makes it
            // clickable. A peaceful cell is hidden here and shown again below if visited.
            if (AtWar(id)) {
                SetSprite(cell, red);
                cell->SetActive(true);
            } else {
                cell->SetActive(false);
            }
            if (Visited(id)) {
                cell->SetActive(true);
                ++explored;
                auto* b = cell->GetComponent<eng::Button>();
                // A cell gets its button the first time it is needed; later runs of Init find it
                // again and only add a click to the list cleared above.
                if (!b) {
                    b = cell->AddComponent<eng::Button>();
                    b->transition = eng::Selectable::Transition::ColorTint;
                }
                eng::Ref<AreaMapUI> me(this);
                // The handler needs its own copy of the id, since it runs long after this loop has
                // ended.
                const std::string section = id;
                b->onClick.Add([me, section] {
                    if (AreaMapUI* a = me.get()) a->ShowMiniMap(section);
                });
            }
            // Offsets of -3, 0 and 3 on both axes are the centres of the nine 3 x 3 areas.
            // Dividing by 3 gives the label name: dx = -3, dy = 3 fills "Text -1_1" with the area
            // name of that section.
            if (dx % 3 == 0 && dy % 3 == 0) {
                const std::string label = Cell(dx / 3, dy / 3);
                if (eng::GameObject* g = Part("Image " + label)) g->SetActive(true);
                std::optional<std::string> name = PortUtil::GetAreaName(id);
                DialogParts::SetText(CannonroomUIDecendantsBag, PanelPath, "Text " + label, name.value_or(""));
            }
        }
    }
    const DecendantsBag& bag = CannonroomUIDecendantsBag;
    DialogParts::SetText(bag, PanelPath, "exploredTxt", std::to_string(explored) + "/" + std::to_string(total));
    // This is the type name of the player's own section, even while another world is shown.
    std::optional<MapConf> here = MapConf::ById(current);
    DialogParts::SetText(bag, PanelPath, "locTxt", here ? LanguageUtil::get(here->randomtypename) : "");
    mainPort = FoundMainPorts(worldId);
    DialogParts::SetText(bag, PanelPath, "islandsTxt", std::to_string(mainPort) + "/" + MainPortTotal(worldId));

    // Emptied before the early return below, so no target of the previous world survives when
    // positions or the table are missing.
    nextIdRight.clear();
    nextIdLeft.clear();
    nextIdUp.clear();
    nextIdDown.clear();
    JsonDataManager::Table worlds = JsonDataManager::getData("world");
    if (!at || !worlds || !worlds->is_object()) return;
    for (auto& [id, row] : worlds->items()) {
        if (id == worldId) continue;
        std::optional<std::pair<int, int>> p = MapMainUI::WorldPosition(id);
        if (!p) continue;
        // (a, b) is the shown world and (x, y) the candidate. A neighbour is exactly one step away
        // on one axis: from (0, 0), world (1, 0) is right and (0, 1) is up, while (1, 1) gets no
        // arrow.
        const auto [a, b] = *at;
        const auto [x, y] = *p;
        std::string* next = nullptr;
        const char* arrow = nullptr;
        if (x - a == 1 && y == b) next = &nextIdRight, arrow = "ButtonRight";
        else if (a - x == 1 && y == b) next = &nextIdLeft, arrow = "ButtonLeft";
        else if (x == a && y - b == 1) next = &nextIdUp, arrow = "ButtonUp";
        else if (x == a && b - y == 1) next = &nextIdDown, arrow = "ButtonDown";
        if (!next) continue;
        *next = id;
        if (eng::GameObject* g = Part(arrow)) g->SetActive(true);
    }
}

void AreaMapUI::ShowAdjacentWorld(const std::string& id) {
    if (id.empty()) {
        tLog::Log("id is null", "map", 1);
        return;
    }
    // Init paints war cells red but never paints one blue, so without this reset a red cell would
    // stay red in the next world.
    if (eng::GameObject* panel = Part("Panel"))
        for (int i = -4; i <= 4; ++i)
            for (int j = -4; j <= 4; ++j)
                if (eng::GameObject* c = panel->FindChild(Cell(i, j))) {
                    SetSprite(c, blue);
                    c->SetActive(false);
                }
    Init(id);
}

// The close comes first because it gives back this panel's pause level and clears MapMainUI's
// references before the next panel sets its own.
void AreaMapUI::ShowWorldPanel() {
    DestoryPanel();
    MapMainUI::ShowWorldPanel();
}

void AreaMapUI::ShowThumbMap() {
    DestoryPanel();
    MapMainUI::ShowThumbMap();
}

void AreaMapUI::ShowMiniMap(const std::string& mapId) {
    DestoryPanel();
    MapMainUI::ShowThumbMap(mapId);
}

void AreaMapUI::DestoryPanel() { MapMainUI::DestoryPanel(); }
