// MathUtil: the worked examples, data errors, and the repeatability of both random sources.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/time/Random.h"
#include "shell/util/MathUtil.h"

namespace {

using eng::Vec2;
using eng::Vec3;

// Turning numbers into text lets one table hold floats, vectors and strings. Four decimals hide
// float noise, and a tiny negative such as -0.00001, printed as "-0.0000", is folded into "0.0000"
// so that its sign does not fail a comparison.
std::string F(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.4f", static_cast<double>(v));
    std::string s = buf;
    return s == "-0.0000" ? "0.0000" : s;
}
// Goes through the scalar version for each component, so negative zeros are folded here too.
std::string F(Vec2 v) { return "(" + F(v.x) + ", " + F(v.y) + ")"; }
std::string F(Vec3 v) { return "(" + F(v.x) + ", " + F(v.y) + ", " + F(v.z) + ")"; }

// MathUtil keeps its seeds and clock in static state, so each test must start from a known one.
// The clock is replaced by a field that tests can set, which makes clock-seeded draws repeatable.
class MathUtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to come before SetClock, or the clock injected below would be forgotten at once.
        eng::Engine::Shutdown();  // forgets the seeds and the injected clock
        savedLevel_ = eng::Log::GetLevel();
        eng::Log::SetLevel(eng::LogLevel::Info);
        // The lambda reads the field at each call, so a test moves time just by writing to
        // clockMs_.
        MathUtil::SetClock([this] { return clockMs_; });
        // Clock seeds also take a number from the engine's stream, so that stream needs a fixed
        // start as well.
        eng::Random::InitState(1);
    }
    void TearDown() override {
        eng::Log::SetLevel(savedLevel_);
        // Drops the injected clock, which captures `this`, before the fixture object is destroyed.
        eng::Engine::Shutdown();
    }
    // Takes n numbers in a row with one regular seed. The wide default range makes it very
    // unlikely that two different series agree by chance.
    static std::vector<int> Draw(int seedRegular, int n, int min = 0, int max = 1000000) {
        std::vector<int> out;
        for (int i = 0; i < n; ++i) out.push_back(MathUtil::GetIntRandomWithRegularSeed(seedRegular, min, max));
        return out;
    }
    // The counterpart of Draw for the clock-seeded source; its results depend on clockMs_ and on
    // the state of the engine's stream.
    static std::vector<int> ClockDraws(int n) {
        std::vector<int> out;
        for (int i = 0; i < n; ++i) out.push_back(MathUtil::RandInt(0, 1000000));
        return out;
    }
    // In milliseconds. The starting value has a millisecond part of 234, as only the remainder by
    // 1000 goes into the seed.
    int64_t clockMs_ = 1234;

private:
    eng::LogLevel savedLevel_{};
};

