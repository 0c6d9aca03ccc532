/*
 * Turns the data of the section in Grid::map into scene objects and keeps them in step with the
 * fleet. CreateParent comes first: it makes the root and groups the views hang on, reads the
 * terrain row that picks the port pictures and loads the fleet prefabs. CreateView then makes the
 * cells the window reaches, and RemoveMist opens their fog through ClearMist, which saves the cell
 * and reports a port or village on it. The merchant and war fleets share one update template that
 * steps them and makes or drops their views. Tiles are numbered from 1, while the arrays count
 * from 0.
 */
#include "explore/map/MapView.h"

#include <cmath>

#include "data/player/UserData.h"
#include "data/rows/npc/MonsterConf.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/res/Resources.h"
#include "explore/DetailUI.h"
#include "explore/ship/ExplorePlayer.h"
#include "explore/WindUtil.h"
#include "explore/fleets/Merchant.h"
#include "explore/fleets/Monster.h"
#include "explore/fleets/Pirates.h"
#include "explore/fleets/Royalship.h"
#include "explore/fishing/Fish.h"
#include "explore/floating/Floating.h"
#include "explore/fleets/Treasurement.h"
#include "explore/fleets/Warship.h"
#include "explore/map/Port.h"
#include "shell/cache/PrefabDataManager.h"
#include "shell/core/Grid.h"
#include "shell/display/SpriteUtil.h"
#include "shell/log/tLog.h"
#include "shell/scene/LoadingSceneInitData.h"
#include "shell/util/MathUtil.h"
#include "world/MapSaveData.h"
#include "world/sections/MapLayout.h"

namespace {

constexpr int kSide = Map::kSide;

// Takes 0-based indices, with tiles 0.7 units wide: cell (2, 0) has its centre at (1.75, 0.35).
eng::Vec3 CellCentre(int i, int j) { return {0.7f * i + 0.35f, 0.7f * j + 0.35f, 0}; }

// Names the views of a cell and also builds the saved-state key of supply ports, so the format has
// to stay as the saved records have it: tile (3, 12) gives "3_12".
std::string TileText(int a, int b) { return std::to_string(a) + "_" + std::to_string(b); }

void SetOrder(eng::GameObject* go, int order) {
    if (auto* sr = go->GetComponent<eng::SpriteRenderer>()) sr->sortingOrder = order;
}

// A missing row, a missing column or a value that is no string gives the text "null", so callers
// compare with that and not with an empty string.
std::string Cell(const JsonDataManager::Table& row, const char* column) {
    if (!row || !row->is_object()) return "null";
    auto it = row->find(column);
    return it != row->end() && it->is_string() ? it->get<std::string>() : "null";
}

ExplorePlayer* ScenePlayer() {
    eng::GameObject* ship = Grid::player.get();
    return ship ? ship->GetComponent<ExplorePlayer>() : nullptr;
}

// Null tells the caller to draw the picture itself, as CreateView does for quality A. A value
// outside the listed ones falls past the switch to the second box.
const char* FloatingView(NpcQualityTypeName_TypeId q) {
    switch (q) {
        case NpcQualityTypeName_TypeId::D: return "floating/floating_food";
        case NpcQualityTypeName_TypeId::C: return "floating/floating_box_2";
        case NpcQualityTypeName_TypeId::B: return "floating/floating_box_1";
        case NpcQualityTypeName_TypeId::A: return nullptr;  // one of the two boxes, drawn
        case NpcQualityTypeName_TypeId::S: return "floating/floating_enemy";
        case NpcQualityTypeName_TypeId::SS: return "floating/floating_people";
    }
    return "floating/floating_box_2";
}

}  // namespace

