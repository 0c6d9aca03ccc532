#pragma once
// Lookups over ports, sections, sea areas and the world, loot and sea-event picks, and the small
// random helpers many features use. Each lookup comes with the feature that first needs it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/rows/Cells.h"
#include "data/rows/Enums.h"
#include "engine/core/Math.h"
#include "shell/core/Global.h"
#include "world/lookups/ExchangeFish.h"
#include "world/lookups/NpcConfigName.h"

class AncestorSkillConf;
class EquipConf;
class Girl;
class PortBuild;
class PortConf;
class PortInfo;
class SailEvent;
enum class PortBuildId : int32_t;
enum class PortState : int32_t;

class PortUtil {
public:
    PortUtil() = delete;

    // The ship-interior scene's ship views move with these.
    inline static bool moveToLeft = false;
    inline static bool moveToRight = false;
    inline static eng::Vec3 endPos{};
    static constexpr int RATIOBASE = 10000;  // the base of every drop rate
    static constexpr int DROPNUMBER = 7;     // the loot size up to which random drops are added

    // ---- where things lie (lookups/PortLookups.cpp) ----
    // Each gives none after one error line when a row it names or a cell cannot be read. Tables
    // are walked in file order; lists keep that order.
    static std::optional<std::string> GetArea(const std::string& portID);       // the port's section
    static std::optional<std::string> GetAreaIndex(const std::string& portID);  // the port's sea area
    static std::optional<std::string> GetAreaId(const std::string& mapId);      // a section's sea area
    static std::optional<std::string> GetWorldID(const std::string& portID);
    static std::optional<std::string> GetAreaNameByPortId(const std::string& portId);
    static std::optional<std::string> GetMapNameByPortId(const std::string& portId);
    static std::optional<std::string> GetWorldName(const std::string& portID);
    // Sections of a sea area, and ports of a section.
    static std::vector<std::string> GetAllMapNum(const std::string& areaIndex);
    static std::vector<std::string> GetAllPortOfArea(const std::string& areaId);
    // Shown names of the three port states; "" for any other value.
    static std::string GetStatusName(PortState state);
    // Nation contribution for capturing a fleet of `rank`; 0 for an unknown rank.
    static int32_t GetAcquireContribution(const std::string& rank);
    // The first "ancestorscience" row of `type` at level `lv`; none when there is none.
    static std::optional<AncestorSkillConf> GetAncestorSkillConf(const std::string& type, int32_t lv);
    // The ancestor equipment (e_type 2611) the player has studied whose building is of
    // `building`'s type at a level not above it, in table order.
    static std::vector<EquipConf> GetAllAncestorEquip(const PortBuild& building);
    // The fish of the first "drummer" row for material `id`; ("", 0) when there is none.
    static ExchangeFish GetFishByMaterial(const std::string& id);
    // The girl who stands at this building of the port, or null; a girl met for the first time
    // joins UserData.allGirls.
    static Girl* IsAppear(const PortConf& conf, PortBuildId building);

    // A uniform index from 0 to range - 1 drawn with MathUtil::GetFloatRandom(0, 1, true). The draw
    // may be exactly 1, which would give `range`, so that end folds onto the last index. Callers
    // pass a positive count; for anything else this logs an error and gives 0.
    static int GetRandIndex(int range);

    // The shown "name" of the "areaconfig" row of a sea area; none (one error line) when the row
    // is missing or has no readable name.
    static std::optional<std::string> GetAreaNameByAreaId(const std::string& areaid);
    // The shown name of the sea area a section lies in; none (one error line) when the section's
    // row, its area or the area's name cannot be read.
    static std::optional<std::string> GetAreaName(const std::string& mapId);
    // The shown "randomtypename" of a section's row; none (one error line) when it cannot be read.
    static std::optional<std::string> GetMapName(const std::string& mapId);

    // The saved state of port `id` in its section's saved state (the section's is created when
    // missing); none when the port has none yet, or (one error line) without a row or a game.
    static std::shared_ptr<PortInfo> GetPortInfoById(const std::string& id);

    // Queues one NPC chat line: message `mes`, portrait `iconID`, speaker `nameID`, slot 1, y 420,
    // gift "0"; `callback` runs when it has been read.
    static void ShowOneDialog(const std::string& mes, const std::string& iconID, const std::string& nameID,
                              Global::CallBack callback);

    // ---- who holds what (lookups/PortOccupy.cpp) ----
    // Whether `nation` owns the port now (its saved state, created when missing); true for an id
    // that no port row has.
    static bool IsPortOccupy(const std::string& portId, CountryType nation);
    // Ports of a sea area `nation` holds: the table nation counts until a port has a saved state,
    // then its saved owner.
    static int32_t GetAliasPortCount(const std::string& areaIndex, CountryType nation);
    static int32_t GetAllAliasPortCount(CountryType nation);
    // Every met, non-palace port of the sea area is the player's nation's by table and by owner.
    static bool OccupySeaArea(const std::string& areaIndex);
    // Every sea area of the world is occupied; false for a world without sea areas.
    static bool OccupySea(World world);

    // ---- random helpers; each draw is MathUtil::GetFloatRandom(0, 1, true) ----
    static bool GetRangeRand(int range, int rate);
    static bool GetRangeRand(int rate) { return GetRangeRand(RATIOBASE, rate); }
    static double GetRandomDouble();

    // ---- sea events and loot (lookups/PortLoot.cpp) ----
    // The sea event of the day for a sea area, drawn by the rows' chances out of 10000, or none.
    static std::shared_ptr<SailEvent> GetSailEvent(const std::string& area);
    // The pick itself: the first candidate whose rate covers what is left of r.
    static std::shared_ptr<SailEvent> PickSailEvent(const std::vector<std::shared_ptr<SailEvent>>& candidates, int r);
    // The loot of the battle just won, over BattleSceneInitData's fleet: item id -> count.
    static rows::Dict<int32_t> GetDrop();
    // The loot-table key of a fleet kind and rank, e.g. "pfleet_C"; a kind without a name is its
    // number.
    static std::string DropKey(int32_t fleetKind, const std::string& rank);
};
