// The game-time pause counter and the flag that every per-frame step reads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/TimePause.h"
#include "engine/scene/Engine.h"
#include "shell/core/Grid.h"

namespace {

// The count and the flag are static and outlive a test, so they are cleared on both sides: a test
// that ends with an open Add would otherwise leave the next one paused.
class TimePauseTest : public ::testing::Test {
protected:
    void SetUp() override { TimePause::Clear(); }
    void TearDown() override { TimePause::Clear(); }
};

// Each letter is one call: A = Add, R = Reduce, C = Clear; `counts` is GetCount after each call.
struct Case {
    const char* name;
    std::string calls;
    std::vector<int> counts;
};

}  // namespace

TEST_F(TimePauseTest, NestingReleaseAndResetSequences) {
    // In "RRA" both releases at zero leave the count at 0, so the add gives 1; a count that went
    // to -2 would end at -1 and stay unpaused.
    const std::vector<Case> cases = {
        {"two levels, one released, then the last", "AARR", {1, 2, 1, 0}},
        {"reduce at zero is absorbed and the next add pauses", "RRA", {0, 0, 1}},
        {"clear drops every level at once", "AAAC", {1, 2, 3, 0}},
        {"add after clearing three levels", "AAACA", {1, 2, 3, 0, 1}},
        {"surplus releases after a clear", "ACRA", {1, 0, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TimePause::Clear();
        // Guards the reads of c.counts[i] below.
        ASSERT_EQ(c.calls.size(), c.counts.size());
        for (size_t i = 0; i < c.calls.size(); ++i) {
            switch (c.calls[i]) {
                case 'A': TimePause::Add(); break;
                case 'R': TimePause::Reduce(); break;
                case 'C': TimePause::Clear(); break;
            }
            EXPECT_EQ(TimePause::GetCount(), c.counts[i]) << "after call " << i + 1 << " '" << c.calls[i] << "'";
            // The flag is compared after each call, since Add, Reduce and Clear all have to keep
            // it in step with the count.
            EXPECT_EQ(Grid::timePause, c.counts[i] > 0) << "after call " << i + 1 << " '" << c.calls[i] << "'";
        }
    }
}

TEST_F(TimePauseTest, EngineShutdownLiftsALeftoverPause) {
    // Two levels, so a shutdown that released just one would still leave the game paused.
    TimePause::Add();
    TimePause::Add();
    eng::Engine::Shutdown();
    EXPECT_EQ(TimePause::GetCount(), 0);
    EXPECT_FALSE(Grid::timePause);
}
