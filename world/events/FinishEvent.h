#pragma once
// The close of a regional war, a row of table "eventfinish": its two dialogues and its reward.
#include <optional>
#include <string>

#include "data/rows/events/FinishEventConf.h"
#include "world/events/Event.h"

class FinishEvent : public Event {
public:
    std::optional<FinishEventConf> conf;  // not saved

    FinishEvent() = default;
    explicit FinishEvent(const std::string& rowId);
    explicit FinishEvent(FinishEventConf row);

    // The row, read from `id` when absent; null (one error line) when it cannot be read.
    const FinishEventConf* GetConf();
    void ShowStartDiag(Global::CallBack callback);
    void ShowEndDiag(Global::CallBack callback);
};
