#pragma once
// The skill printed on a card-run card, a row of table "roguelikecardskill". A chained skill is
// read in full when its head is read; a chain that comes back to an id it already holds is cut there.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/rows/Cells.h"

class RLcardskillconf {
public:
    inline static const std::string kTable = "roguelikecardskill";

    std::string id;
    std::string skill;
    std::string skillinfo;
    int32_t target = 0;
    int32_t stage = 0;
    int32_t objects = 0;
    int32_t alg = 0;
    int32_t num = 0;
    int32_t times = 0;
    std::shared_ptr<RLcardskillconf> nextskill;
    std::string remove;

    RLcardskillconf() = default;
    // None (and the reader's error line) when the row is missing or broken.
    static std::shared_ptr<RLcardskillconf> ById(const std::string& id);
    bool Init(const rows::Json& row);

    // `chain`: the ids above this one in its chain.
    void Read(rows::RowReader& r, std::vector<std::string>& chain);
    static std::shared_ptr<RLcardskillconf> ById(const std::string& id, std::vector<std::string>& chain);
};
