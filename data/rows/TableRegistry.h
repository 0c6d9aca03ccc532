#pragma once
// Every table the game reads, with how it is read. check-data, the fuzzers and the table benchmark
// walk this list; a table without a registered reader is only shape-checked.
//
// A feature whose rows are read by a class registers it once, from its own source file:
//     static const rows::RegisterTableReader kReader("story", [](const std::string& key, const rows::Json& row) {
//         StoryConf c;
//         return c.Init(row);
//     });
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/rows/Cells.h"

namespace rows {

enum class TableKind {
    RowClass,  // rows read by a row class
    Raw,       // rows read cell by cell by the code that needs them
    Flat,      // one object of key to value, no rows
    CardRun,   // rows of the card run
    Language,  // text id to text
};

struct TableInfo {
    std::string name;  // as the code asks for it (the file may differ: JsonDataManager::FileNameOf)
    TableKind kind;
    // Columns every row must hold (raw tables), or keys a flat table must hold.
    std::vector<std::string> columns;
    // Columns that hold a JSON array of texts instead of one text.
    std::vector<std::string> arrayColumns;
    // Array columns whose elements may also be whole numbers ("part" of the dialogue tables).
    std::vector<std::string> numberArrayColumns;
    // Raw columns holding text ids that a language table must know.
    std::vector<std::string> shownColumns;
};

// Builds one row through its class; false when the row did not read (its errors are reported).
using TableReader = std::function<bool(const std::string& key, const Json& row)>;

class TableRegistry {
public:
    TableRegistry() = delete;

    // The configuration tables in name order, then the ten language tables in merge order.
    static const std::vector<TableInfo>& Tables();
    static const TableInfo* Find(std::string_view name);
    static bool IsArrayColumn(const TableInfo& t, std::string_view column);
    static bool IsNumberArrayColumn(const TableInfo& t, std::string_view column);

    static void RegisterReader(const std::string& table, TableReader reader);
    // None for a table whose reader has not been registered yet.
    static const TableReader* Reader(std::string_view table);
};

struct RegisterTableReader {
    RegisterTableReader(const std::string& table, TableReader reader) {
        TableRegistry::RegisterReader(table, std::move(reader));
    }
};

}  // namespace rows
