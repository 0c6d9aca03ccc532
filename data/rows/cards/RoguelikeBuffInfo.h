#pragma once
// The explanation of one status icon of the card-run battle, a row of table "roguelikebuffinfo".
#include <optional>
#include <string>

#include "data/rows/Cells.h"

class RoguelikeBuffInfo {
public:
    inline static const std::string kTable = "roguelikebuffinfo";

    std::string id;
    std::string icon;
    std::string name;
    std::string info;

    RoguelikeBuffInfo() = default;
    static std::optional<RoguelikeBuffInfo> ById(const std::string& id);
    bool Init(const rows::Json& row);
    void Read(rows::RowReader& r);
};
