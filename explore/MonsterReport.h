#pragma once
// The reward lists of table "drop", by reward type or by drop id, and the nation contribution a
// reported discovery of a grade brings. A panel singleton used only through its static lookups.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "shell/ui/SingletonBase.h"

class MonsterReport : public SingletonBase<MonsterReport> {
public:
    using DropList = std::vector<std::vector<std::string>>;

    // The list of the first row (table order) whose "type" is `type`; none when no row has it, an
    // empty list when that row lists nothing. Entries are the cells split at "," ("null" left out).
    static std::optional<DropList> getDropListByType(const std::string& type);
    // The entries of "drop" row `dropId` as the row gives them ("null" entries left out): an item
    // id, a count and, where the row gives one, a third text the caller reads (the battle loot a
    // rate out of 10000); empty when the table has no such row.
    static DropList getDropListByID(const std::string& dropId);
    // C 330, B 460, A 580, S 950, SS 2200; any other text (a lower-case grade too) 0.
    static int32_t GetNationContribution(const std::string& monsterLv);
};
