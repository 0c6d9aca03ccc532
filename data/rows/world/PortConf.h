#pragma once
// One port, a row of table "port". Built on demand by every reader, never cached here.
#include <optional>
#include <string>
#include <vector>

#include "data/rows/Cells.h"

class goodsConf;

class PortConf {
public:
    inline static const std::string kTable = "port";

    std::string industrial;
    std::string palace;  // authority building code; "2" is treated apart
    std::vector<std::string> sgoods;  // special goods; the first is the specialty
    std::string id;
    int32_t investment = 0;
    std::string iinfo;
    int32_t capturehonor = 0;
    std::string area;    // the port's map section
    std::string tskill;  // "science" row taught at the school, or "null"
    std::string smarine;
    std::string main;    // "1" for a main port
    std::string nation;  // nation code of the first owner
    std::vector<std::string> bgoods;
    std::string classInfo;  // column "class"
    std::string icon;
    std::string info;
    std::string name;
    int32_t investmenthonor = 0;
    float lrat = 0;
    std::vector<std::string> lgood;
    std::vector<std::string> builds;  // "null": none; "404": five "-1"; else a comma list
    std::string gem;       // "gem" row sold by the thief, or "null"
    std::string sellfish;  // "fish" row sold by the fishing uncle, or "0"
    std::string newcardNPC;
    std::string drummer;   // "0", or a comma list of material names
    std::string fnpc;

    PortConf() = default;
    static std::optional<PortConf> ById(const std::string& id);
    bool InitPortConf(const rows::Json& row);
    bool InitPortConf(const std::string& id);  // no fallback to the own id
    bool InitPortConf(const char* id) { return InitPortConf(std::string(id)); }

    // The shown name of "port"[id]; "null" for a JSON-null member; none for an id the table lacks.
    static std::optional<std::string> GetName(const std::string& id);
    bool IsHasNewCardNpc() const { return newcardNPC == "1"; }
    // The specialty, the first of `sgoods`, as a goods row.
    std::optional<goodsConf> GetSGoods() const;
    // The materials the port's drummer exchanges. With "0": four different names of rarity C or B
    // drawn from table "drummer" (all of them, shuffled, with one error line, when it has fewer
    // than four, so bad data cannot hang the game); otherwise the cell's comma list in order.
    std::optional<std::vector<std::string>> GetExchangeMaterial() const;

    void Read(rows::RowReader& r);
};
