/*
 * Checks the file helpers against a real temporary folder, mostly for what remains on disk when an
 * operation fails. Each test builds its paths from that folder, acts, then reads the content back
 * and lists the folder, so a leftover temporary file shows up as an extra name. The simulated
 * write fault is global state, which the fixture clears after each test.
 */
#include "engine/core/Files.h"
#include "tests/engine/TempDir.h"

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace eng {
namespace {

using Names = std::vector<std::string>;

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = tmp.path;
        ASSERT_FALSE(dir.empty());
    }
    // Runs even after a failed assertion, so a fault still set cannot break the writes of the next
    // test.
    void TearDown() override {
        Files::SetWriteFaultForTest(std::nullopt);
    }
    std::string At(const std::string& name) const { return dir + "/" + name; }
    // Uses EXPECT because the ASSERT macros need a function that returns void. After a failed read
    // the test goes on with whatever text it got.
    std::string Read(const std::string& path) const {
        std::string text;
        EXPECT_TRUE(Files::ReadFile(path, text));
        return text;
    }
    TempDir tmp;
    std::string dir;
};

TEST_F(FilesTest, AtomicWriteReplacesContentAndLeavesNoTempFiles) {
    const std::string path = At("save.bin");
    // The explicit length is needed: without it the string would end at the null byte after "a".
    const std::string binary("a\0b\xff\n天下", 10);
    ASSERT_TRUE(Files::WriteFileAtomic(path, "first version, longer than the second"));
    // Shorter than the first version, so bytes left over from the old content would show.
    ASSERT_TRUE(Files::WriteFileAtomic(path, binary));
    EXPECT_EQ(Read(path), binary);
    ASSERT_TRUE(Files::WriteFileAtomic(path, ""));
    EXPECT_EQ(Read(path), "");
    EXPECT_EQ(Files::ListDir(dir), Names{"save.bin"});
}

TEST_F(FilesTest, FaultMidWriteKeepsOldFileAndRemovesTemp) {
    const std::string path = At("save.json");
    const std::string old = "{\"gold\": 1200}";
    const std::string next(5000, 'x');
    ASSERT_TRUE(Files::WriteFileAtomic(path, old));
    // The fault comes before the first byte, after one, halfway at 2500, and after all 5000. The
    // last case shows that a complete write still leaves the old file in place if it fails before
    // the replacement.
    for (size_t failAfter : {size_t{0}, size_t{1}, next.size() / 2, next.size()}) {
        SCOPED_TRACE(failAfter);
        Files::SetWriteFaultForTest(failAfter);
        std::string error;
        EXPECT_FALSE(Files::WriteFileAtomic(path, next, &error));
        EXPECT_NE(error.find(path), std::string::npos) << error;
        Files::SetWriteFaultForTest(std::nullopt);
        EXPECT_EQ(Read(path), old);
        EXPECT_EQ(Files::ListDir(dir), Names{"save.json"});
    }
    // A fault on a first write must not leave a target behind either.
    Files::SetWriteFaultForTest(3);
    EXPECT_FALSE(Files::WriteFileAtomic(At("new.json"), next));
    EXPECT_EQ(Files::ListDir(dir), Names{"save.json"});
}

TEST_F(FilesTest, UnwritableTargetsReportThePath) {
    ASSERT_TRUE(Files::WriteFileAtomic(At("plain"), "x"));
    ASSERT_TRUE(Files::MakeDirs(At("folder/inner")));
    // In turn: a file used as a folder, a parent that does not exist, a target that is a folder,
    // and a path that ends in a slash.
    for (const std::string& path : {At("plain/sub.json"), At("missing/sub.json"), At("folder"), dir + "/"}) {
        SCOPED_TRACE(path);
        std::string error;
        EXPECT_FALSE(Files::WriteFileAtomic(path, "data", &error));
        EXPECT_NE(error.find(path), std::string::npos) << error;
    }
    EXPECT_EQ(Files::ListDir(dir), (Names{"folder", "plain"}));
    EXPECT_EQ(Files::ListDir(At("folder")), Names{"inner"});
    EXPECT_EQ(Read(At("plain")), "x");
}

TEST_F(FilesTest, ReadFailuresNameThePath) {
    for (const std::string& path : {At("absent.txt"), dir}) {
        // Starts with old text to show that a failed read empties the output.
        std::string text = "stale", error;
        EXPECT_FALSE(Files::ReadFile(path, text, &error));
        EXPECT_EQ(text, "");
        EXPECT_NE(error.find(path), std::string::npos) << error;
    }
}

TEST_F(FilesTest, FolderHelpers) {
    std::string error;
    EXPECT_TRUE(Files::MakeDirs(At("a/b/c"), &error)) << error;
    // A folder that already exists counts as success.
    EXPECT_TRUE(Files::MakeDirs(At("a/b/c")));
    EXPECT_TRUE(Files::IsDirectory(At("a/b")));
    ASSERT_TRUE(Files::WriteFileAtomic(At("a/z.txt"), "z"));
    ASSERT_TRUE(Files::WriteFileAtomic(At("a/m.txt"), "m"));
    // Names come back sorted, folders included, and only from one level: "c" inside "b" is not
    // listed.
    EXPECT_EQ(Files::ListDir(At("a")), (Names{"b", "m.txt", "z.txt"}));
    EXPECT_TRUE(Files::ListDir(At("a/z.txt")).empty());
    EXPECT_FALSE(Files::MakeDirs(At("a/z.txt/d"), &error));
    EXPECT_NE(error.find(At("a/z.txt/d")), std::string::npos) << error;
    EXPECT_FALSE(Files::IsDirectory(At("a/z.txt")));

    // The target exists and is replaced, so "z.txt" now holds "m".
    EXPECT_TRUE(Files::Rename(At("a/m.txt"), At("a/z.txt")));
    EXPECT_EQ(Read(At("a/z.txt")), "m");
    EXPECT_FALSE(Files::Rename(At("a/m.txt"), At("a/q.txt"), &error));
    EXPECT_NE(error.find(At("a/m.txt")), std::string::npos) << error;

    EXPECT_FALSE(Files::Remove(At("a/b")));  // not empty
    EXPECT_TRUE(Files::Remove(At("a/z.txt")));
    EXPECT_FALSE(Files::Exists(At("a/z.txt")));
    EXPECT_TRUE(Files::Remove(At("a/z.txt")));  // already gone
    EXPECT_TRUE(Files::Remove(At("a/b/c")));
    EXPECT_EQ(Files::ListDir(At("a")), Names{"b"});
}

// A leading slash on the second part does not make the result absolute, unlike the / operator of
// std::filesystem::path. An empty part adds no separator, so "" and "file" give "file", not
// "/file".
TEST(FilesJoin, OneSeparatorAndNoEscapeToRoot) {
    struct Case { const char* a; const char* b; const char* joined; };
    const Case cases[] = {
        {"dir", "file", "dir/file"}, {"dir/", "file", "dir/file"}, {"dir", "/file", "dir/file"},
        {"dir/", "/file", "dir/file"}, {"", "file", "file"}, {"dir", "", "dir"}, {"/", "etc", "/etc"},
    };
    for (const Case& c : cases) EXPECT_EQ(Files::Join(c.a, c.b), c.joined) << c.a << " + " << c.b;
}

}  // namespace
}  // namespace eng
