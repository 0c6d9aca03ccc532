/*
 * Starts a war event: its areas and ports go onto the standing, then the opening dialogue, the
 * shared event panel and the closing dialogue follow one another. Each step starts from the
 * callback of the one before, and only the last stores the event as the battle in progress. The
 * callbacks hold the event by shared_ptr, so it outlives Start. The pause level taken at the top
 * is given back on the missing-row exit or in the last callback.
 */
#include "explore/BattleEventUI.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "data/TimePause.h"
#include "data/player/UserData.h"
#include "explore/DetailUI.h"
#include "explore/FloatEventPanel.h"
#include "shell/core/Grid.h"
#include "shell/log/NotBuiltYet.h"
#include "shell/log/tLog.h"
#include "world/PortUtil.h"
#include "world/events/BattleEvent.h"

namespace {
void AddOnce(std::vector<std::string>& list, const std::string& id) {
    if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
}
}  // namespace

// An installed `start` replaces the whole flow, the pause included.
void BattleEventUI::Start(const std::string& id, const std::string& date) {
    if (start) return start(id, date);
    NotBuiltYet("BattleEventUI (its own panel; the shared event panel stands in)");
    TimePause::Add();
    DetailUI::UpdateMoveUI();
    auto event = std::make_shared<BattleEvent>(id);
    const BattleEventConf* row = event->GetConf();
    if (!row || !Grid::userData) {
        tLog::LogError("BattleEventUI::Start: war " + id + " has no row; no war breaks out", "");
        TimePause::Reduce();
        return;
    }
    // The event's own draw of areas, so the saved event and the standing name the same sections.
    Rank& rank = Grid::userData->rank;
    for (const std::string& area : event->area) {
        AddOnce(rank.areaOfBattle, area);
        for (const std::string& port : PortUtil::GetAllPortOfArea(area)) AddOnce(rank.portOfBattle, port);
    }
    // A copy, because the callbacks run after Start has returned and should not lean on the
    // pointer from GetConf.
    const BattleEventConf shown = *row;
    event->ShowStartDiag([event, shown, date] {
        FloatEventPanel::OpenOrGoOn(shown.name, shown.beginText, shown.endText, "", [event, date] {
            event->ShowEndDiag([event, date] {
                event->triggerTime = date;
                if (Grid::userData) Grid::userData->rank.battleEvent = event;
                TimePause::Reduce();
            });
        });
    });
}
