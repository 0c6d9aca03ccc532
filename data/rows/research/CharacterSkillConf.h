#pragma once
// One captain character skill, a row of table "CharacterSkill".
#include <optional>
#include <string>

#include "data/rows/Cells.h"

class CharacterSkillConf {
public:
    inline static const std::string kTable = "CharacterSkill";

    int32_t id = 0;
    std::string name;
    std::string info;
    int32_t culturecost = 0;
    int32_t sciencecost = 0;
    int32_t pre_id = 0;  // the skill to learn first

    CharacterSkillConf() = default;
    // An id the table lacks gives the row at its defaults, silently; none only for a row that is
    // there and does not read.
    static std::optional<CharacterSkillConf> ById(const std::string& id);
    bool InitCharacterSkillConf(const rows::Json& row);

    void Read(rows::RowReader& r);
};
