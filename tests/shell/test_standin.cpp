// What stands in for parts still to come: the once-a-process line and the entry that forgets what
// was installed when the engine shuts down.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "shell/log/NotBuiltYet.h"
#include "shell/util/StandInHook.h"
#include "tests/engine/EngineFixture.h"

namespace {

class StandInTest : public EngineTest {
protected:
    inline static StandInHook<std::string(int)> describe;
};

size_t Count(const std::string& all, const std::string& line) {
    size_t n = 0;
    for (size_t at = all.find(line); at != std::string::npos; at = all.find(line, at + 1)) ++n;
    return n;
}

}  // namespace

TEST_F(StandInTest, EachNameIsSaidOnceAProcessEvenAcrossEngineShutdowns) {
    eng::LogCapture log;
    NotBuiltYet("StandInTest::First");
    NotBuiltYet("StandInTest::First");
    NotBuiltYet("StandInTest::Second");
    eng::Engine::Shutdown();
    NotBuiltYet("StandInTest::First");
    NotBuiltYet(std::string("StandInTest::") + "Second");
    EXPECT_EQ(Count(log.text(), "StandInTest::First: not built yet"), 1u) << log.text();
    EXPECT_EQ(Count(log.text(), "StandInTest::Second: not built yet"), 1u) << log.text();
}

TEST_F(StandInTest, AnInstalledEntryAnswersUntilClearedOrTheEngineShutsDown) {
    EXPECT_FALSE(describe);
    describe = [](int n) { return "n=" + std::to_string(n); };
    ASSERT_TRUE(describe);
    EXPECT_EQ(describe(3), "n=3");
    describe = nullptr;
    EXPECT_FALSE(describe);

    describe = [](int) { return "left over"; };  // a callable of another return type converts
    EXPECT_EQ(describe(0), "left over");
    eng::Engine::Shutdown();
    EXPECT_FALSE(describe);
}
