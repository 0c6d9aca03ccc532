#pragma once
// One NPC fleet: captain, up to nine ships by battle position, their skills, formation, loot and
// the lines said around the fight. The base of every fleet kind; each kind reads its own table.
#include <optional>
#include <string>
#include <vector>

#include "data/rows/Cells.h"
#include "data/rows/Enums.h"
#include "data/rows/fleet/Skill.h"

class Npcfleet {
public:
    std::string id;
    std::string logoid;
    std::string name;
    std::string rank;
    std::string captain;
    CountryType nation = CountryType::Country_None;
    std::string npctype;
    std::string drop;
    std::string desc;
    std::string atkmes;
    std::optional<std::string> winmes;  // none or "0": no win line
    int32_t flagship = 0;               // counted from 1 over the non-empty positions
    std::optional<std::string> defmes;
    int32_t minlevel = 0;
    std::vector<std::string> ships;  // "npcboat" id per position, "0" for an empty one
    std::vector<std::optional<Skill>> skills;
    std::string captainname;
    Formation formation = Formation::tiger;

    Npcfleet() = default;
    virtual ~Npcfleet() = default;
    Npcfleet(const Npcfleet&) = default;
    Npcfleet& operator=(const Npcfleet&) = default;

    // Fills the columns every fleet table shares. A refill starts `ships` and `skills` afresh, so
    // a fleet filled twice still has nine positions. False leaves the fleet as it was.
    virtual bool init(const rows::Json& row);

    // The opening line of a defence battle: `defmes`, or `atkmes` when it has none.
    std::string GetDefmes() const;

    // Table named in error lines (the table the row came from).
    const std::string& table() const { return table_; }

protected:
    explicit Npcfleet(std::string table) : table_(std::move(table)) {}
    std::string table_ = "npcfleet";
};
