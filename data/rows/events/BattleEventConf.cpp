/*
 * Fills a regional war from its table row and picks the areas it strikes. ById and ByRow fill a
 * fresh conf and hand it out only if that succeeded, so a caller never gets a half-read one. The
 * area list is kept whole, and the draw is made anew on each GetTriggerArea call, so a caller that
 * needs one lasting answer must keep the result.
 */
#include "data/rows/events/BattleEventConf.h"

#include "shell/util/MathUtil.h"

void BattleEventConf::Read(rows::RowReader& r) {
    r.Text("id", id);
    r.Text("icon", icon);
    r.ShownText("name", name);
    r.ShownText("begin", beginText);
    r.ShownText("end", endText);
    r.Text("date", date);
    r.Text("start", yearStart);
    r.Text("finish", yearEnd);
    r.Text("chat1id", beginDiag);
    r.Text("chat2id", endDiag);
    r.Text("all", isRandomArea);
    r.Text("battlechat1", battleStartDiag);
    r.Text("battlechat2", battleEndDiag);
    r.Text("storybattle", fleetId);
    r.Text("over1", finishedEvent);
    r.Text("over2", failureEvent);
    // The column is asked for but its value is kept in no field.
    r.Require("enemyType");
    triggerInterval = 2;
    persistTime = 12;
    r.CommaList("area", triggerArea);
}

bool BattleEventConf::Init(const rows::Json& row) { return rows::FillFromRow(*this, kTable, row); }

std::optional<BattleEventConf> BattleEventConf::ById(const std::string& rowId) {
    BattleEventConf c;
    if (!rows::FillFromId(c, kTable, rowId)) return std::nullopt;
    return c;
}

std::optional<BattleEventConf> BattleEventConf::ByRow(const rows::Json& row) {
    BattleEventConf c;
    if (!c.Init(row)) return std::nullopt;
    return c;
}

std::vector<std::string> BattleEventConf::GetTriggerArea() const {
    if (isRandomArea != "0") return triggerArea;
    // A filled row always has at least one area; a conf nobody filled has none to draw from.
    if (triggerArea.empty()) return {};
    int n = static_cast<int>(triggerArea.size());
    int at = MathUtil::GetIntRandom(0, n, true);
    // An index outside the list falls back to the first area.
    if (at < 0 || at >= n) at = 0;
    return {triggerArea[static_cast<size_t>(at)]};
}
