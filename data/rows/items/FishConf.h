#pragma once
// One fish, a row of table "fish".
#include <optional>
#include <string>

#include "data/rows/Cells.h"

class FishConf {
public:
    inline static const std::string kTable = "fish";

    std::string id;
    std::string name;
    std::string rare;
    std::string info;
    std::string icon;
    int32_t price = 0;
    std::string num;  // the fishing uncle's stock

    FishConf() = default;
    static std::optional<FishConf> ById(const std::string& id);
    bool Init(const rows::Json& row);
    bool Init(const std::string& id);
    bool Init(const char* id) { return Init(std::string(id)); }
    // No id: the row's own `id`.
    bool Init() { return Init(std::string(id)); }

    void Read(rows::RowReader& r);
};
