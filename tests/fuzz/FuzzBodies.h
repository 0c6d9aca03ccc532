#pragma once
// The bodies of the fuzz targets, shared by the libFuzzer programs (clang) and the GoogleTest that
// replays the seeds and saved crashes in every build.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>

#include "data/rows/Cells.h"
#include "data/rows/TableRegistry.h"
#include "data/rows/check/TableShape.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/res/Resources.h"
#include "engine/scene/Application.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/util/StringUtil.h"

namespace fuzz {

// A fault the sanitizers cannot see: a reading that contradicts itself.
inline void Expect(bool ok) {
    if (!ok) std::abort();
}

// fuzz_cells: the first byte picks the reading, the rest is the cell.
inline void Cells(const uint8_t* data, size_t size) {
    if (size == 0) return;
    std::string cell(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 8) {
        case 0:
            if (auto v = rows::ReadInt(cell)) Expect(rows::ReadInt(std::to_string(*v)) == v);
            break;
        case 1:
            if (auto v = rows::ReadFloat(cell)) Expect(*v == *v);  // never NaN
            break;
        case 2:
            if (auto v = rows::ReadDouble(cell)) Expect(*v == *v && *v - *v == 0);  // finite
            break;
        case 3: {
            auto parts = rows::SplitComma(cell);
            size_t commas = 0;
            for (char c : cell) commas += c == ',';
            Expect(parts.size() == commas + 1);
            break;
        }
        case 4:
            if (auto d = rows::ReadLastDigit(cell)) Expect(*d >= 0 && *d <= 9);
            break;
        case 5: {
            rows::CollectErrors quiet;
            rows::Json row = {{"id", "f"}, {"c", cell}};
            rows::RowReader r("fuzz", row);
            rows::Dict<int32_t> ints;
            rows::Dict<float> floats;
            r.PairsInt("c", ints);
            r.PairsFloat("c", floats);
            break;
        }
        case 6:
            Expect(eng::Utf8::IsValid(rows::CutCell(cell)));
            break;
        default: {
            eng::LogCapture quiet;
            StringUtil::StringToItems(cell);
            StringUtil::StringToDic(cell);
            break;
        }
    }
}

// fuzz_table works in a folder holding the sample tables, so rows that look up other tables find
// them; the table under test is replaced by the input each time.
inline const std::string& TableFolder() {
    static const std::string dir = [] {
        std::string d = eng::Files::MakeTempDir("tidemark-fuzz-");
        std::string from = std::string(TIDEMARK_SOURCE_DIR) + "/assets/JsonData";
        eng::Files::MakeDirs(d + "/JsonData");
        for (auto& name : eng::Files::ListDir(from)) {
            std::string text;
            if (eng::Files::ReadFile(from + "/" + name, text)) eng::Files::WriteFileAtomic(d + "/JsonData/" + name, text);
        }
        eng::Application::SetDataPath(d);
        return d;
    }();
    return dir;
}

// fuzz_table: the first line names a registered table (any other first line still picks one), the
// rest is that table's text; it goes through the shape check and, as a file, through the table's
// row class.
inline void Table(const uint8_t* data, size_t size) {
    std::string_view all(reinterpret_cast<const char*>(data), size);
    size_t nl = all.find('\n');
    if (nl == std::string_view::npos) return;
    std::string_view name = all.substr(0, nl), text = all.substr(nl + 1);
    auto& tables = rows::TableRegistry::Tables();
    const rows::TableInfo* found = rows::TableRegistry::Find(name);
    const rows::TableInfo& info = found ? *found : tables[std::hash<std::string_view>{}(name) % tables.size()];
    std::vector<std::string> errors;
    auto parsed = rows::CheckTableShape(text, info, errors);
    const rows::TableReader* reader = rows::TableRegistry::Reader(info.name);
    if (!parsed || !parsed->is_object() || !reader || info.kind == rows::TableKind::Language) return;

    const std::string& dir = TableFolder();
    eng::Application::SetDataPath(dir);
    std::string file = dir + "/JsonData/" + JsonDataManager::FileNameOf(info.name) + ".json";
    std::string before;
    eng::Files::ReadFile(file, before);
    eng::Files::WriteFileAtomic(file, std::string(text));
    eng::Resources::ClearCache();
    JsonDataManager::Clear();
    {
        eng::LogCapture quiet;
        rows::CollectErrors collect;
        for (auto& [key, row] : parsed->items()) (*reader)(key, row);
    }
    eng::Files::WriteFileAtomic(file, before);
    eng::Resources::ClearCache();
    JsonDataManager::Clear();
}

}  // namespace fuzz