TEST_F(MathUtilTest, WorkedExamples) {
    struct Case {
        const char* what;
        // A function and not a ready value, so the call runs inside the checking loop and not
        // while the table is being built.
        std::function<std::string()> got;
        std::string want;
    };
    // Angles run clockwise from +y, and z is ignored: from (1, 1, 0) to (2, 1, 5) the direction is
    // (1, 0), so 90. Thousands are rounded half to even: 2500 is 2.5 and gives "2k", while 2501 is
    // past the tie and gives "3k". The quadratic middle weighs its points 1/4, 1/2, 1/4, so y is 2
    // × 1/2 = 1; the cubic middle uses 1/8, 3/8, 3/8, 1/8, so y is 4 × 3/8 × 2 = 3. The story rows
    // dereference an optional, so only valid ids belong here.
    const std::vector<Case> cases = {
        {"angle up", [] { return F(MathUtil::getAngle1(0, 1)); }, "0.0000"},
        {"angle right", [] { return F(MathUtil::getAngle1(1, 0)); }, "90.0000"},
        {"angle down", [] { return F(MathUtil::getAngle1(0, -1)); }, "180.0000"},
        {"angle left", [] { return F(MathUtil::getAngle1(-1, 0)); }, "270.0000"},
        // Just left of straight up: the double is below 360 but the float rounds up to it.
        {"angle just below a full turn", [] { return F(MathUtil::getAngle1(-1e-7f, 1)); }, "0.0000"},
        {"angle of two points", [] { return F(MathUtil::getAngle(Vec3(1, 1, 0), Vec3(2, 1, 5))); }, "90.0000"},
        {"angle of four numbers", [] { return F(MathUtil::getAngle(1, 1, 1, 0)); }, "180.0000"},
        {"rotate clockwise", [] { return F(MathUtil::RotationMatrix(Vec3(1, 0, 0), 90)); }, "(0.0000, -1.0000)"},
        {"rotate by 180", [] { return F(MathUtil::RotationMatrix(Vec3(2, 3, 0), 180)); }, "(-2.0000, -3.0000)"},
        {"percent tie down to even", [] { return MathUtil::DecimalsToPercent(0.125); }, "12%"},
        {"percent tie up to even", [] { return MathUtil::DecimalsToPercent(0.135); }, "14%"},
        {"percent whole", [] { return MathUtil::DecimalsToPercent(1); }, "100%"},
        // In binary arithmetic 0.545 × 100 is 54.50000000000001 and 0.575 × 100 is 57.49999999999999;
        // as written both are ties and go to even.
        {"percent tie as written, down", [] { return MathUtil::DecimalsToPercent(0.545); }, "54%"},
        {"percent tie as written, up", [] { return MathUtil::DecimalsToPercent(0.575); }, "58%"},
        {"percent tie below one", [] { return MathUtil::DecimalsToPercent(0.005); }, "0%"},
        {"percent tie of a long number", [] { return MathUtil::DecimalsToPercent(123456.785); }, "12345678%"},
        {"percent negative tie", [] { return MathUtil::DecimalsToPercent(-0.125); }, "-12%"},
        {"percent small negative", [] { return MathUtil::DecimalsToPercent(-0.001); }, "0%"},
        {"percent zero", [] { return MathUtil::DecimalsToPercent(0); }, "0%"},
        {"percent large", [] { return MathUtil::DecimalsToPercent(1e20); }, "10000000000000000000000%"},
        {"simplify below 1000", [] { return MathUtil::IntToSimplifyString(999); }, "999"},
        {"simplify tie to even up", [] { return MathUtil::IntToSimplifyString(1500); }, "2k"},
        {"simplify tie to even down", [] { return MathUtil::IntToSimplifyString(2500); }, "2k"},
        {"simplify above a tie", [] { return MathUtil::IntToSimplifyString(2501); }, "3k"},
        {"simplify round down", [] { return MathUtil::IntToSimplifyString(12345); }, "12k"},
        {"simplify negative", [] { return MathUtil::IntToSimplifyString(-5000); }, "-5000"},
        {"simplify largest", [] { return MathUtil::IntToSimplifyString(INT_MAX); }, "2147484k"},
        {"path end", [] { return MathUtil::GetPathEndStr("Prefabs/UI/JudgeUI"); }, "JudgeUI"},
        {"path without slash", [] { return MathUtil::GetPathEndStr("JudgeUI"); }, "JudgeUI"},
        {"path ending in slash", [] { return MathUtil::GetPathEndStr("Prefabs/UI/"); }, ""},
        {"story number", [] { return std::to_string(*MathUtil::GetNumFromMainStoryId("main_12_3")); }, "12"},
        {"story number at the end", [] { return std::to_string(*MathUtil::GetNumFromMainStoryId("main_7")); }, "7"},
        {"normal of equal points", [] { return F(MathUtil::GetVerticalVector2D(Vec3(3, 4, 1), Vec3(3, 4, 1), true)); },
         "(0.0000, 0.0000, 0.0000)"},
        {"normal right", [] { return F(MathUtil::GetVerticalVector2D(Vec3(2, 0, 7), Vec3(0, 0, 0), true)); },
         "(0.0000, 1.0000, 0.0000)"},
        {"normal left", [] { return F(MathUtil::GetVerticalVector2D(Vec3(2, 0, 7), Vec3(0, 0, 0), false)); },
         "(0.0000, -1.0000, 0.0000)"},
        {"middle point", [] { return F(MathUtil::GetMiddlePoint2D(Vec3(1, 2, 3), Vec3(3, 4, 5))); },
         "(2.0000, 3.0000, 0.0000)"},
        {"line quarter", [] { return F(MathUtil::BezierCurve(Vec3(0, 0, 0), Vec3(4, 8, 4), 0.25f)); },
         "(1.0000, 2.0000, 1.0000)"},
        {"quadratic middle", [] { return F(MathUtil::BezierCurve(Vec3(0, 0, 0), Vec3(1, 2, 0), Vec3(2, 0, 0), 0.5f)); },
         "(1.0000, 1.0000, 0.0000)"},
        {"cubic start",
         [] { return F(MathUtil::BezierCurve(Vec3(1, 1, 1), Vec3(5, 5, 0), Vec3(6, 6, 0), Vec3(9, 2, 3), 0)); },
         "(1.0000, 1.0000, 1.0000)"},
        {"cubic end",
         [] { return F(MathUtil::BezierCurve(Vec3(1, 1, 1), Vec3(5, 5, 0), Vec3(6, 6, 0), Vec3(9, 2, 3), 1)); },
         "(9.0000, 2.0000, 3.0000)"},
        {"cubic middle",
         [] { return F(MathUtil::BezierCurve(Vec3(0, 0, 0), Vec3(0, 4, 0), Vec3(4, 4, 0), Vec3(4, 0, 0), 0.5f)); },
         "(2.0000, 3.0000, 0.0000)"},
        {"sign of zero", [] { return std::to_string(MathUtil::NumberSign(0)); }, "0"},
        {"sign of positive", [] { return std::to_string(MathUtil::NumberSign(0.25f)); }, "1"},
        {"sign of negative", [] { return std::to_string(MathUtil::NumberSign(-3)); }, "-1"},
        {"contains a part", [] { return std::to_string(MathUtil::JudgeContainsStr("1,22,3", "22")); }, "1"},
        {"contains the last part", [] { return std::to_string(MathUtil::JudgeContainsStr("1,22,3", "3")); }, "1"},
        {"part of a part is not", [] { return std::to_string(MathUtil::JudgeContainsStr("1,22,3", "2")); }, "0"},
        {"whole text as a part", [] { return std::to_string(MathUtil::JudgeContainsStr("1,22", "1,22")); }, "0"},
    };
    // EXPECT and not ASSERT, so one wrong row does not hide the rows after it; the label tells
    // which row failed.
    for (const Case& c : cases) EXPECT_EQ(c.got(), c.want) << c.what;
}

