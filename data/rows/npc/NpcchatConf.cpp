/*
 * Loads one chat row by id and keeps its lines in order; a failed array read leaves the message
 * list as it was.
 */
#include "data/rows/npc/NpcchatConf.h"

void NpcchatConf::Read(rows::RowReader& r) {
    r.Require("id");
    std::vector<std::string> all;
    if (!r.Array("message", all)) return;
    message.clear();
    for (auto& m : all)
        if (m != "null") message.push_back(std::move(m));
}

std::optional<NpcchatConf> NpcchatConf::ById(const std::string& rowId) {
    NpcchatConf c;
    if (!rows::FillFromId(c, kTable, rowId)) return std::nullopt;
    return c;
}
