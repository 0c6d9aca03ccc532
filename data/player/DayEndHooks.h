#pragma once
// The calendar's calls into the panels of the day's events: each panel installs its entry at
// registration. Left empty, the day's step logs one error line and shows nothing; where the step
// holds a pause level for the panel, it is given back.
#include <functional>
#include <memory>
#include <string>

#include "shell/util/StandInHook.h"

class SailEvent;

struct DayEndHooks {
    DayEndHooks() = delete;

    // BattleEventUI::Start(id, date key): a war breaks out, its talk and then its panel.
    inline static StandInHook<void(const std::string& id, const std::string& dateKey)> startWar;
    // FinishEventUI::Start(closing event, false): a war ran out of time.
    inline static StandInHook<void(const std::string& closingId)> warTimedOut;
    // HistoryUI::Start(id, no callback, 420)
    inline static StandInHook<void(const std::string& id)> startHistory;
    // SailEventUI::Start(event, no callback): the fifteenth day at sea.
    inline static StandInHook<void(std::shared_ptr<SailEvent>)> startSailEvent;
    // QuarterlyReportUI::InitQuarterlyReportUI, after the quarter's chat; it takes over the level
    // the chat holds.
    inline static StandInHook<void()> quarterlyReport;
    // NpcChatUI::InitSailingShare: the scavenge offer under the mate's line, which holds the box
    // and its level until it is answered.
    inline static StandInHook<void()> sailingShare;
    // MarketNpcChatUI::InitEmailUI: a girl's mail; `then` runs when it is read.
    inline static StandInHook<void(const std::string& mail, std::function<void()> then)> girlMail;

    static void StartWar(const std::string& id, const std::string& dateKey);
    static void WarTimedOut(const std::string& closingId);
    static void StartHistory(const std::string& id);
    static void StartSailEvent(std::shared_ptr<SailEvent> event);
    static void QuarterlyReport();
    static void SailingShare();
    static void GirlMail(const std::string& mail, std::function<void()> then);
};
