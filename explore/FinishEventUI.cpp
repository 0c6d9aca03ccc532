/*
 * Ends a war event on the sea map by passing control through nested callbacks: opening dialogue,
 * shared event panel, closing dialogue, then Close. One pause level is taken at the start and
 * given back only at the end of that chain, or at once when the event has no row. The callbacks
 * share ownership of the event, so it outlives Start.
 */
#include "explore/FinishEventUI.h"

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
#include "world/events/FinishEvent.h"

namespace {
constexpr int32_t kMaxExtraBattleLv = 30;

// The war is over either way: a victory raises the war fleets' level and pays the row's reward.
void Close(const std::shared_ptr<FinishEvent>& event, bool isFinished) {
    // Without user data nothing is changed or paid; the caller still gives the pause level back.
    if (!Grid::userData) return;
    UserData& user = *Grid::userData;
    if (isFinished) {
        // One level per victory, held at 30: 29 becomes 30 and 30 stays 30.
        user.rank.extraBattleLv = std::min(kMaxExtraBattleLv, user.rank.extraBattleLv + 1);
        if (const FinishEventConf* row = event->GetConf())
            if (std::optional<rows::Dict<int32_t>> reward = row->GetReapy())
                for (const auto& [item, count] : *reward) user.ChangeMaterialNum(item, count);
    }
    user.rank.portOfBattle.clear();
    user.rank.battleEvent.reset();
}
}  // namespace

void FinishEventUI::Start(const std::string& id, bool isFinished) {
    // An installed hook replaces the whole flow, pause handling included.
    if (start) return start(id, isFinished);
    NotBuiltYet("FinishEventUI (its own panel; the shared event panel stands in)");
    TimePause::Add();
    DetailUI::UpdateMoveUI();
    auto event = std::make_shared<FinishEvent>(id);
    const FinishEventConf* row = event->GetConf();
    if (!row) {
        // Still closed: a war whose close cannot be read must not hold its ports for ever.
        tLog::LogError("FinishEventUI::Start: closing event \"" + id + "\" has no row; the war ends without it", "");
        // Passing false means that even a victory pays nothing and raises no level on this path.
        Close(event, false);
        TimePause::Reduce();
        return;
    }
    const FinishEventConf shown = *row;
    event->ShowStartDiag([event, shown, isFinished] {
        FloatEventPanel::OpenOrGoOn(shown.name, shown.beginText, shown.endText, "", [event, isFinished] {
            event->ShowEndDiag([event, isFinished] {
                Close(event, isFinished);
                TimePause::Reduce();
            });
        });
    });
}
