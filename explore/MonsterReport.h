#pragma once
// The sea map's battle report. Until its panel is built, only the drop-list lookup the loot draw
// needs.
#include <string>
#include <vector>

class MonsterReport {
public:
    MonsterReport() = delete;

    // The entries of "drop" row `dropId`, each the three texts item id, count and rate out of
    // 10000 ("null" entries left out); empty when the table has no such row. An entry that is
    // not three texts is left out with an error line.
    static std::vector<std::vector<std::string>> getDropListByID(const std::string& dropId);
};
