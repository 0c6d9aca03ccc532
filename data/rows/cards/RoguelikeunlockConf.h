#pragma once
// One unlock milestone of the card run, a row of table "roguelikeunlock".
#include <optional>
#include <string>

#include "data/rows/Cells.h"

class RoguelikeunlockConf {
public:
    inline static const std::string kTable = "roguelikeunlock";

    int32_t locknum = 0;
    std::string secretweapon;
    std::string id;
    std::string card;

    RoguelikeunlockConf() = default;
    static std::optional<RoguelikeunlockConf> ById(const std::string& id);
    bool Init(const rows::Json& row);
    void Read(rows::RowReader& r);
};
