#pragma once
// A dated history event, a row of table "history": two dialogues around its panel.
#include <optional>
#include <string>

#include "data/rows/events/HistoryConf.h"
#include "world/events/Event.h"

class History : public Event {
public:
    std::optional<HistoryConf> conf;  // not saved

    History() = default;
    explicit History(const std::string& rowId);
    explicit History(HistoryConf row);

    // The row, read from `id` when absent; null (one error line) when it cannot be read.
    const HistoryConf* GetConf();
    void ShowStartDiag(Global::CallBack callback);
    void ShowEndDiag(Global::CallBack callback, int y);
};
