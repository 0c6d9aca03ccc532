// Replays the fuzz seeds and every saved crash through the fuzz targets' bodies, so a fault once
// found stays fixed in every build (the fuzzers themselves need clang; see tests/fuzz/run.sh).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Files.h"
#include "tests/data/RowsFixture.h"
#include "tests/fuzz/FuzzBodies.h"

namespace {

const std::string kTop = TIDEMARK_SOURCE_DIR;

std::vector<std::string> Inputs(const std::string& dir) {
    std::vector<std::string> out;
    for (auto& name : eng::Files::ListDir(dir)) {
        if (name.empty() || name[0] == '.') continue;
        std::string text;
        if (eng::Files::ReadFile(dir + "/" + name, text)) out.push_back(std::move(text));
    }
    return out;
}

template <class Body> void Feed(Body body, const std::string& input) {
    body(reinterpret_cast<const uint8_t*>(input.data()), input.size());
}

}  // namespace

TEST_F(RowsTest, FuzzSeedsAndSavedCrashesReplayClean) {
    auto cells = Inputs(kTop + "/tests/fuzz/corpus/cells");
    ASSERT_FALSE(cells.empty());
    for (auto& in : Inputs(kTop + "/tests/fuzz/crashes/cells")) cells.push_back(in);
    for (auto& in : cells) Feed(fuzz::Cells, in);

    std::vector<std::string> tables;
    for (auto& name : eng::Files::ListDir(kTop + "/assets/JsonData")) {
        std::string text;
        ASSERT_TRUE(eng::Files::ReadFile(kTop + "/assets/JsonData/" + name, text));
        tables.push_back(name.substr(0, name.size() - 5) + "\n" + text);
    }
    for (auto& in : Inputs(kTop + "/tests/fuzz/crashes/table")) tables.push_back(in);
    // Shapes a table file must survive without a crash: not an object, rows of the wrong kind,
    // cells of every JSON kind, a key written twice, text cut short.
    for (const char* odd : {"port\n[1,2]", "ship\n{\"2104\": 5}", "sailor\n{\"6001\": {\"id\": 6001, \"skill\": null}}",
                            "equip\n{\"1615\": {\"id\": \"1615\", \"e_status\": {\"a\": 1}}}", "goods\n{\"a\": {}, \"a\": {}}",
                            "map\n{\"1001\": {\"id\": \"1001\"", "drop\n{\"d\": {\"id\": \"d\", \"drop\": [[\"x\"]]}}"})
        tables.push_back(odd);
    for (auto& in : tables) Feed(fuzz::Table, in);
    eng::Files::RemoveTree(fuzz::TableFolder());
}
