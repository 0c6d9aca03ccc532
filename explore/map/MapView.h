#pragma once
// The scene objects of the sea map: one root with a group per kind, the terrain and fog pieces
// of the cells around the fleet (made lazily), and the views of ports, villages, floating
// objects, monsters, the fleets and the fishing spot. Clearing the fog is what finds ports and
// villages. Each running frame it moves the merchant and war fleets and gives them views while
// they are on screen.
#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "explore/X_Y.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/ui/SingletonBase.h"
#include "world/Map.h"

namespace eng {
class Prefab;
}
class Merchant;
class Warship;
class PathFleetData;

enum class PlayerForward : int32_t {
    rest = 0, upright = 1, right = 2, downright = 3, down = 4, downleft = 5, left = 6, upleft = 7, up = 8,
};

class MapView : public SingletonBase<MapView> {
public:
    // Fog patterns: every offset of the diamond |dx| + |dy| <= 4 at rest (41, rows from dy 4 down,
    // each from the left), and its new rim for a step in each of the four directions (9 each).
    std::vector<X_Y> restMistClear, upMistClear, downMistClear, leftMistClear, rightMistClear;
    static constexpr int widthLeft = 5, widthRight = 5, heightUp = 7, heightDown = 7;

    eng::Ref<eng::GameObject> map, tileMap, ports, cities, pirates, merchants, floatings, monsters, treasures, royals,
        warFleets, fishs;

    std::string terrain;
    JsonDataManager::Table terrainJsonData;
    std::string supplyportresids = "null";
    std::string portresids = "null";
    JsonDataManager::Table mfleetJD, warFleetJD;
    std::shared_ptr<eng::Prefab> merchantPrefab, warFleetPrefab;
    std::vector<eng::Ref<Merchant>> merchantViews;
    std::vector<eng::Ref<Warship>> warshipViews;

    MapView();

    // The root, its groups and everything there from the start (wind roll, ports, pirates,
    // treasure ships, royal fleets, the fishing spot). Needs Grid.map.
    void CreateParent();
    eng::GameObject* CreateChild(const std::string& name);
    // The section's edges: a strip on layer "Wall" along each border, where the crossing to the
    // next section is offered.
    void CreateBorders();
    void InitPorts();
    void CreatePirates();
    void CreateTreasureShips();
    void CreateRoyals();
    void CreateFish();
    // Views of the cells not shown yet in the window around tile (x, y), or along its leading
    // edge when the fleet moves straight; then the window's cells are shown.
    void CreateView(int16_t x, int16_t y, PlayerForward playerForward);
    // Clears the fog of the heading's pattern around tile (xCenter, yCenter) and finds the ports
    // and villages whose cells it uncovers.
    void RemoveMist(int xCenter, int yCenter, PlayerForward playerForward);
    // The village at cell `position` (0-based, matched against the layout's 1-based numbers) not
    // found yet; one with no type when none.
    MapCity JugeCity(X_Y position);
    MapPort JugePort(X_Y position);
    void UpdateMerchants();
    void UpdateNPCFleet();
    eng::GameObject* CreatePathObject(const std::shared_ptr<eng::Prefab>& resource, const PathFleetData& data,
                                      const std::string& name);

    // The fog view over tile (x, y), 1-based; none once cleared or before it is made.
    eng::GameObject* MistView(int x, int y) const;

private:
    struct CellRange {
        int x0, x1, y0, y1;  // 1-based tiles, inclusive
    };
    // Clears the fog of tile (a, b) as the patterns do: the views, the saved state, what it finds.
    void ClearMist(int a, int b);
    // The tiles under a port's picture, and their fog cleared.
    static CellRange Under(const MapPort& p);
    void ClearUnder(const MapPort& p);
    // Whether the section's saved state has the port found.
    static bool PortFound(const MapPort& p);

    // An instance of "Prefabs/" + path under `parent`; a missing resource is one error line per
    // path and no view.
    eng::GameObject* Make(const std::string& path, eng::GameObject* parent, eng::Vec3 at, const std::string& name,
                          int order);
    std::vector<eng::Ref<eng::GameObject>> mistViews_;  // by (x - 1) * 100 + (y - 1)
    std::set<std::string> missing_;
};
