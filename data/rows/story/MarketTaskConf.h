#pragma once
// One market task, a row of table "marketTask". A market task keeps it in a saved field, so the
// save holds every public field, in this order.
#include <optional>
#include <string>
#include <vector>

#include "data/rows/Cells.h"

class MarketTaskConf {
public:
    inline static const std::string kTable = "marketTask";

    std::string id;
    std::string type;  // "1" pirates, "2" goods, "3" discovery report, "4" sea monster
    std::string info;  // text id of the task text
    std::vector<std::string> state;  // parameters, by position per type
    std::string award;
    std::string area;  // sea area
    std::string port;

    MarketTaskConf() = default;
    // An id the table lacks gives an empty row, silently; none only for a row that does not read.
    static std::optional<MarketTaskConf> ById(const std::string& id);

    // The task text as the street NPC says it, and as the task office writes it ("Taskinfo" in the
    // text id read as "Taskman", plus the port). A placeholder whose `state` entry is missing stays
    // in the text, with one error line naming the task.
    std::string GetNpcSayInfo() const;
    std::string GetTaskManInfo() const;
    // A literal title by type; empty for any other type.
    std::string GetTitle() const;

    // How many `state` entries a type reads (0 for a type without placeholders).
    static size_t StateEntriesNeeded(const std::string& type);

    void Read(rows::RowReader& r);

    template <class Self, class V> static void SaveMembers(Self& self, V& v) {
        v("id", self.id);
        v("type", self.type);
        v("info", self.info);
        v("state", self.state);
        v("award", self.award);
        v("area", self.area);
        v("port", self.port);
    }

private:
    std::string Replaced(std::string text) const;
};
