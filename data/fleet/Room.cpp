/*
 * Holds what the room kinds share: their table names, the skill of the assigned sailor and the
 * reading of a level row. A kind's own columns are read first, then the shared ones with the same
 * reader, all on a copy of the room. A room knows its sailor only by UUID, so each skill question
 * looks the sailor up again in the user data.
 */
#include "data/fleet/Room.h"

#include <charconv>

#include "data/player/UserData.h"
#include "shell/core/Grid.h"
#include "shell/util/StringUtil.h"

std::string RoomTableName(RoomTypeId kind) {
    switch (kind) {
        case RoomTypeId::captain:
            return "captain";
        case RoomTypeId::warehouse:
            return "warehouse";
        case RoomTypeId::sailorroom:
            return "sailorroom";
        case RoomTypeId::engineroom:
            return "engineroom";
        case RoomTypeId::cannonroom:
            return "cannonroom";
        case RoomTypeId::kitchen:
            return "kitchen";
        case RoomTypeId::warroom:
            return "warroom";
        case RoomTypeId::trainingroom:
            return "trainingroom";
        default:
            return {};
    }
}

// Covers the three item-only kinds as well, so true does not mean that the kind has a level table.
bool IsRoomKind(int32_t code) { return code >= 2601 && code <= 2611; }

bool Room::InitLv(int32_t) { return true; }

std::optional<AutoSkill> Room::GetAutoSkill() const {
    if (sailorId.empty() || !Grid::userData) return std::nullopt;
    auto sailor = Grid::userData->GetSailorByUUID(sailorId);
    if (!sailor) return std::nullopt;
    return sailor->sailorConf.autoskill;
}

float Room::GetAutoSkillAddByType(const std::string& key) const {
    // Looked up in place: every room of every refresh asks, and the skill need not be copied.
    if (sailorId.empty() || !Grid::userData) return 0;
    auto sailor = Grid::userData->GetSailorByUUID(sailorId);
    if (!sailor || !sailor->sailorConf.autoskill) return 0;
    const auto& status = sailor->sailorConf.autoskill->status;
    auto it = status.find(key);
    return it == status.end() ? 0.0f : it->second;
}

std::optional<rows::FoundRow> Room::FindLevelRow(RoomTypeId kind, int32_t level) {
    return rows::FindRow(RoomTableName(kind), std::to_string(level));
}

// Cells go into locals first, and the fields are set only after the last check.
bool Room::ReadSharedColumns(RoomTypeId kind, int32_t level, rows::RowReader& r) {
    std::string nextName, nextMessage, materialText;
    int32_t gold = 0;
    r.ShownText("roomname", nextName);
    r.Int("upgradegold", gold);
    r.ShownText("upmessage", nextMessage);
    r.Text("material", materialText);
    // Also covers the kind's own columns, whose reader ignores the single results.
    if (!r.ok()) return false;
    auto items = StringUtil::StringToDic(materialText);
    if (!items) {
        r.Fail("material", "not an item list");
        return false;
    }
    lv = level;
    roomname = std::move(nextName);
    upgradegold = gold;
    upmessage = std::move(nextMessage);
    roomTypeId = kind;
    // Cleared first, or items needed only for the previous level would stay in the list.
    material.clear();
    for (auto& [id, num] : *items) material[id] = num;
    return true;
}

bool ReadInt64Cell(rows::RowReader& r, const char* column, int64_t& out) {
    std::string text;
    if (!r.Text(column, text)) return false;
    // Decimal with an optional sign and blanks around, as the 32-bit cells read.
    size_t b = text.find_first_not_of(" \t"), e = text.find_last_not_of(" \t");
    // A cell of blanks only becomes an empty view, which the test below reports.
    std::string_view s = b == std::string::npos ? std::string_view() : std::string_view(text).substr(b, e - b + 1);
    // std::from_chars takes no plus sign, so "+5" loses it here; "+-5" keeps it and is refused.
    if (s.size() > 1 && s.front() == '+' && s[1] != '-') s.remove_prefix(1);
    int64_t v = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The end pointer must reach the end of the text: "12x" stops at the x and fails. A number too
    // large for 64 bits fails through ec, and out keeps its value.
    if (s.empty() || ec != std::errc() || ptr != s.data() + s.size()) {
        r.FailCell(column, text, "is not a 64-bit integer");
        return false;
    }
    out = v;
    return true;
}
