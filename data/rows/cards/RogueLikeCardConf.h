#pragma once
// One card of the card run, a row of "roguelikecardconf" (base cards) or "roguelikecardlvupconf"
// (the same ids levelled; a levelled row's name holds "+").
#include <memory>
#include <optional>
#include <string>

#include "data/rows/Cells.h"
#include "data/rows/cards/RLcardskillconf.h"

class RogueLikeCardConf {
public:
    inline static const std::string kTable = "roguelikecardconf";
    inline static const std::string kLvUpTable = "roguelikecardlvupconf";
    // The name the rank draw reads the base table under (the same file).
    inline static const std::string kRankTable = "RogueLikeCardConf";

    std::string id;
    std::string name;
    std::string icon;
    std::string info;
    std::string job;
    std::string rare;  // "SS", "S", "A", "B", "C"; "Z" junk, never levelled
    int32_t cost = 0;
    int32_t atk = 0;
    int32_t def = 0;
    std::shared_ptr<RLcardskillconf> skill;  // none for "0" or an empty cell
    std::string unlock;

    RogueLikeCardConf() = default;
    static std::optional<RogueLikeCardConf> ById(const std::string& id, bool isLvUp);
    bool Init(const rows::Json& row, bool isLvUp = false);
    bool IsLevelled() const { return name.find('+') != std::string::npos; }

    void Read(rows::RowReader& r);
};
