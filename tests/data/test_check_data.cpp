// check-data on the shipped assets and on a copy broken in several ways at once.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "data/rows/check/DataCheck.h"
#include "tests/data/RowsFixture.h"
#include "tests/data/SampleCopy.h"
#include "tools/check-data/NamedIds.h"

namespace {

const std::string kAssets = std::string(TIDEMARK_SOURCE_DIR) + "/assets";

// Runs the built tool; gives its exit code and standard output.
int RunCheckData(const std::string& dir, std::string& out) {
    // The quotes let the path contain blanks, but dir itself must not contain a single quote.
    // Standard error is thrown away, so only what the tool prints as its report can satisfy the
    // checks.
    std::string cmd = std::string(TIDEMARK_CHECK_DATA_PATH) + " '" + dir + "' 2>/dev/null";
    FILE* p = popen(cmd.c_str(), "r");
    // Here and below, -1 means that there is no exit code: the command could not be started, or it
    // was ended by a signal. It cannot be mistaken for the 0 and 1 the tests expect.
    if (!p) return -1;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    int status = pclose(p);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST_F(RowsTest, ShippedAssetsPassTheDataCheck) {
    auto report = rows::CheckData(kAssets, NamedIds());
    std::string all;
    // All errors are joined and compared with an empty text, so a failure prints the complete list
    // and not just a count.
    for (auto& e : report.errors) all += e + "\n";
    EXPECT_EQ(all, "");
    // This count is exact and must be changed with every table added or removed. The row count
    // below is only a lower bound, so that tables can grow freely.
    EXPECT_EQ(report.tables, 113u) << "103 table files and 10 language tables";
    EXPECT_GT(report.rows, 200u);
}

// The faults are spread over different tables, rows and files so that none hides another, and a
// single run of the tool must name them all.
TEST_F(RowsTest, BrokenCopyReportsEveryFaultInOneRunAndFails) {
    SampleCopy copy;
    auto edit = [&](const std::string& table, auto change) { copy.Edit(table, change); };
    edit("port", [](auto& j) {
        j["32221"]["lrat"] = "abc";      // not a float
        j["32222"]["sgoods"] = "5999";   // no such goods
    });
    edit("ship", [](auto& j) { j["2104"].erase("amr"); });                // a required column gone
    edit("material", [](auto& j) { j["6001"]["id"] = "6002"; });          // key and "id" differ
    // The row is doubled by editing the text, because a parsed JSON object cannot hold the same
    // key twice. The short 5001 row goes in right after the first brace, ahead of the original
    // one.
    std::string goods = copy.Read("goods.json");                          // one row written twice
    copy.Write("goods.json", "{\"5001\": {\"id\": \"5001\"}," + goods.substr(goods.find('{') + 1));
    // Both spellings must exist side by side, so the copy has to lie on a file system that tells
    // upper from lower case.
    copy.Write("Ship.json", "{}");                                        // a case-only twin
    copy.Write("notes.txt", "x");                                         // a stray file
    for (const char* f : {"Sprites/battle/a.png", "Sprites/Battle/b.png", "Prefabs/UI/Dock.json", "Prefabs/UI/dock.json"})
        ASSERT_TRUE(eng::Files::MakeDirs(copy.dir() + "/" + std::string(f).substr(0, std::string(f).rfind('/'))) &&
                    eng::Files::WriteFileAtomic(copy.dir() + "/" + f, "{}"));  // case-only twins among the assets

    std::string out;
    EXPECT_EQ(RunCheckData(copy.dir(), out), 1);
    // Each line is searched for in the whole output, so the order of the report does not matter.
    for (const char* line : {
             "table \"port\" row \"32221\" column \"lrat\": \"abc\" is not a float",
             "table \"port\" row \"32222\" column \"sgoods\": \"5999\" is no row of table \"goods\"",
             "table \"ship\" row \"2104\" column \"amr\": missing",
             "table \"material\" row \"6001\" column \"id\": \"6002\" differs from the row key",
             "table \"goods\" row \"5001\": the row key appears twice",
             "JsonData/ship.json: differs from JsonData/Ship.json only in case",
             "JsonData/notes.txt: a stray file",
             "Sprites/battle: differs from Sprites/Battle only in case",
             "Prefabs/UI/dock.json: differs from Prefabs/UI/Dock.json only in case",
         })
        EXPECT_NE(out.find(line), std::string::npos) << line << "\n--- output:\n" << out;
    EXPECT_NE(out.find(" errors\n"), std::string::npos) << "a count line ends the report";

    // The same tool must accept the shipped assets, which shows that the exit code of 1 above
    // comes from the faults.
    std::string good;
    EXPECT_EQ(RunCheckData(kAssets, good), 0) << good;
}

TEST_F(RowsTest, ACopyWhoseSoundsLackAClipTheGamePlaysNamesItAndFails) {
    SampleCopy copy;
    // The shipped sounds without the cannon's shot, and a panel whose audio source names no file.
    const std::string sounds = kAssets + "/sound";
    for (const char* dir : {"", "/effect", "/music"}) ASSERT_TRUE(eng::Files::MakeDirs(copy.dir() + "/sound" + dir));
    // The empty entry is the sound directory itself. It also lists effect and music, which the
    // loop skips as directories because each has its own pass.
    for (const char* dir : {"", "/effect", "/music"})
        for (const std::string& name : eng::Files::ListDir(sounds + dir)) {
            // In the top directory this gives "/fire.ogg", and in a subdirectory something like
            // "/effect/name". Only the top-level file is left out; one of the same name below
            // would still be copied.
            const std::string rel = std::string(dir) + "/" + name;
            if (rel == "/fire.ogg" || eng::Files::IsDirectory(sounds + rel)) continue;
            std::string bytes;
            ASSERT_TRUE(eng::Files::ReadFile(sounds + rel, bytes)) << rel;
            ASSERT_TRUE(eng::Files::WriteFileAtomic(copy.dir() + "/sound" + rel, bytes)) << rel;
        }
    ASSERT_TRUE(eng::Files::MakeDirs(copy.dir() + "/Prefabs/UI"));
    // The audio source sits on a child node, so the report has to name "Bell" and not the panel's
    // root.
    ASSERT_TRUE(eng::Files::WriteFileAtomic(
        copy.dir() + "/Prefabs/UI/Quay.json",
        R"({"name": "Quay", "children": [{"name": "Bell", "components": [{"type": "AudioSource", "clip": "sound/effect/bell"}]}]})"));

    std::string out;
    EXPECT_EQ(RunCheckData(copy.dir(), out), 1);
    for (const char* line : {
             "sound/fire: no sound file, but the game plays this sound",
             "sound/effect/bell: no sound file, but Prefabs/UI/Quay.json plays it on \"Bell\"",
         })
        EXPECT_NE(out.find(line), std::string::npos) << line << "\n--- output:\n" << out;
    // Guards against a check that reports every sound once one is missing.
    EXPECT_EQ(out.find("sound/hit"), std::string::npos) << "a clip that ships is not named\n" << out;
}
