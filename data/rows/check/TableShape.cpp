/*
 * Checks the raw text of a table in two passes. A SAX walk comes first, because keys written twice
 * can no longer be seen once the text is parsed; it also reports broken JSON and ends the check
 * there. The text is then parsed into an ordered tree, whose shape is tested according to the
 * table's kind. Both passes append to the caller's one error list, and a shape fault does not stop
 * the search for more.
 */
#include "data/rows/check/TableShape.h"

#include <set>

#include "engine/core/OrderedJson.h"

namespace rows {

namespace {

// Walks the text once and reports keys written twice in one object: rows at the top, columns in
// a row, keys deeper down.
class DuplicateKeys : public nlohmann::json_sax<Json> {
public:
    // Both arguments are kept as references, so the table name and the error list must outlive the
    // walk.
    DuplicateKeys(const std::string& table, std::vector<std::string>& errors) : table_(table), errors_(errors) {}

    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool string(string_t&) override { return Value(); }
    bool binary(binary_t&) override { return Value(); }
    bool start_object(std::size_t) override {
        Value();
        // The frame takes the key read just before it as its name; the outermost object has none.
        // Frame 0 is thus the table, frame 1 a row and frame 2 a cell that is itself an object or
        // array.
        frames_.push_back({true, {}, pendingKey_});
        return true;
    }
    bool key(string_t& k) override {
        Frame& f = frames_.back();
        if (!f.keys.insert(k).second) {
            // The number of open frames tells what the key is. In {"a":{"id":"a","id":"b"}} the
            // second "id" comes with two frames open, so it is a column of the row named by frame
            // 1, "a".
            size_t depth = frames_.size();
            if (depth == 1)
                errors_.push_back(ErrorLine(table_, k, "", "the row key appears twice"));
            else if (depth == 2)
                errors_.push_back(ErrorLine(table_, frames_[1].name, k, "the column appears twice"));
            else
                errors_.push_back(ErrorLine(table_, frames_[1].name, frames_[2].name,
                                            "key \"" + CutCell(k) + "\" appears twice inside the cell"));
        }
        pendingKey_ = k;
        // Going on after a repeated key lets one walk report every repeat.
        return true;
    }
    bool end_object() override {
        frames_.pop_back();
        return true;
    }
    bool start_array(std::size_t) override {
        Value();
        // Arrays get a frame too, so that depth stays right for objects inside them and end_array
        // has its own frame to remove.
        frames_.push_back({false, {}, pendingKey_});
        return true;
    }
    bool end_array() override {
        frames_.pop_back();
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) override {
        errors_.push_back(ErrorLine(table_, "", "", std::string("not valid JSON: ") + ex.what()));
        // Returning false ends the walk and makes sax_parse fail, so the caller stops after this
        // one error.
        return false;
    }

private:
    struct Frame {
        bool object;
        std::set<std::string> keys;
        std::string name;  // the key this object or array stands under
    };
    bool Value() { return true; }

    const std::string& table_;
    std::vector<std::string>& errors_;
    std::vector<Frame> frames_;
    std::string pendingKey_;
};

void CheckRow(const TableInfo& info, const std::string& key, const Json& row, std::vector<std::string>& errors) {
    if (!row.is_object()) {
        errors.push_back(ErrorLine(info.name, key, "", "the row is not an object"));
        // The tests below look up columns, which needs an object.
        return;
    }
    auto id = row.find("id");
    // An id that is there but is not a string passes this test and is left to the cell loop below.
    if (id == row.end())
        errors.push_back(ErrorLine(info.name, key, "id", "missing"));
    else if (id->is_string() && id->get<std::string>() != key)
        errors.push_back(ErrorLine(info.name, key, "id", "\"" + CutCell(id->get<std::string>()) + "\" differs from the row key"));
    for (auto& [column, cell] : row.items()) {
        if (TableRegistry::IsArrayColumn(info, column)) {
            if (!cell.is_array()) {
                errors.push_back(ErrorLine(info.name, key, column, CutCell(cell.dump()) + " is not an array of texts"));
                continue;
            }
            // A number array column takes whole numbers beside texts. For ["1", 2, 2.5] it reports
            // element 2 alone, while a plain array column reports elements 1 and 2.
            bool numbers = TableRegistry::IsNumberArrayColumn(info, column);
            for (size_t i = 0; i < cell.size(); ++i)
                if (!cell[i].is_string() && !(numbers && cell[i].is_number_integer()))
                    errors.push_back(ErrorLine(info.name, key, column,
                                               "element " + std::to_string(i) + " " + CutCell(cell[i].dump()) + " is not a text"));
        } else if (!cell.is_string()) {
            errors.push_back(ErrorLine(info.name, key, column, CutCell(cell.dump()) + " is not a text cell"));
        }
    }
    // The loop above saw just the cells that are present; this one goes the other way and finds
    // the listed columns that the row lacks.
    for (auto& column : info.columns)
        if (!row.contains(column)) errors.push_back(ErrorLine(info.name, key, column, "missing"));
}

}  // namespace

std::optional<Json> CheckTableShape(std::string_view text, const TableInfo& info, std::vector<std::string>& errors) {
    DuplicateKeys dup(info.name, errors);
    if (!Json::sax_parse(text.begin(), text.end(), &dup)) return std::nullopt;
    // The walk above has reported any text that is not JSON; what is left is absurd nesting.
    std::string why;
    // Repeated keys are already reported by the walk, so here the last one simply wins and the
    // rest of the table can still be checked.
    std::optional<Json> parsed = eng::ParseOrderedJson(text, eng::RepeatedMembers::LastWins, why);
    if (!parsed) {
        errors.push_back(ErrorLine(info.name, "", "", "not readable: " + why));
        return std::nullopt;
    }
    Json& table = *parsed;
    if (!table.is_object()) {
        errors.push_back(ErrorLine(info.name, "", "", "the file is not one JSON object"));
        // The value goes back although it is no object, so a caller must test for that before
        // treating it as rows.
        return parsed;
    }
    switch (info.kind) {
        case TableKind::Language:
            for (auto& [key, value] : table.items())
                if (!value.is_string()) errors.push_back(ErrorLine(info.name, key, "", "the text is not a JSON string"));
            break;
        // A flat table has no rows: its listed columns are the top-level keys themselves.
        case TableKind::Flat:
            for (auto& key : info.columns)
                if (!table.contains(key)) errors.push_back(ErrorLine(info.name, key, "", "missing"));
            break;
        default:
            for (auto& [key, row] : table.items()) CheckRow(info, key, row, errors);
            break;
    }
    return parsed;
}

}  // namespace rows
