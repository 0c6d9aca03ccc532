/*
 * Models one treasure pieced together from debris: its clue text, salvage test, material costs and
 * limited uses. The answers rest on a table row fetched once through GetConf and on a site split
 * once from that row by GetPosition; without the row they come back empty or null. Clues open up
 * as debrisNumber grows, CanSalvage compares a spot and the current map with the site, and Use
 * acts on just two ids, handing one to the transmit door and recomputing the wind for the other.
 */
#include "data/player/SecretTreasure.h"

#include <algorithm>
#include <array>

#include "data/player/SeaHudHooks.h"
#include "data/player/TransmitDoorEntry.h"
#include "data/rows/Cells.h"
#include "engine/res/Resources.h"
#include "engine/scene/SceneManager.h"
#include "explore/WindUtil.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/log/tLog.h"
#include "shell/say/ScreenSay.h"
#include "shell/scene/ExploreSceneInitData.h"
#include "shell/util/StringUtil.h"
#include "world/PortUtil.h"

namespace {

// The clue text has four placeholders, "info0" to "info3".
constexpr int32_t kClueCount = 4;

int32_t Clamp32(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

}  // namespace

SecretTreasure::SecretTreasure() = default;

SecretTreasure::SecretTreasure(const std::string& treasureId) : id(treasureId) {
    if (const SecretTreasureConf* c = GetConf()) useNumber = c->avaliableNumber;
}

// Starts with the row already cached, so GetConf neither searches the table nor logs a missing row
// for it.
SecretTreasure::SecretTreasure(const SecretTreasureConf& item) : id(item.id), conf(item) {
    useNumber = item.avaliableNumber;
}

// The pointer leads into this object's own cache, so it must not outlive the object.
const SecretTreasureConf* SecretTreasure::GetConf() const {
    if (conf) return &*conf;
    if (confMissing) return nullptr;
    conf = SecretTreasureConf::ById(id);
    if (!conf) {
        // A record whose row is gone keeps its saved values; only its row-based answers are empty.
        confMissing = true;
        tLog::LogError("secret treasure \"" + id + "\" has no row in table \"treasure\"", "");
        return nullptr;
    }
    return &*conf;
}

const std::vector<std::string>& SecretTreasure::GetPosition() const {
    if (position) return *position;
    // Filled before the row is read, so a missing row or a malformed cell is cached as well and
    // its error is logged once, not at every call.
    position.emplace();
    if (const SecretTreasureConf* c = GetConf()) {
        *position = rows::Split(c->position, '_');
        if (position->size() < 3)
            tLog::LogError(rows::ErrorLine(SecretTreasureConf::kTable, id, "position",
                                           "\"" + rows::CutCell(c->position) + "\" is not section_x_y"),
                           "");
    }
    return *position;
}

std::string SecretTreasure::GetInfo() const {
    const SecretTreasureConf* c = GetConf();
    if (!c) return "";
    if (isAcquire) return c->info;
    if (debrisNumber <= 0) return LanguageUtil::get("treasuredesc_4");

    std::array<std::string, kClueCount> clues;
    const std::vector<std::string>& site = GetPosition();
    if (site.size() >= 3) {
        std::string area = PortUtil::GetAreaName(site[0]).value_or("");
        std::string section = PortUtil::GetMapName(site[0]).value_or("");
        StringUtil::ReplaceAll(section, area, "");
        clues = {area, section, site[1], site[2]};
    }
    std::string s = LanguageUtil::get("Tid_1020") + "\n" + LanguageUtil::get("Tid_1064");
    // Rows may ask for more debris than there are clues; those beyond the fourth reveal nothing.
    const int32_t found = std::min(debrisNumber, kClueCount);
    const int32_t needed = std::min(c->debrisNeedNumber, kClueCount);
    // With 4 pieces needed and 2 found, info0 and info1 become the area and section names, while
    // the loop below blanks info2 and info3, the two coordinates.
    for (int32_t i = 0; i < found; ++i)
        StringUtil::ReplaceAll(s, "info" + std::to_string(i), clues[static_cast<size_t>(i)]);
    for (int32_t i = found; i < needed; ++i) StringUtil::ReplaceAll(s, "info" + std::to_string(i), "  ");
    return s;
}

std::shared_ptr<eng::Sprite> SecretTreasure::GetIcon() const {
    const SecretTreasureConf* c = GetConf();
    if (!c) return nullptr;
    return eng::Resources::LoadSprite("Sprites/icon/treasure/" + c->icon);
}

// Asking can change the record: the piece count may be raised below and stays raised, so the map
// and spot tests must come before that step.
std::string SecretTreasure::CanSalvage(X_Y xy) {
    if (isAcquire) return "";
    const SecretTreasureConf* c = GetConf();
    const std::vector<std::string>& site = GetPosition();
    if (!c || site.size() < 3) return "";
    if (site[0] != ExploreSceneInitData::mapNum.value_or("")) return "";
    // Coordinates are compared as text, so a cell matches only in plain decimal form: \"07\" would
    // not equal 7.
    if (std::to_string(xy.x) != site[1] || std::to_string(xy.y) != site[2]) return "";
    // Two pieces are enough for this one: at its site they count as all four.
    if (id == "treasure_5" && debrisNumber == 2) debrisNumber = 4;
    return debrisNumber == c->debrisNeedNumber ? id : "";
}

SaveMap<int32_t> SecretTreasure::GetRequriement(int32_t level) const {
    SaveMap<int32_t> need;
    const SecretTreasureConf* c = GetConf();
    if (!c || (level != 1 && level != 2)) return need;
    const std::string& cell = level == 1 ? c->material_1 : c->material_2;
    if (cell.empty() || cell == "null") return need;
    const char* column = level == 1 ? "material_1" : "material_2";
    for (const std::string& entry : rows::Split(cell, ';')) {
        std::vector<std::string> pair = rows::SplitComma(entry);
        // Parts after the second are ignored: \"a,5,9\" reads as 5 of a.
        std::optional<int32_t> amount = pair.size() >= 2 ? rows::ReadInt(pair[1]) : std::nullopt;
        if (pair[0].empty() || !amount) {
            // One bad entry is left out; the rest of the list still counts.
            tLog::LogError(rows::ErrorLine(SecretTreasureConf::kTable, id, column,
                                           "entry \"" + rows::CutCell(entry) + "\" is not material,amount"),
                           "");
            continue;
        }
        // A material listed twice adds up, so \"a,5;a,3\" ends as 8. The sum is made in 64 bits
        // and then clamped, because a 32-bit addition could overflow.
        int32_t& held = need[pair[0]];
        held = Clamp32(static_cast<int64_t>(held) + *amount);
    }
    return need;
}

std::string SecretTreasure::GetName() const {
    const SecretTreasureConf* c = GetConf();
    if (!c) return "";
    if (id == "treasure_5") return c->name + "LV" + std::to_string(lv);
    return c->name;
}

std::string SecretTreasure::GetTips() const {
    const SecretTreasureConf* c = GetConf();
    if (!c || !isAcquire || c->tip == "null") return "";
    return LanguageUtil::get(c->tip);
}

void SecretTreasure::Use() {
    const SecretTreasureConf* c = GetConf();
    if (!c || c->uses != 1) return;
    if (id == "treasure_4") {
        // The gate spends the use when the jump is made.
        TransmitDoorEntry::Open(this, false);
    } else if (id == "treasure_8") {
        // Nothing left to spend: no free wind.
        if (useNumber <= 0 && extraNumber <= 0) return;
        eng::Scene* scene = eng::SceneManager::GetActiveScene();
        // Tested before the use is spent, so a refusal outside the Main scene costs the player
        // nothing.
        if (!scene || scene->name != "Main") {
            ScreenSay::Remind("Tid_1035");
            return;
        }
        ReduceUseNum();
        const std::string mapNum = ExploreSceneInitData::mapNum.value_or("");
        tLog::Log("刷新前风向:" + WindUtil::windd() + " 风力:" + WindUtil::windp(), "", 1);
        WindUtil::computeWindd(mapNum);
        WindUtil::computeWindp(mapNum);
        tLog::Log("刷新后风向:" + WindUtil::windd() + " 风力:" + WindUtil::windp(), "", 1);
        // Comes after both computations, so that the redraw finds the new direction and strength.
        SeaHudHooks::UpdateWind();
    }
}

void SecretTreasure::ReduceUseNum() {
    // Regular uses go before extra ones: from 1 and 2, three calls leave 0 and 2, 0 and 1, then 0
    // and 0. A further call changes nothing, so neither count is taken below zero.
    if (useNumber > 0)
        --useNumber;
    else if (extraNumber > 0)
        --extraNumber;
}