TEST_F(MathUtilTest, AnglesStayBelowAFullTurn) {
    // Headings all round, and those that sit right against the seam at +y.
    for (int i = 0; i < 3600; ++i) {
        // Steps of a tenth of a degree: i = 900 is 90 degrees. Sine goes in as x and cosine as y
        // because the angle is measured from +y, not from +x.
        double a = i * 3.141592653589793 / 1800.0;
        float angle = MathUtil::getAngle1(static_cast<float>(std::sin(a)), static_cast<float>(std::cos(a)));
        ASSERT_GE(angle, 0.0f) << i;
        ASSERT_LT(angle, 360.0f) << i;
    }
    // With dx = -1e-7 the true angle is about 359.9999943. Floats just below 360 are about 0.00003
    // apart, so the nearest one is 360 itself and the result must wrap to 0. At -1e-6 the angle is
    // about 359.99994, which still fits below 360.
    for (float dx : {-1e-9f, -1e-8f, -1e-7f, -1e-6f, -1e-5f, -0.0f}) {
        float angle = MathUtil::getAngle1(dx, 1);
        EXPECT_GE(angle, 0.0f) << dx;
        EXPECT_LT(angle, 360.0f) << dx;
    }
}

TEST_F(MathUtilTest, BadStoryIdsAndNumbersAreReported) {
    struct Case {
        std::string id;
        std::string logged;
    };
    // The number is the text between the first "_" and the next one, so "main__3" yields an empty
    // field and not 3. Spaces and trailing letters are refused, not skipped, and a value too large
    // for an int is reported apart from one that is no number.
    const std::vector<Case> cases = {
        {"main", "\"main\" has no \"_\""},
        {"main_x_3", "\"x\" is not a decimal integer"},
        {"main__3", "\"\" is not a decimal integer"},
        {"main_ 12_3", "\" 12\" is not a decimal integer"},
        {"main_12a_3", "\"12a\" is not a decimal integer"},
        {"main_99999999999_1", "\"99999999999\" is out of range"},
    };
    for (const Case& c : cases) {
        // A fresh capture for each row, so an error logged by an earlier row cannot satisfy this
        // one.
        eng::LogCapture log;
        EXPECT_EQ(MathUtil::GetNumFromMainStoryId(c.id), std::nullopt) << c.id;
        EXPECT_TRUE(log.Contains("[error]")) << c.id;
        // The report must quote the whole id as well as the bad field, so that the faulty data can
        // be found.
        EXPECT_TRUE(log.Contains("\"" + c.id + "\"")) << log.text();
        EXPECT_TRUE(log.Contains(c.logged)) << log.text();
    }
    // These have no percent form. The result is an empty string plus an error, where a finite zero
    // would give "0%".
    for (double bad : {NAN, INFINITY, -INFINITY}) {
        eng::LogCapture log;
        EXPECT_EQ(MathUtil::DecimalsToPercent(bad), "");
        EXPECT_TRUE(log.Contains("[error]")) << bad;
    }
}

