#pragma once
// One gem (gift) kind, a row of table "gem"; built by id only, and the id is the one asked for.
#include <optional>
#include <string>

#include "data/rows/Cells.h"
#include "data/rows/Enums.h"

class GemConf {
public:
    inline static const std::string kTable = "gem";

    std::string id;
    std::string name;
    GiftLike type = GiftLike::None;  // last digit of the "type" text id
    std::string info;
    int32_t price = 0;
    int32_t love = 0;  // affection a girl gains from it

    GemConf() = default;
    static std::optional<GemConf> ById(const std::string& id);

    // The kind's number, the last character of a kind's text id; none for an empty text or a
    // last character that is not a digit.
    static std::optional<GiftLike> GetGiftLike(const std::string& code);
    // The shown name of the gem's kind.
    std::string GetTypeName() const;

    void Read(rows::RowReader& r);

private:
    std::string code;  // the whole "type" cell

public:
    std::string icon;
};
