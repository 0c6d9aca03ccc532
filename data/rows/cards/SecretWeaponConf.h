/*
 * Keeps a relic's cells as plain public members with empty or zero defaults, so an object that
 * Init or ById has not filled is still well defined but stands for no row.
 */
#pragma once
// One relic of the card run, a row of table "secretweapon".
#include <optional>
#include <string>
#include <vector>

#include "data/rows/Cells.h"

class SecretWeaponConf {
public:
    inline static const std::string kTable = "secretweapon";

    std::string id;
    std::string name;
    std::string icon;
    std::string info;
    std::string shownum;
    std::string unlock;
    std::string type;
    std::vector<std::string> dropdis;
    int32_t price = 0;

    SecretWeaponConf() = default;
    bool Init(const rows::Json& row);
    static std::optional<SecretWeaponConf> ById(const std::string& id);

    void Read(rows::RowReader& r);
};