TEST_F(MathUtilTest, FixedSeedSeriesRepeat) {
    // A new clock seed ends the fixed series, so the Draw after it starts again at the first
    // number. Without this call, the second Draw(42, 10) would carry on with numbers 11 to 20.
    MathUtil::ChangeSeed();
    const std::vector<int> first = Draw(42, 10);
    MathUtil::ChangeSeed();
    EXPECT_EQ(Draw(42, 10), first) << "the same seed after a new clock seed";

    MathUtil::ChangeSeed();
    // These three draws use up numbers 0 to 2 of the series, so the next seven must be numbers 3
    // to 9.
    Draw(42, 3);
    EXPECT_EQ(Draw(42, 7), std::vector<int>(first.begin() + 3, first.end())) << "the series goes on between draws";

    // One draw with another seed is enough to end the series of 42.
    Draw(7, 1);
    EXPECT_EQ(Draw(42, 10), first) << "another seed and back starts again";

    Draw(42, 2);
    // Both sources share the state that tells whether a series is running, so a single clock draw
    // ends it.
    MathUtil::RandInt(0, 10);
    EXPECT_EQ(Draw(42, 10), first) << "a clock draw starts the series again";

    // Seed 7 is drawn first so that the two draws of 42 are numbers 0 and 1. Fixing 42 again must
    // not rewind, so numbers 2 and 3 follow.
    Draw(7, 1);
    Draw(42, 2);
    MathUtil::InitSeedFixation(42);
    EXPECT_EQ(Draw(42, 2), std::vector<int>(first.begin() + 2, first.begin() + 4)) << "fixing the same seed keeps the series";

    // Fixing another seed, then drawing with it, must not carry on the previous seed's series.
    Draw(99, 1);
    // The draw with 99 just before makes seed 7 start at its beginning, so this is the reference
    // for the last check.
    const std::vector<int> seven = Draw(7, 5);
    Draw(42, 4);
    // At this point 42 is four numbers into its series. If only the stored seed changed, Draw(7,
    // 5) would see a matching seed and go on with the fifth number of 42.
    MathUtil::InitSeedFixation(7);
    EXPECT_EQ(Draw(7, 5), seven) << "a newly fixed seed starts its own series";
}

TEST_F(MathUtilTest, FixedSeedNumbersArePinned) {
    // A card run's offer is replayed from the seed stored with the port: these must never change.
    EXPECT_EQ(Draw(12345, 8, 0, 100), (std::vector<int>{53, 58, 47, 94, 29, 11, 33, 80}));
    // -1 is also what seedFixation holds after an engine shutdown, yet it has to work as a seed
    // with its own series. The draws with 12345 above make it a change of seed here.
    EXPECT_EQ(Draw(-1, 4, -50, 50), (std::vector<int>{-39, 8, -38, -36}));
}