// The fog slots are sized once for the whole section, so MistView and ClearMist can index them
// directly. The rows of the diamond widen towards the middle: dy 4 gives w 0 and one offset, dy 0
// gives w 4 and nine.
MapView::MapView() : mistViews_(static_cast<size_t>(kSide * kSide)) {
    for (int dy = 4; dy >= -4; --dy) {
        const int w = 4 - (dy < 0 ? -dy : dy);
        for (int dx = -w; dx <= w; ++dx) restMistClear.emplace_back(dx, dy);
    }
    // A rim holds the cells that a straight step adds to the diamond. After a step up, offset (4,
    // 0) is at distance 4 from the new centre but was at distance 5 from the old one, while the
    // cells nearer in were inside the old diamond already.
    upMistClear = {{0, 4}, {-1, 3}, {1, 3}, {-2, 2}, {2, 2}, {-3, 1}, {3, 1}, {-4, 0}, {4, 0}};
    downMistClear = {{0, -4}, {-1, -3}, {1, -3}, {-2, -2}, {2, -2}, {-3, -1}, {3, -1}, {-4, 0}, {4, 0}};
    leftMistClear = {{0, 4}, {0, -4}, {-1, 3}, {-1, -3}, {-2, 2}, {-2, -2}, {-3, 1}, {-3, -1}, {-4, 0}};
    rightMistClear = {{0, 4}, {0, -4}, {1, 3}, {1, -3}, {2, 2}, {2, -2}, {3, 1}, {3, -1}, {4, 0}};
}

// Returns null when the resource does not load or gives no instance, and callers have to check for
// it. The set of missing paths keeps a resource needed on many tiles from logging for each of
// them.
eng::GameObject* MapView::Make(const std::string& path, eng::GameObject* parent, eng::Vec3 at, const std::string& name,
                               int order) {
    auto prefab = PrefabDataManager::getPrefab(path);
    eng::GameObject* go = prefab ? prefab->Instantiate(parent ? parent->transform() : nullptr) : nullptr;
    if (!go) {
        if (missing_.insert(path).second)
            tLog::LogError("MapView: no sea-map resource \"Prefabs/" + path + "\"; its views are left out", "");
        return nullptr;
    }
    go->transform()->SetPosition(at);
    go->name = name;
    SetOrder(go, order);
    return go;
}

eng::GameObject* MapView::CreateChild(const std::string& name) {
    return eng::GameObject::Create(name, map.get());
}

void MapView::CreateBorders() {
    const int wall = eng::LayerMask::NameToLayer("Wall");
    if (wall < 0) {
        tLog::LogError("MapView: no layer \"Wall\"; the section has no border", "");
        return;
    }
    eng::GameObject* borders = CreateChild("borders");
    const float side = 0.7f * kSide;
    struct Strip {
        const char* name;
        float x, y, w, h;
    };
    // Strips are centred on the edges, so half of their 0.5 thickness lies inside the section.
    const Strip strips[] = {{"left", 0, side / 2, 0.5f, side},
                            {"right", side, side / 2, 0.5f, side},
                            {"down", side / 2, 0, side, 0.5f},
                            {"up", side / 2, side, side, 0.5f}};
    for (const Strip& s : strips) {
        eng::GameObject* g = eng::GameObject::Create(s.name, borders);
        g->layer = wall;
        g->transform()->SetPosition({s.x, s.y, 0});
        g->AddComponent<eng::BoxCollider2D>()->SetSize({s.w, s.h});
    }
}

// Numbers outside 1 to kSide give null. Slots run along y first: tile (2, 3) is slot kSide + 2.
eng::GameObject* MapView::MistView(int x, int y) const {
    if (x < 1 || x > kSide || y < 1 || y > kSide) return nullptr;
    return mistViews_[static_cast<size_t>((x - 1) * kSide + (y - 1))].get();
}

