#pragma once
// One sailor kind, a row of table "sailor". A Sailor keeps it in a saved field and the save keeps
// only `id`; after a load, InitSailorConf() refills it from that id.
#include <optional>
#include <string>

#include "data/rows/Cells.h"
#include "data/rows/fleet/AutoSkill.h"
#include "data/rows/fleet/Skill.h"

class SailorConf {
public:
    inline static const std::string kTable = "sailor";

    float kllvup = 0;
    std::string deck;  // "npcdeck" row of the sailor's duel deck
    std::string pop;
    std::optional<Skill> skill;  // none for the cell "0"
    std::string sexual;
    std::optional<AutoSkill> autoskill;  // none for the cell "0"
    float lplvup = 0;
    int32_t minpop = 0;
    std::string id;
    float lp = 0;
    float fp = 0;
    int32_t fire = 0;
    std::string job;
    std::string info;
    std::string name;
    float salvup = 0;
    float kl = 0;
    float fplvup = 0;
    std::string anime;
    float sa = 0;
    std::string icon;

    SailorConf() = default;
    static std::optional<SailorConf> ById(const std::string& id);
    bool InitSailorConf(const rows::Json& row);
    bool InitSailorConf(const std::string& id);
    bool InitSailorConf(const char* id) { return InitSailorConf(std::string(id)); }
    // No id: the row's own `id` (a row a save restored with its id alone).
    bool InitSailorConf() { return InitSailorConf(std::string(id)); }

    // The shown name of a job code "1" to "8"; none for any other code ("01", " 1", "9").
    static std::optional<std::string> TransJob(const std::string& job);

    void Read(rows::RowReader& r);

    template <class Self, class V> static void SaveMembers(Self& self, V& v) { v("id", self.id); }
};
