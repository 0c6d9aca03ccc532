#pragma once
// One set of cell readings for every configuration row class, check-data and the fuzzers.
//
// Cells are text. A row class reads its columns through a RowReader, which tests presence before
// every read and turns any fault into one error line naming table, row and column, e.g.
//     table "port" row "32221" column "lrat": "abc" is not a float
// In normal mode the first error of a row is logged and the row is not handed on. While a
// CollectErrors scope lives (check-data), every error of every row is recorded instead, and
// shown-text ids are checked against the language tables it was given.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "shell/cache/JsonDataManager.h"

namespace rows {

using Json = nlohmann::ordered_json;
// Maps read from cells keep the order of the cell (panels list requirements as written).
template <class V> using Dict = nlohmann::ordered_map<std::string, V>;

// ---- readings of one cell text ----
// Decimal, optional sign, blanks (space, tab) around allowed, 32-bit range.
std::optional<int32_t> ReadInt(std::string_view s);
// Decimal with "." and an optional exponent, read at single precision directly; no inf, nan, hex
// or locale forms. Blanks around are allowed as for integers.
std::optional<float> ReadFloat(std::string_view s);
std::optional<double> ReadDouble(std::string_view s);
// Split at every `sep`; empty pieces count, so "" gives one empty entry.
std::vector<std::string> Split(std::string_view s, char sep);
inline std::vector<std::string> SplitComma(std::string_view s) { return Split(s, ','); }
// The last character of a text id read as a digit (the kind's number); none for an empty text
// or a last character that is not a digit.
std::optional<int32_t> ReadLastDigit(std::string_view s);

// The cell as an error line shows it: its first 80 code points.
std::string CutCell(std::string_view cell);
// `table "t" row "r" column "c": problem` (row and column left out when empty).
std::string ErrorLine(std::string_view table, std::string_view row, std::string_view column, std::string_view problem);

// Reports one data error: logged, or recorded when a CollectErrors scope is active.
void ReportError(const std::string& line);

// While alive, data errors are recorded here instead of logged (scopes nest; the innermost wins).
class CollectErrors {
public:
    // `knownText`: when given, shown-text cells whose id it does not know are errors too.
    explicit CollectErrors(std::function<bool(const std::string&)> knownText = {});
    ~CollectErrors();
    CollectErrors(const CollectErrors&) = delete;
    CollectErrors& operator=(const CollectErrors&) = delete;

    const std::vector<std::string>& errors() const { return errors_; }
    void Add(std::string line) { errors_.push_back(std::move(line)); }
    bool KnowsText(const std::string& id) const { return !knownText_ || knownText_(id); }

    static CollectErrors* Active();

private:
    std::vector<std::string> errors_;
    std::function<bool(const std::string&)> knownText_;
    CollectErrors* outer_;
};

// A row of a table by key, with the table handle that keeps it alive; none (and one error line)
// when the table cannot be read, is not an object, lacks the key or the row is not an object.
struct FoundRow {
    JsonDataManager::Table table;
    const Json* row = nullptr;
};
std::optional<FoundRow> FindRow(const std::string& table, const std::string& id);
// Whether the table holds a member `id`, without reporting anything for a missing one.
bool TableHas(const std::string& table, const std::string& id);

// The static name lookups (GetName, GetGoodName, GetDiscovryName): the shown text of one column of
// `table`[id] without building a row; "null" when that member is a JSON null; none (one error line)
// for an id the table lacks or a cell that does not read.
std::optional<std::string> LookUpShownName(const std::string& table, const std::string& id, const char* column);

class RowReader {
public:
    // The row id for messages: `key` when given (the row was looked up by it), else the row's
    // "id" cell when it is text.
    RowReader(std::string table, const Json& row, std::string key = {});

    bool ok() const { return ok_; }
    const std::string& table() const { return table_; }
    const std::string& rowId() const { return rowId_; }
    bool Has(const char* column) const;

    // Each read stores into `out` only when the cell reads, and returns whether it did.
    bool Text(const char* column, std::string& out);
    bool ShownText(const char* column, std::string& out);
    bool Int(const char* column, int32_t& out);
    bool Float(const char* column, float& out);
    bool Double(const char* column, double& out);
    bool CommaList(const char* column, std::vector<std::string>& out);
    // A JSON array of text; numbers are taken as their decimal text only where `numbersToo`.
    bool Array(const char* column, std::vector<std::string>& out, bool numbersToo = false);
    bool LastDigit(const char* column, int32_t& out);
    template <class E> bool NumberCode(const char* column, E& out) {
        int32_t v = 0;
        if (!Int(column, v)) return false;
        out = static_cast<E>(v);  // fixed 32-bit types: codes outside the list are kept as read
        return true;
    }
    // Columns that must be there but are not kept.
    bool Require(const char* column) {
        std::string ignored;
        return Text(column, ignored);
    }
    bool RequireInt(const char* column) {
        int32_t ignored = 0;
        return Int(column, ignored);
    }

    // Plain pair lists: "k,v;k,v", every entry with a value, keys unique; further pieces ignored.
    // An empty cell is an empty map.
    bool PairsInt(const char* column, Dict<int32_t>& out);
    bool PairsFloat(const char* column, Dict<float>& out);

    // Records an error at a column of this row; `cell` is quoted (cut) in front of `problem`.
    void Fail(std::string_view column, std::string_view problem);
    void FailCell(std::string_view column, std::string_view cell, std::string_view problem);
    // A part read elsewhere (a nested row) failed and has reported itself.
    void FailQuiet() { ok_ = false; }

private:
    // The text of a cell, or none after reporting a missing or non-text cell.
    const std::string* Cell(const char* column);
    bool Going() const;
    template <class V, class Read> bool Pairs(const char* column, Dict<V>& out, Read read, const char* kind);

    std::string table_;
    std::string rowId_;
    const Json* row_;
    size_t next_ = 0;  // the member after the last one read
    bool ok_ = true;
};

// Fills a copy and keeps it only when every read succeeded, so a failed fill leaves the row as it
// was: no partial row is ever handed on.
template <class T, class Fill> bool FillAll(T& self, Fill fill) {
    T next = self;
    if (!fill(next)) return false;
    self = std::move(next);
    return true;
}

// The common fills: T::Read(reader) reads every column of the class in order; these run it on a
// copy and keep the copy only when all of it read.
template <class T> bool FillFromRow(T& self, const std::string& table, const Json& row, const std::string& key = {}) {
    return FillAll(self, [&](T& next) {
        RowReader r(table, row, key);
        next.Read(r);
        return r.ok();
    });
}
template <class T> bool FillFromId(T& self, const std::string& table, const std::string& id) {
    auto found = FindRow(table, id);
    if (!found) return false;
    return FillFromRow(self, table, *found->row, id);
}

}  // namespace rows