void MapView::CreateParent() {
    Map* m = Grid::map.get();
    if (!m) {
        tLog::LogError("MapView::CreateParent: no section is loaded", "");
        return;
    }
    map = eng::GameObject::Create("map");
    tileMap = CreateChild("tileMap");
    ports = CreateChild("ports");
    cities = CreateChild("cities");
    pirates = CreateChild("pirates");
    merchants = CreateChild("merchants");
    floatings = CreateChild("floatings");
    monsters = CreateChild("monsters");
    treasures = CreateChild("treasures");
    royals = CreateChild("royals");
    warFleets = CreateChild("warFleets");
    fishs = CreateChild("fishs");
    CreateBorders();

    terrain = m->terrain;
    // The row has to be read before InitPorts runs, because that builds its resource paths from
    // the two columns taken here.
    terrainJsonData = JsonDataManager::getDataById("terrain", terrain);
    supplyportresids = Cell(terrainJsonData, "supplyportresids");
    portresids = Cell(terrainJsonData, "portresids");

    // The ship interior is a visit, not a new day at sea: the wind stays.
    if (LoadingSceneInitData::preSceneName != "ShipBody") {
        WindUtil::computeWindd(m->mapNum);
        WindUtil::computeWindp(m->mapNum);
    }
    DetailUI::Refresh();

    mfleetJD = JsonDataManager::getData("mfleet");
    warFleetJD = JsonDataManager::getData("wfleet");
    merchantPrefab = PrefabDataManager::getPrefab("merchant");
    warFleetPrefab = PrefabDataManager::getPrefab("merchant");
    // Emptied so that the next update sizes the view lists to this section's fleets;
    // UpdatePathFleets resizes a list only while it is empty.
    merchantViews.clear();
    warshipViews.clear();

    InitPorts();
    CreatePirates();
    CreateTreasureShips();
    CreateRoyals();
    CreateFish();
}

void MapView::InitPorts() {
    for (const MapPort& p : Grid::map->ports) {
        // On a terrain without a picture for ordinary ports, those get the supply picture too.
        // Only the look changes: a port with an id of its own still becomes normal below, since
        // the supply type also asks for the id "0".
        const bool supply = p.PortGroupTypeName_TypeId == PortGroupTypeName_TypeId::supplyPort || portresids == "null";
        const std::string path = "explore/" + (supply ? supplyportresids : portresids);
        eng::GameObject* view = Make(path, ports.get(), {p.portPosX / 100.0f, p.portPosY / 100.0f, 0},
                                     "port" + p.portTypeId, 2);
        if (!view) continue;
        Port* port = view->GetComponent<Port>();
        if (!port) port = view->AddComponent<Port>();
        port->portTypeId = p.portTypeId;
        // A main port's view lands like an ordinary one.
        port->PortGroupTypeName_TypeId =
            supply && p.portTypeId == "0" ? PortGroupTypeName_TypeId::supplyPort : PortGroupTypeName_TypeId::normal;
    }
}

void MapView::CreatePirates() {
    for (auto& [key, entry] : Map::pirates) {
        if (!entry || entry->battle) continue;
        eng::GameObject* view =
            Make("pirate", pirates.get(), {entry->x / 100.0f, entry->y / 100.0f, 0}, "pirate" + key, 3);
        if (view) view->AddComponent<Pirates>()->init(entry);
    }
}

// Treasure ships borrow the pirate prefab and are told apart by component and layer. Without a
// layer "treasure" the view keeps the layer of the prefab.
void MapView::CreateTreasureShips() {
    const int layer = eng::LayerMask::NameToLayer("treasure");
    for (auto& [key, entry] : Map::treasures) {
        if (!entry || entry->disappear) continue;
        eng::GameObject* view =
            Make("pirate", treasures.get(), {entry->x / 100.0f, entry->y / 100.0f, 0}, "treasure" + key, 3);
        if (!view) continue;
        if (layer >= 0) view->layer = layer;
        view->AddComponent<Treasurement>()->Init(entry);
    }
}

// These entries hold x and y in scene units, so they are not divided by 100 as the pirates' are.
// The key given to the component is the tile, such as "12_40", and not the map key that goes into
// the view's name.
void MapView::CreateRoyals() {
    const int layer = eng::LayerMask::NameToLayer("poose");
    for (auto& [key, entry] : Map::royals) {
        if (!entry || entry->battle) continue;
        eng::GameObject* view = Make("pirate", royals.get(), {entry->x, entry->y, 0}, "royal" + key, 3);
        if (!view) continue;
        if (layer >= 0) view->layer = layer;
        auto* royal = view->AddComponent<Royalship>();
        royal->Init(entry);
        royal->key = TileText(entry->row, entry->col);
    }
}

