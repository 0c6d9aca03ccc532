/*
 * Runs the shared fill on a copy, adds speed and description, and assigns the copy only if both
 * parts read.
 */
#include "data/rows/npc/PathFleet.h"

#include "data/rows/Steps.h"

bool PathFleet::init(const rows::Json& row) {
    PathFleet next = *this;
    bool ok = next.Npcfleet::init(row);
    if (!rows::KeepReading(ok)) return false;
    rows::RowReader r(table_, row);
    r.Float("sp", next.sp);
    r.ShownText("info", next.info);
    if (!ok || !r.ok()) return false;
    PathFleet::operator=(next);
    return true;
}
