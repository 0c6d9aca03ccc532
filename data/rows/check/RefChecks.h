#pragma once
// Small helpers for the reference checks of fleets, events, stories, girls and cards: every fault
// is one line naming table, row, column and the id that is missing.
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

#include "data/rows/Cells.h"
#include "data/rows/check/DataCheck.h"

namespace rows {

class RefChecks {
public:
    explicit RefChecks(CheckContext& c) : c_(c) {}

    CheckContext& context() { return c_; }
    bool Has(const std::string& table, const std::string& id) const { return c_.Has(table, id); }

    // Walks the object rows of a table in table order.
    void Each(const std::string& table, const std::function<void(const std::string&, const Json&)>& fn) const {
        if (const Json* t = c_.Table(table))
            for (auto& [key, row] : t->items())
                if (row.is_object()) fn(key, row);
    }
    // A text cell; none when absent or not text (the shape check and the readers say so).
    static std::optional<std::string> Cell(const Json& row, const char* column) {
        auto it = row.find(column);
        if (it == row.end() || !it->is_string()) return std::nullopt;
        return it->get<std::string>();
    }

    void Err(const std::string& table, const std::string& key, const std::string& column, const std::string& problem) {
        c_.Error(ErrorLine(table, key, column, problem));
    }
    // `value`, met in (table, key, column), must be a row of `target`.
    void Ref(const std::string& table, const std::string& key, const std::string& column, const std::string& value,
             const std::string& target) {
        if (!c_.Has(target, value))
            Err(table, key, column, "\"" + CutCell(value) + "\" is no row of table \"" + target + "\"");
    }
    // The cell, unless it is one of the markers `none`, must be a row of `target`.
    void RefCell(const std::string& table, const std::string& key, const Json& row, const char* column,
                 const std::string& target, std::initializer_list<const char*> none = {}) {
        auto v = Cell(row, column);
        if (!v) return;
        for (const char* n : none)
            if (*v == n) return;
        Ref(table, key, column, *v, target);
    }
    // `id` must be an item of the item dispatcher (a material, a gem or a special id).
    void Item(const std::string& table, const std::string& key, const std::string& column, const std::string& id) {
        if (!c_.IsItem(id)) Err(table, key, column, "item \"" + CutCell(id) + "\" is no material, gem or special item");
    }
    void Int(const std::string& table, const std::string& key, const std::string& column, const std::string& text,
             const std::string& what) {
        if (!ReadInt(text)) Err(table, key, column, what + " \"" + CutCell(text) + "\" is no integer");
    }

private:
    CheckContext& c_;
};

}  // namespace rows
