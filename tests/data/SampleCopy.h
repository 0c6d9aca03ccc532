#pragma once
// A copy of the sample world's tables (assets/JsonData) and section layouts (assets/MapData) in a
// temporary folder, removed with the object, for tests that break a few rows and look at what
// reads or checks them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/rows/check/DataCheck.h"
#include "engine/core/Files.h"
#include "tools/check-data/NamedIds.h"

class SampleCopy {
public:
    using OJson = nlohmann::ordered_json;

    SampleCopy() {
        EXPECT_FALSE(dir_.empty());
        EXPECT_TRUE(eng::Files::MakeDirs(dir_ + "/JsonData"));
        for (const std::string& name : eng::Files::ListDir(Sample()))
            EXPECT_TRUE(eng::Files::WriteFileAtomic(File(name), ReadFrom(Sample() + "/" + name))) << name;
        EXPECT_TRUE(eng::Files::MakeDirs(dir_ + "/MapData"));
        for (const std::string& name : eng::Files::ListDir(Layouts())) {
            if (name.size() <= 5 || name.compare(name.size() - 5, 5, ".json") != 0) continue;
            EXPECT_TRUE(eng::Files::WriteFileAtomic(dir_ + "/MapData/" + name, ReadFrom(Layouts() + "/" + name))) << name;
        }
    }
    ~SampleCopy() { eng::Files::RemoveTree(dir_); }
    SampleCopy(const SampleCopy&) = delete;
    SampleCopy& operator=(const SampleCopy&) = delete;

    // The folder to point the game or check-data at.
    const std::string& dir() const { return dir_; }

    // Table `table` read in its file order, changed by `change`, written back.
    template <class F> void Edit(const std::string& table, F change) {
        const std::string path = File(table + ".json");
        OJson j = OJson::parse(ReadFrom(path));
        change(j);
        ASSERT_TRUE(eng::Files::WriteFileAtomic(path, j.dump(1))) << path;
    }
    // Section layout `id` read in its file order, changed by `change`, written back.
    template <class F> void EditLayout(const std::string& id, F change) {
        const std::string path = dir_ + "/MapData/" + id + ".json";
        OJson j = OJson::parse(ReadFrom(path));
        change(j);
        ASSERT_TRUE(eng::Files::WriteFileAtomic(path, j.dump(1))) << path;
    }
    // A file of the copy's JsonData as it stands, or written as given (a broken or a stray file).
    std::string Read(const std::string& name) const { return ReadFrom(File(name)); }
    void Write(const std::string& name, const std::string& text) {
        ASSERT_TRUE(eng::Files::WriteFileAtomic(File(name), text)) << name;
    }

private:
    static std::string Sample() { return std::string(TIDEMARK_SOURCE_DIR) + "/assets/JsonData"; }
    static std::string Layouts() { return std::string(TIDEMARK_SOURCE_DIR) + "/assets/MapData"; }
    std::string File(const std::string& name) const { return dir_ + "/JsonData/" + name; }
    static std::string ReadFrom(const std::string& path) {
        std::string text;
        EXPECT_TRUE(eng::Files::ReadFile(path, text)) << path;
        return text;
    }

    std::string dir_ = eng::Files::MakeTempDir("tidemark-sample-");
};

// Every line check-data reports on the assets folder `dir`, each with its line break; given a
// table, only the lines that start with it (`table "<name>"`).
inline std::string CheckLines(const std::string& dir, const std::string& table = "") {
    const std::string start = table.empty() ? "" : "table \"" + table + "\"";
    std::string lines;
    for (const std::string& e : rows::CheckData(dir, NamedIds()).errors)
        if (e.rfind(start, 0) == 0) lines += e + "\n";
    return lines;
}

// One break of a copied sample table and the start of the line check-data must report for it.
struct TableFault {
    const char* table;
    std::function<void(SampleCopy::OJson&)> edit;
    const char* line;
};

// Breaks one sample copy once per fault and expects every fault's line in a single check-data run.
inline void ExpectEachFaultReported(const std::vector<TableFault>& faults) {
    SampleCopy copy;
    for (const TableFault& f : faults) copy.Edit(f.table, f.edit);
    const std::string all = CheckLines(copy.dir());
    for (const TableFault& f : faults)
        EXPECT_NE(("\n" + all).find("\n" + std::string(f.line)), std::string::npos) << f.line << "\n--- report:\n" << all;
}
