#pragma once
// One skill of a card-run enemy, a row of table "roguelikecardenemyskill". An id the table lacks
// gives an empty record; a chained skill is read in full, cut where the chain repeats an id.
#include <memory>
#include <string>
#include <vector>

#include "data/rows/Cells.h"

class RLcardenemyskillconf {
public:
    inline static const std::string kTable = "roguelikecardenemyskill";

    std::string id;
    std::string name;
    std::string type;
    std::string info;
    std::string skillinfo;
    std::string icon;
    std::string attacknum;  // parsed where a hit is computed
    int32_t times = 0;
    std::string defense;  // parsed where the armour is given
    int32_t target = 0;
    int32_t stage = 0;
    int32_t objects = 0;
    int32_t alg = 0;
    int32_t num = 0;
    int32_t cd = 0;
    int32_t cdstate = 0;
    std::shared_ptr<RLcardenemyskillconf> nextskill;

    RLcardenemyskillconf() = default;
    // Always a record: empty for an id the table lacks; none only for a row that does not read.
    static std::shared_ptr<RLcardenemyskillconf> ById(const std::string& id);
    bool Init(const rows::Json& row);

    void Read(rows::RowReader& r, std::vector<std::string>& chain);
    static std::shared_ptr<RLcardenemyskillconf> ById(const std::string& id, std::vector<std::string>& chain);
};
