/*
 * Turns the text cells of JSON table rows into typed values, and faults into error lines that name
 * the table, row and column. FindRow fetches a row together with its table handle, a RowReader is
 * set on it, and the reads of text cells go through Cell, which tests presence and type before a
 * free function such as ReadInt parses the text. Faults in a row meet in RowReader::Fail, which
 * clears the reader's ok flag and hands the line to ReportError. The one shared state is the
 * active CollectErrors scope: it decides where lines go and whether a reader carries on after its
 * first fault.
 */
#include "data/rows/Cells.h"

#include <charconv>
#include <limits>

#include "engine/core/Utf8.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/log/tLog.h"

namespace rows {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// The number part of a cell: blanks trimmed, one leading "+" dropped (from_chars refuses it).
// None when nothing that could be a number is left.
std::optional<std::string_view> NumberText(std::string_view s) {
    s = TrimBlanks(s);
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        // from_chars takes a minus itself, so without this test "+-1" would read as -1. "++1" and
        // "+ 1" need no test here, since the readers refuse what is left after the first plus.
        if (!s.empty() && s.front() == '-') return std::nullopt;  // "+-1"
    }
    if (s.empty()) return std::nullopt;
    return s;
}

template <class F> std::optional<F> ReadReal(std::string_view s) {
    auto t = NumberText(s);
    if (!t) return std::nullopt;
    // from_chars takes "inf", "nan" and (with other formats) hex; a cell is plain decimal, so the
    // first character after the sign must be a digit or the point.
    std::string_view body = t->front() == '-' ? t->substr(1) : *t;
    if (body.empty() || !(body.front() == '.' || (body.front() >= '0' && body.front() <= '9'))) return std::nullopt;
    F v{};
    auto [end, ec] = std::from_chars(t->data(), t->data() + t->size(), v, std::chars_format::general);
    // from_chars stops at the first character it cannot use and still succeeds: "1.5x" gives 1.5
    // with end at the "x". Only a text used up to its end counts, and a value outside the type's
    // range comes back as an error code.
    if (ec != std::errc() || end != t->data() + t->size()) return std::nullopt;
    return v;
}

}  // namespace

std::optional<int32_t> ReadInt(std::string_view s) {
    auto t = NumberText(s);
    if (!t) return std::nullopt;
    int32_t v = 0;
    auto [end, ec] = std::from_chars(t->data(), t->data() + t->size(), v, 10);
    if (ec != std::errc() || end != t->data() + t->size()) return std::nullopt;
    return v;
}

std::optional<float> ReadFloat(std::string_view s) { return ReadReal<float>(s); }
std::optional<double> ReadDouble(std::string_view s) { return ReadReal<double>(s); }

std::vector<std::string> Split(std::string_view s, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t at = s.find(sep, start);
        if (at == std::string_view::npos) {
            out.emplace_back(s.substr(start));
            return out;
        }
        out.emplace_back(s.substr(start, at - start));
        // After a separator at the very end, start equals the size; find then gives npos and
        // substr an empty piece, so "a,b," splits into "a", "b" and "".
        start = at + 1;
    }
}

// No blanks are trimmed, unlike in the number readings: "item_4" gives 4, "item_4 " gives none.
std::optional<int32_t> ReadLastDigit(std::string_view s) {
    if (s.empty()) return std::nullopt;
    char c = s.back();
    if (c < '0' || c > '9') return std::nullopt;
    return c - '0';
}

std::string CutCell(std::string_view cell) {
    constexpr size_t kMax = 80;
    if (eng::Utf8::Count(cell) <= kMax) return eng::Utf8::Sanitize(cell);
    return eng::Utf8::Truncate(cell, kMax) + "…";
}

std::string ErrorLine(std::string_view table, std::string_view row, std::string_view column, std::string_view problem) {
    std::string line = "table \"" + std::string(table) + "\"";
    if (!row.empty()) line += " row \"" + CutCell(row) + "\"";
    if (!column.empty()) line += " column \"" + CutCell(column) + "\"";
    line += ": ";
    line += problem;
    return line;
}

namespace {
CollectErrors* gActive = nullptr;
}

CollectErrors::CollectErrors(std::function<bool(const std::string&)> knownText)
    : knownText_(std::move(knownText)), outer_(gActive) {
    gActive = this;
}
// Puts back the scope that was active before, so scopes have to end in the reverse order of their
// creation, as local variables do.
CollectErrors::~CollectErrors() { gActive = outer_; }
CollectErrors* CollectErrors::Active() { return gActive; }

void ReportError(const std::string& line) {
    if (CollectErrors* c = CollectErrors::Active()) {
        c->Add(line);
        return;
    }
    tLog::LogError(line, "");
}

