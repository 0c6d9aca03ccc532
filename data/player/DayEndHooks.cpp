#include "data/player/DayEndHooks.h"

#include <utility>

#include "data/TimePause.h"
#include "shell/log/tLog.h"
#include "shell/say/ScreenSay.h"

namespace {
void Missing(const char* call, const std::string& what) {
    tLog::LogError(std::string("DayEndHooks::") + call + ": no panel installed; " + what + " is not shown", "");
}
}  // namespace

void DayEndHooks::StartWar(const std::string& id, const std::string& dateKey) {
    if (!startWar) return Missing("StartWar", "war \"" + id + "\"");
    startWar(id, dateKey);
}

void DayEndHooks::WarTimedOut(const std::string& closingId) {
    if (!warTimedOut) return Missing("WarTimedOut", "closing event \"" + closingId + "\"");
    warTimedOut(closingId);
}

void DayEndHooks::StartHistory(const std::string& id) {
    if (!startHistory) return Missing("StartHistory", "history event \"" + id + "\"");
    startHistory(id);
}

void DayEndHooks::StartSailEvent(std::shared_ptr<SailEvent> event) {
    if (!startSailEvent) return Missing("StartSailEvent", "the sea event");
    startSailEvent(std::move(event));
}

void DayEndHooks::QuarterlyReport() {
    if (quarterlyReport) return quarterlyReport();
    Missing("QuarterlyReport", "the quarterly report");
    TimePause::Reduce();  // the quarter's chat handed its level over to the report
}

void DayEndHooks::SailingShare() {
    if (sailingShare) return sailingShare();
    Missing("SailingShare", "the scavenge offer");
    // Nothing to answer: the mate's box goes with the level it holds.
    ScreenSay::CloseChat();
    TimePause::Reduce();
}

void DayEndHooks::GirlMail(const std::string& mail, std::function<void()> then) {
    if (!girlMail) {
        Missing("GirlMail", "mail \"" + mail + "\"");
        if (then) then();  // gives back the level of the line before it, and goes on to the next mail
        return;
    }
    girlMail(mail, std::move(then));
}
