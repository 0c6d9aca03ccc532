#pragma once
// One NPC ship kind, a row of table "npcboat": the battle values before the level and type
// factors.
#include <optional>
#include <string>
#include <vector>

#include "data/fleet/Equip.h"
#include "data/rows/Cells.h"

class Npcboat {
public:
    inline static const std::string kTable = "npcboat";

    std::string id;
    std::string logoid;
    float fp = 0;
    float fgt = 0;
    float end = 0;
    float sn = 0;
    float amr = 0;
    float fprange = 0;
    std::string batai;  // battle behaviour "1"–"4"
    float fdatk = 0;
    float fddef = 0;
    float dmper = 0;
    float cdatk = 0;
    float cddef = 0;
    float fpsp = 0;  // long-range cooldown, milliseconds
    // None without an "equip" column or with "0"; a new item per listed id otherwise.
    std::optional<std::vector<Equip>> ancesterEquipList;

    Npcboat() = default;
    // A ship listing an equipment id the table lacks does not read.
    bool InitNpcboat(const rows::Json& row);
    static std::optional<Npcboat> ById(const std::string& id);

    void Read(rows::RowReader& r);
};
