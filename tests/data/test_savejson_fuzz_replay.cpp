// Replays fuzz_save's seeds, the compatibility corpus and every saved crash through the fuzz body,
// so a fault once found stays fixed in every build (the fuzzer itself needs clang; tests/fuzz/run.sh).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Files.h"
#include "tests/data/UserDataFixture.h"
#include "tests/fuzz/FuzzSave.h"

namespace {

const std::string kTop = TIDEMARK_SOURCE_DIR;

void FeedDir(const std::string& dir, const std::string& typeByte, size_t& fed) {
    for (auto& name : eng::Files::ListDir(dir)) {
        if (name.empty() || name[0] == '.') continue;
        std::string text;
        if (!eng::Files::ReadFile(dir + "/" + name, text)) continue;
        text.insert(0, typeByte);
        fuzz_save::Save(reinterpret_cast<const uint8_t*>(text.data()), text.size());
        ++fed;
    }
}

// The corpus file name's first word names its type, as in tests/fuzz/run.sh.
char TypeByteOf(const std::string& name) {
    if (name.rfind("userdata", 0) == 0) return '0';
    if (name.rfind("trytrainbag", 0) == 0) return '1';
    if (name.rfind("minisave", 0) == 0) return '2';
    return '3';
}

}  // namespace

TEST_F(UserDataTest, SaveFuzzSeedsCorpusAndSavedCrashesReplayClean) {
    size_t fed = 0;
    FeedDir(kTop + "/tests/fuzz/corpus/save", "", fed);
    ASSERT_GT(fed, 0u);
    FeedDir(kTop + "/tests/fuzz/crashes/save", "", fed);
    std::string corpus = kTop + "/tests/data/corpus";
    for (auto& name : eng::Files::ListDir(corpus)) {
        std::string text;
        if (!eng::Files::ReadFile(corpus + "/" + name, text)) continue;
        text.insert(text.begin(), TypeByteOf(name));
        fuzz_save::Save(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    }
}
