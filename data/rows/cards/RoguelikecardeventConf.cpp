/*
 * Fills an event from the street or trial table, chosen by one flag, and gathers the per-area
 * columns into a single map.
 */
#include "data/rows/cards/RoguelikecardeventConf.h"

#include "engine/core/Log.h"

void RoguelikecardeventConf::Read(rows::RowReader& r) {
    r.Text("id", id);
    r.ShownText("name", name);
    r.ShownText("info", info);
    r.Int("count", count);
    r.Text("eventbefore", eventbefore);
    r.Text("eventafter", eventafter);
    r.Text("eventgiveup", eventgiveup);
    distribute.clear();
    for (const char* area : kAreas) {
        const std::string column = std::string(area) + ".0";
        // Starts again at 0 for each area, so one area's count cannot carry over to the next.
        int32_t n = 0;
        r.Int(column.c_str(), n);
        distribute[area] = n;
    }
}

bool RoguelikecardeventConf::Init(const rows::Json& row, bool isTryTrain) {
    return rows::FillFromRow(*this, isTryTrain ? kTrialTable : kTable, row);
}

std::optional<RoguelikecardeventConf> RoguelikecardeventConf::ById(const std::string& rowId, bool isTryTrain) {
    const std::string& table = isTryTrain ? kTrialTable : kTable;
    std::string key = rowId;
    if (!rows::TableHas(table, key)) {
        eng::Log::Error(table, "初始化错误!!");
        // The substitute is looked up in the same table; if that lacks it too, the fill below
        // fails and the caller gets none.
        key = "event_1";
    }
    RoguelikecardeventConf e;
    if (!rows::FillFromId(e, table, key)) return std::nullopt;
    return e;
}
