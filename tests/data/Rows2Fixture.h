#pragma once
// Fleet, event, story and card rows read small tables from tests/data/assets/rows2/JsonData; the
// tests build the rows that only differ in a cell or two from a base row in code.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/rows/Cells.h"
#include "tests/data/RowsFixture.h"

class Rows2Test : public RowsTest {
protected:
    void SetUp() override {
        RowsTest::SetUp();
        UseAssets("rows2");
    }

    // A copy of `base` with cells set; a cell given as none is removed from the row.
    using Change = std::pair<const char*, std::optional<std::string>>;
    static rows::Json With(rows::Json base, const std::vector<Change>& changes) {
        for (const auto& [column, value] : changes) {
            if (value)
                base[column] = *value;
            else
                base.erase(column);
        }
        return base;
    }
};
