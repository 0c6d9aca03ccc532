// What the room panels and the equipment list rely on: a room level never asks for money as a
// material (the level-up reads the material bag only, so it could never pass), and every cannon
// fires (the shots divide by its reload), and every pendant names its defence (the list shows it).
#include <string>

#include "data/rows/Cells.h"
#include "data/rows/check/DataCheck.h"
#include "data/rows/check/RefChecks.h"

namespace rows {
namespace {

const char* kRoomTables[] = {"captain", "warehouse", "sailorroom", "engineroom",
                             "cannonroom", "kitchen", "warroom", "trainingroom"};

// The value of a "key,value" stat, or none when the row lists no such stat.
std::optional<std::string> Stat(const Json& row, const std::string& key) {
    auto it = row.find("e_status");
    if (it == row.end() || !it->is_array()) return std::nullopt;
    for (const Json& pair : *it) {
        if (!pair.is_string()) continue;
        const std::string s = pair.get<std::string>();
        const size_t comma = s.find(',');
        if (comma != std::string::npos && s.substr(0, comma) == key) return s.substr(comma + 1);
    }
    return std::nullopt;
}

void CheckRoomMaterials(RefChecks& r) {
    for (const char* table : kRoomTables) {
        r.Each(table, [&](const std::string& key, const Json& row) {
            auto cell = RefChecks::Cell(row, "material");
            if (!cell) return;
            for (size_t at = 0; at < cell->size();) {
                const size_t end = std::min(cell->find(';', at), cell->size());
                const std::string entry = cell->substr(at, end - at);
                if (entry.substr(0, entry.find(',')) == "6093")
                    r.Err(table, key, "material", "asks for money \"6093\", which the level-up never finds in the material bag");
                at = end + 1;
            }
        });
    }
}

void CheckEquipFigures(RefChecks& r) {
    r.Each("equip", [&](const std::string& key, const Json& row) {
        const std::string type = RefChecks::Cell(row, "e_type").value_or("");
        if (type == "2605") {
            auto sp = Stat(row, "c_sp");
            double v = 0;
            try {
                v = sp ? std::stod(*sp) : 0;
            } catch (const std::exception&) {
                v = 0;
            }
            if (!(v > 0)) r.Err("equip", key, "e_status", "a cannon without a \"c_sp\" above 0 has no shot count");
        }
        const std::string kind = RefChecks::Cell(row, "module_type").value_or("");
        if ((kind == "6" || kind == "7") && !Stat(row, "c_des"))
            r.Err("equip", key, "e_status", "a pendant without \"c_des\" shows no defence in the equipment list");
    });
}

const RegisterReferenceCheck kRoomChecks([](CheckContext& c) {
    RefChecks r(c);
    CheckRoomMaterials(r);
    CheckEquipFigures(r);
});

}  // namespace
}  // namespace rows