// An empty type means the section has no fishing spot. Rank SS gets picture 3, S and A share
// picture 2, and the other ranks get picture 1.
void MapView::CreateFish() {
    const MapFish& f = Grid::map->mapFish;
    if (f.type.empty()) return;
    const char* path = f.fishingRank == FishingRank::SS                                    ? "floating/FishingPosition3"
                       : f.fishingRank == FishingRank::S || f.fishingRank == FishingRank::A ? "floating/FishingPosition2"
                                                                                            : "floating/FishingPosition1";
    eng::GameObject* view = Make(path, fishs.get(), {f.x, f.y, 0}, "fish" + TileText(f.row, f.col), 2);
    if (!view) return;
    Fish* fish = view->GetComponent<Fish>();
    if (!fish) fish = view->AddComponent<Fish>();
    fish->type = f.type;
    fish->fishingRank = f.fishingRank;
}

// The window is clamped to the section and, for a straight heading, narrowed to its leading line:
// at x 10 moving right, x0 and x1 both become 15. That relies on earlier calls having made the
// tiles behind the line. Rest and the diagonal headings go through the whole window, where cells
// already shown are skipped.
void MapView::CreateView(int16_t x, int16_t y, PlayerForward heading) {
    Map* m = Grid::map.get();
    if (!m || m->tiles.empty() || !map) return;
    int x0 = std::max(1, x - widthLeft), x1 = std::min(kSide, x + widthRight);
    int y0 = std::max(1, y - heightDown), y1 = std::min(kSide, y + heightUp);
    switch (heading) {
        case PlayerForward::right: x0 = x1; break;
        case PlayerForward::left: x1 = x0; break;
        case PlayerForward::up: y0 = y1; break;
        case PlayerForward::down: y1 = y0; break;
        default: break;
    }
    for (int i = x0 - 1; i <= x1 - 1; ++i)
        for (int j = y0 - 1; j <= y1 - 1; ++j) {
            MapTile& t = m->tiles[static_cast<size_t>(i)][static_cast<size_t>(j)];
            if (t.show) continue;
            const std::string at = TileText(i + 1, j + 1);
            const eng::Vec3 centre = CellCentre(i, j);
            eng::GameObject* tile = Make("explore/terrain/" + t.id, tileMap.get(), centre, "tile" + at, 1);
            // Without its piece the cell stays unshown, so no fleet can enter it.
            if (!tile) continue;
            if (!t.explore) {
                if (eng::GameObject* mist = Make("explore/mist", tileMap.get(), centre, "mist" + at, 10001)) {
                    // The tile waits switched off under its fog piece, where ClearMist looks it up
                    // by name, so the name format has to match there. Order 10001 puts the fog
                    // above the other views, which are made with orders 1 to 3.
                    tile->SetParent(mist, true);
                    mist->SetActive(true);
                    tile->SetActive(false);
                    mistViews_[static_cast<size_t>(i * kSide + j)] = mist;
                }
            }
            if (t.hasCity) {
                for (const MapCity& c : m->cities) {
                    if (c.row != i + 1 || c.col != j + 1) continue;
                    // The 1-based row goes in as a 0-based index, so a village with row 3 stands
                    // at 2.45, the centre of tile 4. JugeCity matches the same way and reports it
                    // when tile 4 clears.
                    eng::GameObject* view =
                        Make("explore/" + c.cityTypeId, cities.get(), CellCentre(c.row, c.col), "city" + c.villageId, 2);
                    if (view) {
                        Port* port = view->GetComponent<Port>();
                        if (!port) port = view->AddComponent<Port>();
                        port->portTypeId = c.villageId;
                        port->PortGroupTypeName_TypeId = PortGroupTypeName_TypeId::city;
                    }
                    break;
                }
            }
            if (t.hasFloating) {
                for (const MapFloating& f : m->floatings) {
                    if (f.row != i + 1 || f.col != j + 1 || f.pickup) continue;
                    const char* fixed = FloatingView(f.quality);
                    const std::string path =
                        fixed ? fixed : "floating/floating_box_" + std::to_string(MathUtil::GetIntRandom(1, 3, true));
                    eng::GameObject* view =
                        Make(path, floatings.get(), {f.x / 100.0f, f.y / 100.0f, 0}, "floating" + at, 2);
                    if (view) view->AddComponent<Floating>()->mapFloating = f;
                }
            }
            if (t.hasMonsters) {
                for (const MapMonster& mo : m->monsters) {
                    if (mo.row != i + 1 || mo.col != j + 1 || mo.battle) continue;
                    auto conf = MonsterConf::ById(mo.id);
                    // The prefix keeps monster ids apart from resource paths in the shared set, so
                    // an unknown id logs once.
                    if (!conf) {
                        if (missing_.insert("monster row " + mo.id).second)
                            tLog::LogError("MapView: monster \"" + mo.id + "\" is no row of table \"monster\"; no view", "");
                        continue;
                    }
                    const char* path = conf->maplogoid == "2150"   ? "monster/MonsterOctopus"
                                       : conf->maplogoid == "2152" ? "monster/MonsterSnake"
                                                                   : nullptr;
                    if (!path) continue;
                    eng::GameObject* view =
                        Make(path, monsters.get(), {mo.x / 100.0f, mo.y / 100.0f, 0}, "monster" + at, 2);
                    if (!view) continue;
                    auto* monster = view->AddComponent<Monster>();
                    monster->mapMonster = mo;
                    monster->mfleet = conf;
                }
            }
            m->TileShow(i + 1, j + 1);
        }
    // A port already found is never drawn under fog: the cells under it clear as they are made.
    for (const MapPort& p : m->ports) {
        // Comes after the loop because ClearMist needs the fog and tile views just made. The
        // overlap test passes over ports away from the new cells before the saved state is
        // searched.
        const CellRange r = Under(p);
        if (r.x1 < x0 || r.x0 > x1 || r.y1 < y0 || r.y0 > y1 || !PortFound(p)) continue;
        ClearUnder(p);
    }
}