TEST_F(MathUtilTest, DrawsStayInTheirRanges) {
    struct Range {
        int min, max;
    };
    for (Range r : {Range{0, 1}, Range{-5, 5}, Range{10, 13}, Range{INT_MIN, INT_MAX}}) {
        // The width is worked out in 64 bits, since INT_MAX - INT_MIN does not fit an int. Narrow
        // ranges get one flag per value, so -5 to 5 has ten because 5 is excluded; the full range
        // gets none and skips the coverage check.
        std::vector<bool> seen(r.max - static_cast<int64_t>(r.min) <= 16 ? r.max - r.min : 0);
        for (int i = 0; i < 300; ++i) {
            // Moving the clock gives the reseeding draws a new millisecond part on each round.
            clockMs_ += 7;
            int a = MathUtil::GetIntRandom(r.min, r.max, true);
            int b = MathUtil::GetIntRandomWithRegularSeed(99, r.min, r.max);
            ASSERT_TRUE(a >= r.min && a < r.max) << a;
            ASSERT_TRUE(b >= r.min && b < r.max) << b;
            // Subtracting the minimum turns a value into an index: -5 in the range -5 to 5 marks
            // flag 0. Both sources mark the same flags, so the check below covers them together.
            if (!seen.empty()) seen[a - r.min] = seen[b - r.min] = true;
        }
        for (size_t k = 0; k < seen.size(); ++k) EXPECT_TRUE(seen[k]) << r.min + static_cast<int>(k) << " never drawn";
    }
    for (int i = 0; i < 300; ++i) {
        clockMs_ += 7;
        float a = MathUtil::GetFloatRandom(-2.5f, 4.0f, true);
        float b = MathUtil::GetFloatRandomWithRegularSeed(5, -2.5f, 4.0f);
        // Float ranges include their maximum, unlike the integer ranges above.
        ASSERT_TRUE(a >= -2.5f && a <= 4.0f) << a;
        ASSERT_TRUE(b >= -2.5f && b <= 4.0f) << b;
    }
    for (int i = 0; i < 50; ++i) {
        Vec2 v = MathUtil::CreateRandomVector2WithoutZero();
        // A length near 1 rules out the zero vector and also shows that the result is normalized.
        ASSERT_NEAR(v.magnitude(), 1.0f, 1e-5f);
    }
}

TEST_F(MathUtilTest, ClockDrawsRepeatForTheSameStreamAndClock) {
    eng::Random::InitState(5);
    const std::vector<int> first = ClockDraws(10);
    // The seed is built from the clock and a number from this stream, so both must be put back for
    // the draws to repeat. The clock has not moved yet.
    eng::Random::InitState(5);
    EXPECT_EQ(ClockDraws(10), first);

    clockMs_ = 1235;
    eng::Random::InitState(5);
    EXPECT_NE(ClockDraws(10), first) << "the clock's millisecond goes into the seed";

    // Only the millisecond part counts, and an odd clock still gives a seed in range.
    for (int64_t ms : {int64_t{0}, int64_t{999}, int64_t{1000}, int64_t{-1}, INT64_MAX, INT64_MIN}) {
        clockMs_ = ms;
        MathUtil::ChangeSeed();
        // In C++ the remainder of a negative number is negative, so 1000 is added and the
        // remainder taken again: -1 gives -1, then 999.
        int64_t part = ((ms % 1000) + 1000) % 1000;
        EXPECT_GE(MathUtil::seed, part) << ms;
        // The seed is the millisecond part plus a random addend from 0 to 99998; a part of 999
        // gives a seed from 999 to 100997.
        EXPECT_LT(MathUtil::seed, part + 99999) << ms;
    }
}

TEST_F(MathUtilTest, KeepingTheSeedRepeatsTheDraw) {
    // Passing true takes a new seed before the draw and passing false starts over from the current
    // one, so the same range gives the same number.
    int a = MathUtil::GetIntRandom(0, 1000000, true);
    // Set up after the first draw, so the message can only come from the call that keeps the seed.
    eng::LogCapture log;
    EXPECT_EQ(MathUtil::GetIntRandom(0, 1000000, false), a);
    EXPECT_TRUE(log.Contains("保持随机数种子为:" + std::to_string(MathUtil::seed))) << log.text();
    float f = MathUtil::GetFloatRandom(0, 1, true);
    EXPECT_EQ(MathUtil::GetFloatRandom(0, 1, false), f);
}

