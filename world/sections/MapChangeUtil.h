#pragma once
// The grid of sea-map sections (column "part" of table "map") and the crossing from one section
// into its neighbour when the ship touches a border wall.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace eng {
class GameObject;
}

enum class MapMoveForward : int32_t { left = 0, up = 1, right = 2, down = 3 };

class MapChangeUtil {
public:
    MapChangeUtil() = delete;

    inline static std::optional<std::string> curMapNum;  // not used
    // 10 x 16, not used.
    inline static std::vector<std::vector<std::string>> mapNumsKeep =
        std::vector<std::vector<std::string>>(10, std::vector<std::string>(16));
    inline static MapMoveForward mapMoveForward = MapMoveForward::left;  // side of the last wall contact
    static constexpr float judgeDistance = 40;  // wall test radius, hundredths of a world unit
    static constexpr int32_t judgeCounter = 100;  // frames between two wall tests

    // Grid cell "x_y" -> section id, built once from table "map" in table order; the first row
    // naming a cell keeps it. A "part" that is not two whole numbers gives its row no cell.
    static const nlohmann::ordered_map<std::string, std::string>& mapConfig();

    static std::optional<std::string> getMapNumByXY(int x, int y);
    // The raw "part" text of the section's row; none without a row.
    static std::optional<std::string> getXYByMapNum(const std::string& mapNum);
    // The section next to `curMapNum` on side `face`, or none.
    static std::optional<std::string> MoveToOtherMap(const std::string& curMapNum, MapMoveForward face);
    // Which wall a ship at (x, y) touches.
    static MapMoveForward SideOf(float x, float y);

    // The wall test of the ship object: false unless it touches a "Wall". Then the side is kept
    // and either the crossing is offered or, with no section beyond, "worldEnd" is said.
    static bool JudgeMapWall(eng::GameObject* player);
    // Whether the player may enter the section beyond side mapMoveForward. A refusal closes the
    // question, gives its level back and says why, with the amount missing.
    static bool MapPopNeed();
    // Puts the ship on the opposite border of the section beyond and hands it to the next sea map.
    // False (with an error line) when there is no ship or no section beyond.
    static bool MoveMap();

    // Forgets the grid so the next use builds it from the tables at hand (tests, other assets).
    static void Forget();
};
