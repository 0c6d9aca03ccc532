/*
 * Finds which sea section borders another and carries the ship across. The section grid is built
 * from the map table on first use and cached, and neighbour lookups go through it. A crossing
 * takes three steps: JudgeMapWall notes the touched side in mapMoveForward and raises the
 * question, MapPopNeed checks the honour needed, and MoveMap writes the next scene's start data.
 * The last two rely on the side left by the first, and MoveMap does not repeat the honour check.
 */
#include "world/sections/MapChangeUtil.h"

#include "data/TimePause.h"
#include "data/player/SeaHudHooks.h"
#include "data/player/UserData.h"
#include "data/rows/Cells.h"
#include "data/rows/world/MapConf.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Engine.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "shell/say/ScreenSay.h"
#include "shell/scene/ExploreSceneInitData.h"
#include "world/Map.h"

namespace {

using Grid_ = nlohmann::ordered_map<std::string, std::string>;

// Holds the cached grid. The static flag exists only to add the reset hook once, on first use, so
// that an engine reset drops the grid.
std::optional<Grid_>& Built() {
    static std::optional<Grid_> grid;
    static const bool hooked = (eng::Engine::AddResetHook([] { grid.reset(); }), true);
    (void)hooked;
    return grid;
}

// An unreadable table gives none, while a bad row costs only that row its cell.
std::optional<Grid_> Build() {
    auto table = JsonDataManager::getData(MapConf::kTable);
    if (!table || !table->is_object()) {
        tLog::LogError("MapChangeUtil: table \"map\" does not read; no section grid", "");
        return std::nullopt;
    }
    Grid_ grid;
    for (auto& [key, row] : table->items()) {
        auto part = row.is_object() ? row.find("part") : row.end();
        std::optional<int32_t> x, y;
        if (row.is_object() && part != row.end() && part->is_string()) {
            auto f = rows::SplitComma(part->get<std::string>());
            if (f.size() == 2) {
                x = rows::ReadInt(f[0]);
                y = rows::ReadInt(f[1]);
            }
        }
        if (!x || !y) {
            tLog::LogError(rows::ErrorLine(MapConf::kTable, key, "part", "is not two whole numbers; the section has no grid cell"), "");
            continue;
        }
        // Made from the parsed numbers in the same form getMapNumByXY uses: a part of "3,4"
        // becomes "3_4". The two must change together.
        const std::string cell = std::to_string(*x) + "_" + std::to_string(*y);
        if (grid.find(cell) == grid.end()) grid[cell] = key;  // the first row keeps a cell
    }
    return grid;
}

// Prefers the position supplied by the explore scene's hook and falls back to the transform when
// the hook is unset or returns nothing.
eng::Vec3 ShipPosition(eng::GameObject* ship) {
    if (ExploreSceneInitData::shipPosition)
        if (std::optional<eng::Vec3> p = ExploreSceneInitData::shipPosition(*ship)) return *p;
    return ship->transform()->position();
}

// A refusal or a failed check takes the question (the sea HUD's) down with the level it holds.
void CloseQuestion() {
    // The pause level is given back only if a question was really closed; otherwise a level held
    // by something else would be released.
    if (ScreenSay::CloseQuestion()) TimePause::Reduce();
}

// The search resumes after the inserted text, so a replacement that contains the pattern is not
// replaced again. The pattern must not be empty, or the loop would not end.
std::string Replace(std::string text, const std::string& what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

// The two-line refusal of row "exploreTalk" + code, "{%d}" standing for the amount.
void SayRefusal(const std::string& code, int32_t v) {
    // The code is appended as it stands, so "noEh" looks up row "exploreTalknoEh".
    const std::string rowId = "exploreTalk" + code;
    auto table = JsonDataManager::getData(Global::shiliTaskTalk);
    const JsonDataManager::Json* row = nullptr;
    if (table && table->is_object())
        if (auto it = table->find(rowId); it != table->end() && it->is_object()) row = &*it;
    auto mes = row ? row->find("mes") : JsonDataManager::Json::const_iterator{};
    // The missing row is tested first, because the iterator is then only a default one and must
    // not be compared or read. When the check fails nothing is said, but the caller still refuses
    // the crossing.
    if (!row || mes == row->end() || !mes->is_array() || mes->size() < 2 || !(*mes)[0].is_string() ||
        !(*mes)[1].is_string() || !row->contains("icon") || !row->contains("part") || !row->contains("name")) {
        tLog::LogError(rows::ErrorLine(Global::shiliTaskTalk, rowId, "mes", "no two lines to refuse the crossing with"), "");
        return;
    }
    std::vector<std::string> lines;
    for (int i = 0; i < 2; ++i)
        lines.push_back(Replace(LanguageUtil::get((*mes)[i].get<std::string>()), "{%d}", std::to_string(v)));
    ScreenSay::PlayNpcChat(row->at("icon"), row->at("part"), row->at("name"), lines, 420, "0", "",
                           [] { TimePause::Reduce(); }, false, 0);
}

}  // namespace

// A failed build is not stored, so the next call tries again and this one gets an empty grid. The
// reference is good only until Forget or an engine reset.
const Grid_& MapChangeUtil::mapConfig() {
    auto& grid = Built();
    if (!grid) grid = Build();
    static const Grid_ kNone;
    return grid ? *grid : kNone;
}

void MapChangeUtil::Forget() { Built().reset(); }

std::optional<std::string> MapChangeUtil::getMapNumByXY(int x, int y) {
    const auto& grid = mapConfig();
    auto it = grid.find(std::to_string(x) + "_" + std::to_string(y));
    if (it == grid.end()) return std::nullopt;
    return it->second;
}

std::optional<std::string> MapChangeUtil::getXYByMapNum(const std::string& mapNum) {
    if (!rows::TableHas(MapConf::kTable, mapNum)) return std::nullopt;
    auto found = rows::FindRow(MapConf::kTable, mapNum);
    if (!found) return std::nullopt;
    auto it = found->row->find("part");
    if (it == found->row->end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

// Steps one cell on the grid: from "3,4", left looks up "2_4" and up "3_5". Nothing wraps around,
// so a side without a listed cell gives none.
std::optional<std::string> MapChangeUtil::MoveToOtherMap(const std::string& curMapNum, MapMoveForward face) {
    auto part = getXYByMapNum(curMapNum);
    if (!part) return std::nullopt;
    auto f = rows::SplitComma(*part);
    std::optional<int32_t> x = f.size() == 2 ? rows::ReadInt(f[0]) : std::nullopt;
    std::optional<int32_t> y = f.size() == 2 ? rows::ReadInt(f[1]) : std::nullopt;
    if (!x || !y) return std::nullopt;
    switch (face) {
        case MapMoveForward::left: return getMapNumByXY(*x - 1, *y);
        case MapMoveForward::up: return getMapNumByXY(*x, *y + 1);
        case MapMoveForward::right: return getMapNumByXY(*x + 1, *y);
        case MapMoveForward::down: return getMapNumByXY(*x, *y - 1);
    }
    // Reached only if `face` holds a value outside the four sides.
    return std::nullopt;
}

// The diagonals y = x and x + y = 70 cut the section into four triangles, one per side. (1, 30)
// lies above the first and sums to 31, so left; (30, 69) sums to 99, so up; (69, 30) is right and
// (30, 1) down. On a tie, y = x counts as below the first diagonal and a sum of 70 as beyond the
// second.
MapMoveForward MapChangeUtil::SideOf(float x, float y) {
    if (y > x) return x + y < 70 ? MapMoveForward::left : MapMoveForward::up;
    return x + y < 70 ? MapMoveForward::down : MapMoveForward::right;
}

bool MapChangeUtil::JudgeMapWall(eng::GameObject* player) {
    if (!player) {
        tLog::LogError("MapChangeUtil::JudgeMapWall: no ship", "");
        return false;
    }
    const eng::Vec3 p = ShipPosition(player);
    const float radius = judgeDistance / static_cast<float>(Global::TilePixel);
    // With no direction and no distance the cast is an overlap test at the ship's place.
    if (!eng::Physics2D::CircleCast({p.x, p.y}, radius, {0, 0}, 0, eng::LayerMask::GetMask({"Wall"}))) return false;
    // Stored before the neighbour is known, since MapPopNeed and MoveMap read it later, once the
    // question is answered. From here on the result is true: it tells of the contact, not of
    // whether a crossing is possible.
    mapMoveForward = SideOf(p.x, p.y);
    std::optional<std::string> next;
    if (Grid::map) next = MoveToOtherMap(Grid::map->mapNum, mapMoveForward);
    else tLog::LogError("MapChangeUtil::JudgeMapWall: no section loaded", "");
    if (next) {
        if (!SeaHudHooks::CreateMapChange())
            tLog::LogError("MapChangeUtil::JudgeMapWall: no sea HUD open to ask about section " + *next, "");
        return true;
    }
    auto row = JsonDataManager::getDataById(Global::chatFileName, std::string("worldEnd"));
    if (!row) {
        tLog::LogError(rows::ErrorLine(Global::chatFileName, "worldEnd", "", "no such row; the world's end says nothing"), "");
        return true;
    }
    ScreenSay::PlayNpcChat(*row, 400, "0", "", [] { TimePause::Reduce(); }, false, 0);
    return true;
}

// Looks up the section beyond the stored side and tests each need in its popneed cell. It moves
// nothing; true only clears the way for MoveMap.
bool MapChangeUtil::MapPopNeed() {
    std::optional<std::string> next;
    if (ExploreSceneInitData::mapNum) next = MoveToOtherMap(*ExploreSceneInitData::mapNum, mapMoveForward);
    std::optional<MapConf> conf = next ? MapConf::ById(*next) : std::nullopt;
    if (!conf) {
        tLog::LogError("MapChangeUtil::MapPopNeed: no section beyond side " + std::to_string(int(mapMoveForward)) +
                           " of section " + ExploreSceneInitData::mapNum.value_or("(none)") + "; no crossing",
                       "");
        CloseQuestion();
        return false;
    }
    if (!Grid::userData) {
        tLog::LogError("MapChangeUtil::MapPopNeed: no player state; no crossing", "");
        CloseQuestion();
        return false;
    }
    const UserData& user = *Grid::userData;
    std::string code;
    int32_t missing = 0;
    // Entries read "kind,amount": kind 1 is explore honour, 2 battle honour and 3 total honour.
    // "2,500" is met by a battleHonor of 500 and refused at 499.
    for (const std::string& entry : rows::Split(conf->popneed, ';')) {
        auto f = rows::SplitComma(entry);
        const bool two = f.size() >= 2;
        tLog::Log("切换海域需求：" + f[0] + "..." + (two ? f[1] : std::string()) + "..." + (two ? "True" : "False"), "", 1);
        if (!two) continue;
        auto v = rows::ReadInt(f[1]);
        if (!v) {
            tLog::LogError(rows::ErrorLine(MapConf::kTable, conf->id, "popneed",
                                           "entry \"" + rows::CutCell(entry) + "\": \"" + rows::CutCell(f[1]) +
                                               "\" is no whole number; skipped"),
                           "");
            continue;
        }
        // Starts as met, so an entry of another kind never refuses.
        bool met = true;
        std::string kind;
        if (f[0] == "1") met = user.exploreHonor >= *v, kind = "noEh";
        else if (f[0] == "2") met = user.battleHonor >= *v, kind = "noBh";
        else if (f[0] == "3") met = user.totalHoor() >= *v, kind = "noTh";
        // There is no early exit, so the last unmet entry decides the words: with "1,100;3,300"
        // both unmet, the refusal is "noTh" with 300. The amount passed on is the one required,
        // not the shortfall.
        if (!met) {
            code = kind;
            missing = *v;
        }
    }
    if (code.empty()) return true;
    // The question and its pause level go before the refusal chat starts, as that chat brings a
    // Reduce callback of its own.
    TimePause::Reduce();
    ScreenSay::CloseQuestion();
    SayRefusal(code, missing);
    return false;
}

// Everything that can fail is checked before the first write, so a false result leaves the scene
// data as it was.
bool MapChangeUtil::MoveMap() {
    eng::GameObject* ship = Grid::player.get();
    if (!ship) {
        tLog::LogError("MapChangeUtil::MoveMap: no ship at sea; no crossing", "");
        return false;
    }
    std::optional<std::string> next;
    if (ExploreSceneInitData::mapNum) next = MoveToOtherMap(*ExploreSceneInitData::mapNum, mapMoveForward);
    if (!next) {
        tLog::LogError("MapChangeUtil::MoveMap: no section beyond side " + std::to_string(int(mapMoveForward)) +
                           "; no crossing",
                       "");
        return false;
    }
    const eng::Vec3 p = ShipPosition(ship);
    float x = p.x, y = p.y;
    // Only the coordinate across the border changes, to one unit inside the opposite edge: leaving
    // left at (0.5, 30) arrives at (69, 30).
    switch (mapMoveForward) {
        case MapMoveForward::left: x = 69; break;
        case MapMoveForward::up: y = 1; break;
        case MapMoveForward::right: x = 1; break;
        case MapMoveForward::down: y = 69; break;
    }
    ExploreSceneInitData::player_x = x;
    ExploreSceneInitData::player_y = y;
    // When no facing can be told, the earlier value stays.
    if (std::optional<std::string> facing = ExploreSceneInitData::ShipForward(*ship)) ExploreSceneInitData::forward = *facing;
    // Written after the neighbour lookup that starts from it. A second call would go one section
    // further on the same side, so call this once per crossing.
    ExploreSceneInitData::mapNum = *next;
    Map::ResetMoveObjects();
    return true;
}
