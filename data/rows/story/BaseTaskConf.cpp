/*
 * Reads the columns story steps share and breaks the status cell into conditions keyed by code.
 */
#include "data/rows/story/BaseTaskConf.h"

rows::Dict<std::string> BaseTaskConf::ReadStatus(const std::string& cell) {
    rows::Dict<std::string> out;
    for (const auto& entry : rows::Split(cell, ';')) {
        size_t comma = entry.find(',');
        if (comma == std::string::npos) continue;
        // Only the first comma splits, so "3,10,20" gives code "3" with parameters "10,20".
        std::string code = entry.substr(0, comma);
        std::string params = entry.substr(comma + 1);
        // Entries with the same code are merged: "1,5;2,8;1,6" gives "1" the text "5,6" and "2"
        // the text "8".
        auto it = out.find(code);
        if (it == out.end())
            out.emplace(std::move(code), std::move(params));
        else
            it->second += "," + params;
    }
    return out;
}

void BaseTaskConf::InitBaseTaskConf(rows::RowReader& r) {
    r.Text("id", id);
    r.CommaList("type", type);
    r.Int("delay", delay);
    r.Text("chatid", chatid);
    r.Text("leadstory", leadstory);
    r.Text("nextstory", nextstory);
    std::string cell;
    if (r.Text("status", cell)) status = ReadStatus(cell);
    r.Text("gift", gift);
    r.Int("part", part);
    r.ShownText("title", title);
    r.ShownText("target", target);
}
