/*
 * Keeps a closing event's row, reading it late if needed, and plays its two dialogues through
 * ShowDiag.
 */
#include "world/events/FinishEvent.h"

#include <utility>

namespace {
constexpr int kDiagY = 420;
}

// A row that does not read leaves id empty as well, so GetConf then returns null without another
// lookup.
FinishEvent::FinishEvent(const std::string& rowId) {
    if (std::optional<FinishEventConf> row = FinishEventConf::ById(rowId)) *this = FinishEvent(std::move(*row));
}

FinishEvent::FinishEvent(FinishEventConf row) : conf(std::move(row)) { id = conf->id; }

const FinishEventConf* FinishEvent::GetConf() {
    if (!conf && !id.empty()) conf = FinishEventConf::ById(id);
    return conf ? &*conf : nullptr;
}

void FinishEvent::ShowStartDiag(Global::CallBack callback) {
    const FinishEventConf* row = GetConf();
    // Without a row, "0" makes ShowDiag run the callback at once.
    ShowDiag(row ? row->beginDiag : "0", std::move(callback), kDiagY);
}

void FinishEvent::ShowEndDiag(Global::CallBack callback) {
    const FinishEventConf* row = GetConf();
    ShowDiag(row ? row->endDiag : "0", std::move(callback), kDiagY);
}