std::optional<FoundRow> FindRow(const std::string& table, const std::string& id) {
    FoundRow found;
    found.table = JsonDataManager::getData(table);
    if (!found.table) {
        ReportError(ErrorLine(table, "", "", "the table cannot be read"));
        return std::nullopt;
    }
    if (!found.table->is_object()) {
        ReportError(ErrorLine(table, "", "", "the table is not an object of rows"));
        return std::nullopt;
    }
    auto it = found.table->find(id);
    if (it == found.table->end()) {
        ReportError(id.empty() ? ErrorLine(table, "", "", "no row has the empty id") : ErrorLine(table, id, "", "no such row"));
        return std::nullopt;
    }
    if (!it->is_object()) {
        ReportError(ErrorLine(table, id, "", "the row is not an object"));
        return std::nullopt;
    }
    found.row = &*it;
    return found;
}

// Looks only for the member, so an id whose value is null counts as present here although FindRow
// refuses it. An unreadable table gives false too.
bool TableHas(const std::string& table, const std::string& id) {
    auto t = JsonDataManager::getData(table);
    return t && t->is_object() && t->contains(id);
}

std::optional<std::string> LookUpShownName(const std::string& table, const std::string& id, const char* column) {
    // The null test has to come before FindRow, which would report a null row as not an object.
    // This part stays silent on other trouble and leaves the reporting to FindRow, so that one
    // fault gives one line.
    auto t = JsonDataManager::getData(table);
    if (t && t->is_object())
        if (auto it = t->find(id); it != t->end() && it->is_null()) return std::string("null");
    auto found = FindRow(table, id);
    if (!found) return std::nullopt;
    RowReader r(table, *found->row, id);
    std::string name;
    if (!r.ShownText(column, name)) return std::nullopt;
    return name;
}

// Keeps a pointer to the row, not a copy, so the row and the table that owns it must outlive the
// reader.
RowReader::RowReader(std::string table, const Json& row, std::string key)
    : table_(std::move(table)), rowId_(std::move(key)), row_(&row) {
    if (rowId_.empty() && row.is_object())
        if (auto it = row.find("id"); it != row.end() && it->is_string()) rowId_ = it->get<std::string>();
}

// In normal mode a reader stops at its first fault: later reads return false without looking at
// their cells. A row class can therefore list its reads one after another and test ok() once at
// the end.
bool RowReader::Going() const { return ok_ || CollectErrors::Active() != nullptr; }

bool RowReader::Has(const char* column) const { return row_->is_object() && row_->contains(column); }

void RowReader::Fail(std::string_view column, std::string_view problem) {
    // Normal mode: one line per row, the first fault.
    if (ok_ || CollectErrors::Active()) ReportError(ErrorLine(table_, rowId_, column, problem));
    ok_ = false;
}

void RowReader::FailCell(std::string_view column, std::string_view cell, std::string_view problem) {
    Fail(column, "\"" + CutCell(cell) + "\" " + std::string(problem));
}

const std::string* RowReader::Cell(const char* column) {
    if (!Going()) return nullptr;
    if (!row_->is_object()) {
        Fail("", "the row is not an object");
        return nullptr;
    }
    // Row classes mostly read their columns in the table's own order: try the next one first.
    const auto& members = row_->get_ref<const Json::object_t&>();
    // Members are held in table order and find scans them from the front. In a row of id, name,
    // rank, reading "name" by search sets next_ to 2, so "rank" is then hit at once; a wrong guess
    // only costs one comparison.
    const Json* cell = nullptr;
    if (next_ < members.size() && (members.begin() + next_)->first == column) {
        cell = &(members.begin() + next_++)->second;
    } else {
        auto it = members.find(column);
        if (it == members.end()) {
            Fail(column, "missing");
            return nullptr;
        }
        cell = &it->second;
        next_ = static_cast<size_t>(it - members.begin()) + 1;
    }
    if (!cell->is_string()) {
        Fail(column, CutCell(cell->dump()) + " is not a text cell");
        return nullptr;
    }
    return cell->get_ptr<const std::string*>();
}

bool RowReader::Text(const char* column, std::string& out) {
    const std::string* c = Cell(column);
    if (!c) return false;
    out = *c;
    return true;
}

bool RowReader::ShownText(const char* column, std::string& out) {
    const std::string* c = Cell(column);
    if (!c) return false;
    // The check runs only while errors are collected, and skips the empty text, "null" and "0". An
    // unknown id marks the row as failed but does not stop the read: out is still filled and true
    // returned, so the fault shows only in ok() and the recorded line.
    if (CollectErrors* coll = CollectErrors::Active())
        if (!c->empty() && *c != "null" && *c != "0" && !coll->KnowsText(*c))
            FailCell(column, *c, "is a text id that no zh language table holds");
    out = LanguageUtil::get(*c);
    return true;
}

