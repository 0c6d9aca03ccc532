#pragma once
// Lookups over ports, sections, sea areas and the world, loot and sea-event picks, and the small
// random helpers many features use. Each lookup comes with the feature that first needs it.
#include <memory>
#include <optional>
#include <string>

#include "shell/core/Global.h"
#include "shell/util/StandInHook.h"

class PortInfo;
class SailEvent;

class PortUtil {
public:
    PortUtil() = delete;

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

    // The sea event of the day for a sea area, or none. The pick comes with the sea events; until
    // then a test or its owner may install `getSailEvent`, and left empty there is no event.
    static std::shared_ptr<SailEvent> GetSailEvent(const std::string& area);
    inline static StandInHook<std::shared_ptr<SailEvent>(const std::string&)> getSailEvent;
};