// Diagonal headings clear nothing. A pattern may reach past the section's edge, as ClearMist drops
// such tiles.
void MapView::RemoveMist(int xc, int yc, PlayerForward heading) {
    Map* m = Grid::map.get();
    if (!m || m->tiles.empty()) return;
    const std::vector<X_Y>* pattern = nullptr;
    switch (heading) {
        case PlayerForward::rest: pattern = &restMistClear; break;
        case PlayerForward::right: pattern = &rightMistClear; break;
        case PlayerForward::down: pattern = &downMistClear; break;
        case PlayerForward::left: pattern = &leftMistClear; break;
        case PlayerForward::up: pattern = &upMistClear; break;
        default: return;
    }
    for (const X_Y& o : *pattern) ClearMist(xc + o.x, yc + o.y);
}

// The loaded map is updated first, even without a scene root. The views, the saved state and the
// finds follow only when the cell has both its fog piece and its tile. A cell already explored is
// left at once.
void MapView::ClearMist(int a, int b) {
    Map* m = Grid::map.get();
    if (!m || m->tiles.empty()) return;
    if (a < 1 || a > kSide || b < 1 || b > kSide) return;
    if (m->tiles[static_cast<size_t>(a - 1)][static_cast<size_t>(b - 1)].explore) return;
    m->RemoveMist(a, b);
    if (!map) return;
    auto& slot = mistViews_[static_cast<size_t>((a - 1) * kSide + (b - 1))];
    eng::GameObject* mist = slot.get();
    eng::GameObject* tile = mist ? mist->FindChild("tile" + TileText(a, b)) : nullptr;
    // Without both views the cell is cleared in the loaded map only: not saved, nothing found.
    if (!tile) return;
    // The tile leaves the fog piece before that is destroyed, or it would go with its parent.
    // Emptying the slot also ends the recursion through ClearUnder: a second visit to this cell
    // finds no fog piece and returns before looking for ports.
    tile->SetParent(tileMap.get(), true);
    eng::Object::Destroy(mist);
    slot.reset();
    tile->SetActive(true);
    if (m->mapSaveData) m->mapSaveData->explore[static_cast<size_t>(a - 1)][static_cast<size_t>(b - 1)] = true;
    const X_Y cell(a - 1, b - 1);
    MapPort port = JugePort(cell);
    if (!port.portTypeId.empty()) {
        if (ExplorePlayer* p = ScenePlayer()) p->ShowFindPort(port);
        DetailUI::UpdateMoveUI();
        ClearUnder(port);
    }
    MapCity city = JugeCity(cell);
    if (!city.cityTypeId.empty()) {
        if (ExplorePlayer* p = ScenePlayer()) p->ShowFindCity(city);
        DetailUI::UpdateMoveUI();
    }
}

