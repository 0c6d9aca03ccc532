/*
 * Keeps a history row, reading it late if needed, and plays its two dialogues through ShowDiag.
 */
#include "world/events/History.h"

#include <utility>

// The id stays even when the row does not read, so each GetConf call tries the table again.
History::History(const std::string& rowId) {
    id = rowId;
    conf = HistoryConf::ById(rowId);
}

History::History(HistoryConf row) : conf(std::move(row)) { id = conf->id; }

const HistoryConf* History::GetConf() {
    if (!conf && !id.empty()) conf = HistoryConf::ById(id);
    return conf ? &*conf : nullptr;
}

void History::ShowStartDiag(Global::CallBack callback) {
    const HistoryConf* row = GetConf();
    ShowDiag(row ? row->beginDiag : "0", std::move(callback), 420);
}

void History::ShowEndDiag(Global::CallBack callback, int y) {
    const HistoryConf* row = GetConf();
    ShowDiag(row ? row->endDiag : "0", std::move(callback), y);
}
