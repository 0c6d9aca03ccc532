#pragma once
// One battle skill, a row of table "skill".
#include <optional>
#include <string>

#include "data/rows/Cells.h"

class Skill {
public:
    inline static const std::string kTable = "skill";

    std::string id;
    std::string name;
    std::string info;
    int32_t point = 0;
    std::string say;

    Skill() = default;
    static std::optional<Skill> ById(const std::string& id);
    bool InitSkill(const rows::Json& row);
    bool InitSkill(const std::string& id);  // no fallback to the own id
    bool InitSkill(const char* id) { return InitSkill(std::string(id)); }

    void Read(rows::RowReader& r);

    // Saved whole where a save carries a skill.
    template <class Self, class V> static void SaveMembers(Self& self, V& v) {
        v("id", self.id);
        v("name", self.name);
        v("info", self.info);
        v("point", self.point);
        v("say", self.say);
    }
};