MapView::CellRange MapView::Under(const MapPort& p) {
    // The picture is about a tile across, centred on the port's own point, which most often is
    // the corner of four cells.
    constexpr float half = 0.35f;
    // A port at 210 has x 2.1, so its picture spans 1.75 to 2.45 and covers tiles 3 and 4. The
    // 0.001 taken off the far side keeps a picture that ends right on a tile's edge from claiming
    // the next tile.
    const float x = p.portPosX / 100.0f, y = p.portPosY / 100.0f;
    auto cell = [](float at) { return static_cast<int>(std::floor(at / 0.7f)) + 1; };
    return {cell(x - half), cell(x + half - 0.001f), cell(y - half), cell(y + half - 0.001f)};
}

void MapView::ClearUnder(const MapPort& p) {
    // Only one of the cells under a port finds it; the others' fog would hide what was just found.
    const CellRange r = Under(p);
    // The range may run past the section or over cleared tiles; ClearMist ignores both.
    for (int a = r.x0; a <= r.x1; ++a)
        for (int b = r.y0; b <= r.y1; ++b) ClearMist(a, b);
}

// Supply ports share the id "0", so their records are kept by tile, while other ports are kept by
// id. Without a saved state, a record or content in that record, the port counts as not found.
bool MapView::PortFound(const MapPort& p) {
    Map* m = Grid::map.get();
    if (!m || !m->mapSaveData) return false;
    if (p.portTypeId == "0") {
        auto& list = m->mapSaveData->VillagePortList;
        auto it = list.find(TileText(p.row, p.col));
        return it != list.end() && it->second && it->second->isFind;
    }
    auto& list = m->mapSaveData->portList;
    auto it = list.find(p.portTypeId);
    return it != list.end() && it->second && it->second->isFind;
}

// Without a saved state, the first village on the cell counts as new. One that is already found
// does not end the search, so another on the same cell can still be returned.
MapCity MapView::JugeCity(X_Y position) {
    Map* m = Grid::map.get();
    if (!m) return {};
    for (const MapCity& c : m->cities) {
        if (c.row != position.x || c.col != position.y) continue;
        if (!m->mapSaveData) return c;
        auto it = m->mapSaveData->cityList.find(c.villageId);
        if (it == m->mapSaveData->cityList.end() || !it->second || !it->second->isFind) return c;
    }
    return {};
}

MapPort MapView::JugePort(X_Y position) {
    Map* m = Grid::map.get();
    if (!m) return {};
    for (const MapPort& p : m->ports) {
        if (p.row != position.x || p.col != position.y) continue;
        if (!m->mapSaveData || !PortFound(p)) return p;
    }
    return {};
}