bool RowReader::Int(const char* column, int32_t& out) {
    const std::string* c = Cell(column);
    if (!c) return false;
    auto v = ReadInt(*c);
    if (!v) {
        FailCell(column, *c, "is not a 32-bit integer");
        return false;
    }
    out = *v;
    return true;
}

bool RowReader::Float(const char* column, float& out) {
    const std::string* c = Cell(column);
    if (!c) return false;
    auto v = ReadFloat(*c);
    if (!v) {
        FailCell(column, *c, "is not a float");
        return false;
    }
    out = *v;
    return true;
}

bool RowReader::Double(const char* column, double& out) {
    const std::string* c = Cell(column);
    if (!c) return false;
    auto v = ReadDouble(*c);
    if (!v) {
        FailCell(column, *c, "is not a double");
        return false;
    }
    out = *v;
    return true;
}

// An empty cell gives a list with one empty text, not an empty list.
bool RowReader::CommaList(const char* column, std::vector<std::string>& out) {
    const std::string* c = Cell(column);
    if (!c) return false;
    out = SplitComma(*c);
    return true;
}

bool RowReader::Array(const char* column, std::vector<std::string>& out, bool numbersToo) {
    if (!Going()) return false;
    if (!row_->is_object()) {
        Fail("", "the row is not an object");
        return false;
    }
    // Cell takes only texts, so the array is looked up here directly. next_ stays where it was,
    // and the next text read after an array column falls back to the search once.
    auto it = row_->find(column);
    if (it == row_->end()) {
        Fail(column, "missing");
        return false;
    }
    if (!it->is_array()) {
        Fail(column, CutCell(it->dump()) + " is not an array of texts");
        return false;
    }
    std::vector<std::string> list;
    list.reserve(it->size());
    for (size_t i = 0; i < it->size(); ++i) {
        const Json& e = (*it)[i];
        if (e.is_string()) {
            list.push_back(e.get<std::string>());
        } else if (numbersToo && e.is_number_integer()) {
            list.push_back(e.dump());
        } else {
            Fail(column, "element " + std::to_string(i) + " " + CutCell(e.dump()) + " is not a text");
            return false;
        }
    }
    out = std::move(list);
    return true;
}

bool RowReader::LastDigit(const char* column, int32_t& out) {
    const std::string* c = Cell(column);
    if (!c) return false;
    auto v = ReadLastDigit(*c);
    if (!v) {
        FailCell(column, *c, c->empty() ? "has no last character to read as a code" : "does not end in a digit");
        return false;
    }
    out = *v;
    return true;
}

template <class V, class Read>
bool RowReader::Pairs(const char* column, Dict<V>& out, Read read, const char* kind) {
    const std::string* c = Cell(column);
    if (!c) return false;
    Dict<V> map;
    // Split turns "" into one empty entry, which would be reported as having no value. For the
    // same reason "a,1;" is refused: its last entry is empty.
    if (!c->empty()) {
        // A bad entry does not end the loop, so while collecting each one gets its line; in normal
        // mode Fail logs just the first. "7,10,x;8,20" gives 7 to 10 and 8 to 20.
        bool good = true;
        for (auto& entry : Split(*c, ';')) {
            auto pieces = SplitComma(entry);
            if (pieces.size() < 2) {
                Fail(column, "entry \"" + CutCell(entry) + "\" has no value");
                good = false;
                continue;
            }
            auto v = read(pieces[1]);
            if (!v) {
                Fail(column, "entry \"" + CutCell(entry) + "\": \"" + CutCell(pieces[1]) + "\" is not " + kind);
                good = false;
                continue;
            }
            // Keys are compared as written, blanks included: in "a,1; a,2" the second key is " a"
            // and no repeat. Without the test, the assignment below would let the later value win
            // in silence.
            if (map.find(pieces[0]) != map.end()) {
                Fail(column, "key \"" + CutCell(pieces[0]) + "\" repeated");
                good = false;
                continue;
            }
            map[pieces[0]] = *v;
        }
        if (!good) return false;
    }
    out = std::move(map);
    return true;
}

bool RowReader::PairsInt(const char* column, Dict<int32_t>& out) {
    return Pairs(column, out, [](const std::string& s) { return ReadInt(s); }, "a 32-bit integer");
}

bool RowReader::PairsFloat(const char* column, Dict<float>& out) {
    return Pairs(column, out, [](const std::string& s) { return ReadFloat(s); }, "a float");
}

}  // namespace rows
