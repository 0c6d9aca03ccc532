#pragma once
// One equipment kind, a row of table "equip". An Equip rebuilds it from its equipment id.
#include <optional>
#include <string>
#include <vector>

#include "data/rows/Cells.h"

class EquipConf {
public:
    inline static const std::string kTable = "equip";

    std::string e_invitaion;  // materials to build it, a pair list (GetRequirement)
    std::string e_type;
    std::string e_info;
    std::string e_level;
    std::string e_name;
    int32_t e_price = 0;
    std::string e_rank;
    std::string id;
    rows::Dict<float> e_status;  // stat name -> value
    std::string icon;
    float extraeffectnum = 0;
    std::vector<std::string> e_area;
    std::string m_type;  // column "module_type"

    EquipConf() = default;
    static std::optional<EquipConf> ById(const std::string& id);
    static std::optional<EquipConf> ByRow(const rows::Json& row);
    bool InitEquipConf(const rows::Json& row);
    bool InitEquipConf(const std::string& id);
    bool InitEquipConf(const char* id) { return InitEquipConf(std::string(id)); }
    // No id: the row's own `id`.
    bool InitEquipConf() { return InitEquipConf(std::string(id)); }

    // Material id -> count from `e_invitaion`, a new map each call; none (one error line) for an
    // entry without a count, a count that is not an integer or a repeated material.
    std::optional<rows::Dict<int32_t>> GetRequirement() const;

    void Read(rows::RowReader& r);

    // A saved equipment item carries its row whole.
    template <class Self, class V> static void SaveMembers(Self& self, V& v) {
        v("e_invitaion", self.e_invitaion);
        v("e_type", self.e_type);
        v("e_info", self.e_info);
        v("e_level", self.e_level);
        v("e_name", self.e_name);
        v("e_price", self.e_price);
        v("e_rank", self.e_rank);
        v("id", self.id);
        v("e_status", self.e_status);
        v("icon", self.icon);
        v("extraeffectnum", self.extraeffectnum);
        v("e_area", self.e_area);
        v("m_type", self.m_type);
    }
};