namespace {

// One frame of the path fleets of one list: the AI for every fleet not fought, a view while on screen.
template <class View, class Step, class Follow>
void UpdatePathFleets(MapView& mv, std::vector<std::shared_ptr<PathFleetData>>& fleets,
                      std::vector<eng::Ref<View>>& views, const std::shared_ptr<eng::Prefab>& prefab,
                      const std::string& name, eng::GameObject* group, const JsonDataManager::Table& table, Step step,
                      Follow follow) {
    // Fleets and views are paired by index, so the fleet list must keep its order while views
    // exist. Once sized, the view list does not grow here, and fleets past its end are neither
    // stepped nor drawn.
    if (views.empty()) views.resize(fleets.size());
    for (size_t k = 0; k < fleets.size() && k < views.size(); ++k) {
        PathFleetData* entry = fleets[k].get();
        // Leaving before the step keeps a fleet in battle where it is; a view it already has is
        // not touched here.
        if (!entry || !entry->merchantSaveState || entry->merchantSaveState->battle) continue;
        // Stepping first lets the screen test below read the state as this frame leaves it.
        step(*entry);
        if (entry->merchantSaveState->inScreen) {
            if (!views[k]) {
                eng::GameObject* go = mv.CreatePathObject(prefab, *entry, name);
                if (!go) continue;
                go->SetParent(group, true);
                auto* view = go->AddComponent<View>();
                view->Init(table, fleets[k]);
                views[k] = view;
            }
            follow(views[k].get(), *entry);
        } else if (View* v = views[k].get()) {
            // The whole object goes, not just the component. The emptied slot lets a new view be
            // made when the fleet is on screen again; its data is stepped meanwhile.
            eng::Object::Destroy(v->gameObject());
            views[k].reset();
        }
    }
}

}  // namespace

void MapView::UpdateMerchants() {
    UpdatePathFleets<Merchant>(
        *this, Map::merchants, merchantViews, merchantPrefab, "merchant", merchants.get(), mfleetJD,
        [](PathFleetData& e) { Merchant::UpdateAI(e); }, [](Merchant* v, PathFleetData&) { v->UpdateView(); });
}

// A war fleet on screen is stepped twice in a frame: by the static AI like the others, then
// through its view, before that view is updated.
void MapView::UpdateNPCFleet() {
    UpdatePathFleets<Warship>(
        *this, Map::warFleets, warshipViews, warFleetPrefab, "warFleet", warFleets.get(), warFleetJD,
        [](PathFleetData& e) { Warship::UpdateAIStatic(e); },
        [](Warship* v, PathFleetData& e) {
            v->UpdateAI(e);
            v->UpdateView();
        });
}

// Needs an entry whose merchantSaveState is set, as it is read without a test; UpdatePathFleets
// skips entries without one. The name serves as layer name and as prefix, so a "warFleet" at row
// 12, col 40 becomes "warFleet12_40".
eng::GameObject* MapView::CreatePathObject(const std::shared_ptr<eng::Prefab>& resource, const PathFleetData& data,
                                           const std::string& name) {
    if (!resource) {
        if (missing_.insert("merchant").second)
            tLog::LogError("MapView: no sea-map resource \"Prefabs/merchant\"; the path fleets have no views", "");
        return nullptr;
    }
    eng::GameObject* go = resource->Instantiate(nullptr);
    if (!go) return nullptr;
    const MerchantSaveState& s = *data.merchantSaveState;
    // Switched off while it is placed, named and given its sprite, so the prefab's own state does
    // not show first.
    go->SetActive(false);
    go->transform()->SetPosition({s.x, s.y, 0});
    go->name = name + TileText(data.row, data.col);
    const int layer = eng::LayerMask::NameToLayer(name);
    if (layer >= 0) go->layer = layer;
    // Both values are needed to choose the sprite; if one is missing, the prefab's sprite stays.
    if (s.logoid && s.frame)
        if (auto* sr = go->GetComponent<eng::SpriteRenderer>()) SpriteUtil::ChangeShipSpriteRendererSprite(sr, *s.logoid, *s.frame);
    go->SetActive(true);
    return go;
}