TEST_F(MathUtilTest, DefaultClockIsSimulatedTime) {
    // A null clock selects the default one. It reads the engine's simulated time, still at zero
    // here, so the seed is just the random addend.
    MathUtil::SetClock(nullptr);
    eng::Random::InitState(3);
    MathUtil::ChangeSeed();
    const int atStart = MathUtil::seed;

    // Takes simulated time back to zero, so that the single frame below accounts for the whole
    // difference.
    eng::Engine::Shutdown();
    eng::Engine::StepFrames(1);  // 1/60 s of simulated time: 16 ms
    eng::Random::InitState(3);
    MathUtil::ChangeSeed();
    // Both runs start the engine's stream from 3 and so get the same random addend. It cancels out
    // and leaves the 16.67 ms frame cut to whole milliseconds.
    EXPECT_EQ(MathUtil::seed - atStart, 16);
}

TEST_F(MathUtilTest, EngineResetForgetsTheSeeds) {
    // This draw and the next one set both static seeds, so that the shutdown has something to
    // forget.
    MathUtil::GetIntRandomWithRegularSeed(42, 0, 10);
    MathUtil::RandInt(0, 10);
    eng::Engine::Shutdown();
    EXPECT_EQ(MathUtil::seed, -1);
    EXPECT_EQ(MathUtil::seedFixation, -1);
}

}  // namespace

// Forced draws come before the generator, in order, each checked against its own call's range;
// the generator is not touched by them, and an engine restart forgets what is left.
TEST_F(MathUtilTest, ForcedDrawsComeFirstInOrderAndEachFitsItsCall) {
    // What the generator gives from the state left by SetUp. The lines below rebuild that state,
    // so any number used up by a forced draw would show as a difference.
    const std::vector<int> plain = ClockDraws(2);
    eng::Engine::Shutdown();
    MathUtil::SetClock([this] { return clockMs_; });
    eng::Random::InitState(1);

    // One queue serves the integer and the float draws alike: 3 and 9 go to integer calls, 0.25 to
    // the float call between them.
    MathUtil::ForceDraws({3, 0.25, 9});
    EXPECT_EQ(MathUtil::GetIntRandom(0, 8, true), 3);
    EXPECT_FLOAT_EQ(MathUtil::GetFloatRandom(0, 1, true), 0.25f);
    EXPECT_EQ(MathUtil::RandInt(0, 10), 9);
    EXPECT_FALSE(MathUtil::TakeForcedDrawError());
    // Then the generator, as though nothing had been forced.
    EXPECT_EQ(ClockDraws(2), plain);

    struct Case {
        double forced;
        // Picks both the function called below and the range its result is checked against,
        // because the maximum is excluded for integers and included for floats.
        bool integer;
        const char* why;
    } cases[] = {
        {8, true, "the integer maximum is left out"},
        {-1, true, "below the minimum"},
        {2.5, true, "not whole"},
        {1.5, false, "above the float maximum"},
    };
    for (const Case& c : cases) {
        MathUtil::ForceDraws({c.forced});
        const double got = c.integer ? MathUtil::GetIntRandom(0, 8, true) : MathUtil::GetFloatRandom(0, 1, true);
        // A forced value that does not fit is not clamped or rounded into use: the call still
        // returns a number from its own range, and the error flag is raised.
        EXPECT_NE(got, c.forced) << c.why;
        EXPECT_TRUE(c.integer ? got >= 0 && got < 8 : got >= 0 && got <= 1) << c.why;
        EXPECT_TRUE(MathUtil::TakeForcedDrawError()) << c.why;
        // Reading the flag clears it, so a second read gives false and the next row starts clean.
        EXPECT_FALSE(MathUtil::TakeForcedDrawError()) << "said once: " << c.why;
    }
    // The float maximum itself is in range.
    MathUtil::ForceDraws({1});
    EXPECT_FLOAT_EQ(MathUtil::GetFloatRandom(0, 1, true), 1.0f);

    // Nothing is drawn before the shutdown, so both entries are still waiting when the queue is
    // cleared.
    MathUtil::ForceDraws({1, 2});
    eng::Engine::Shutdown();
    EXPECT_EQ(MathUtil::ForcedDrawsLeft(), 0u);
}
