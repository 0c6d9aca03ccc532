/*
 * Plays a history event as a chain of opening dialogue, shared panel and closing dialogue, holding
 * one pause level from start to end. The caller's callback runs last, after that level is given
 * back, and also when the row is missing.
 */
#include "explore/HistoryUI.h"

#include <memory>
#include <utility>

#include "data/TimePause.h"
#include "explore/DetailUI.h"
#include "explore/FloatEventPanel.h"
#include "shell/log/NotBuiltYet.h"
#include "shell/log/tLog.h"
#include "world/events/History.h"

void HistoryUI::Start(const std::string& id, Global::CallBack callBack, int y) {
    // With a hook installed, the pause level and the callback are left to it.
    if (start) return start(id, std::move(callBack), y);
    NotBuiltYet("HistoryUI (its own panel; the shared event panel stands in)");
    TimePause::Add();
    DetailUI::UpdateMoveUI();
    auto event = std::make_shared<History>(id);
    const HistoryConf* row = event->GetConf();
    if (!row) {
        tLog::LogError("HistoryUI::Start: history event " + id + " has no row; nothing is shown", "");
        TimePause::Reduce();
        if (callBack) callBack();
        return;
    }
    // Copied by value, so the later callbacks do not rely on the row pointer.
    const HistoryConf shown = *row;
    event->ShowStartDiag([event, shown, callBack, y] {
        FloatEventPanel::OpenOrGoOn(shown.name, shown.beginText, shown.endText, "", [event, callBack, y] {
            event->ShowEndDiag(
                [callBack] {
                    TimePause::Reduce();
                    if (callBack) callBack();
                },
                y);
        });
    });
}
