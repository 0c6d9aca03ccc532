#pragma once
// One ship model, a row of table "ship". A Ship keeps it in a saved field, and the save keeps only
// `id` and `cabinnum`: a ship read from a save finds `isDeal` false and refills the row by id.
#include <optional>
#include <string>

#include "data/rows/Cells.h"

class ShipConf {
public:
    inline static const std::string kTable = "ship";

    std::string id;
    std::string info;
    float edc = 0;
    std::string requirement;  // item list (StringUtil::StringToItems)
    std::string name;
    int32_t price = 0;
    std::string rank;
    std::string engine;  // "equip" row of the model's engine
    int32_t minsn = 0;
    std::string batai;
    std::string logoid;
    std::string cabintype;  // comma list of RoomTypeId numbers, one room each
    int32_t amr = 0;
    bool isDeal = false;  // true once filled from the table; never saved
    std::string cabinnum;

    ShipConf() = default;
    // The constructors by id and by row: none (and one error line) when the row does not read.
    static std::optional<ShipConf> ById(const std::string& id);
    static std::optional<ShipConf> ByRow(const rows::Json& row);
    // Fill by row or by id (no fallback to the own id); false leaves the row as it was.
    bool InitShipConf(const rows::Json& row);
    bool InitShipConf(const std::string& id);
    bool InitShipConf(const char* id) { return InitShipConf(std::string(id)); }

    void Read(rows::RowReader& r);

    template <class Self, class V> static void SaveMembers(Self& self, V& v) {
        v("id", self.id);
        v("cabinnum", self.cabinnum);
    }
};
