// The TrueType font: finding it, line breaking with its advances, and the metrics the ui module
// measures with, which must break lines exactly where the window draws them.
#include <string>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/platform/Settings.h"
#include "engine/render/sdl/SdlText.h"
#include "engine/ui/FontMetrics.h"
#include "tests/engine/EngineFixture.h"
#include "tests/engine/TempDir.h"

using namespace eng;
using eng::sdl::Fonts;
using eng::sdl::LayoutText;

namespace {

// Turns the items of a line back into UTF-8 without the blanks at its end, so it makes no
// difference to a comparison whether a layout keeps the space it broke at: "alpha " and "alpha"
// both read "alpha". Leading spaces stay, and a line of nothing but spaces becomes an empty
// string.
std::string LineText(const sdl::TextLayout::Line& l) {
    std::u32string s;
    for (auto& it : l.items) s.push_back(it.cp);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return Utf8::Encode(s);
}

std::vector<std::string> Lines(const sdl::TextLayout& t) {
    std::vector<std::string> out;
    for (auto& l : t.lines) out.push_back(LineText(l));
    return out;
}

class SdlTextTest : public EngineTest {
protected:
    // A failed ASSERT here makes gtest skip the test body but still run TearDown, so a machine
    // without the font gets this one message instead of a string of odd measurements.
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(Fonts::Ready()) << "the tests need the Chinese font of the Debian package " << Fonts::kPackage;
    }
    // The metrics, the font search list and the settings are static state shared by the whole
    // process. They are put back after every test, whether or not it changed them, and before the
    // base fixture ends, in the reverse order of SetUp.
    void TearDown() override {
        sdl::RemoveFontMetrics();
        Fonts::SetSearchForTest({});
        Settings::ResetForTest();
        EngineTest::TearDown();
    }
    // Settings with `json` as tidemark.json, read the way a start reads them.
    void UseSettings(const std::string& json) {
        // The file has to be on disk before Init reads the folder. An ASSERT in this helper leaves
        // only the helper, so the calling test runs on after a failure.
        ASSERT_TRUE(Files::WriteFileAtomic(dir_.path + "/tidemark.json", json));
        Engine::Shutdown();  // a start: defaults back in, fonts to be looked at again
        ASSERT_TRUE(Settings::Init(dir_.path));
    }
    TempDir dir_;
};

TEST_F(SdlTextTest, ChineseBreaksBetweenAnyCharactersLatinAtSpaces) {
    // Widths below are built from measured advances and not from fixed pixels, so the expected
    // breaks hold for whichever font was found.
    const float zh = Fonts::Advance(20, U'海');
    ASSERT_GT(zh, 10);
    const float space = Fonts::Advance(20, U' ');
    // Plain sum of advances with no kerning, the same way a line's width has to add up for these
    // cases to break where they say.
    auto wordWidth = [](const std::string& w) {
        float x = 0;
        for (char32_t c : Utf8::Decode(w)) x += Fonts::Advance(20, c);
        return x;
    };
    struct Case {
        const char* name;
        std::string text;
        float width;
        bool wrap;
        std::vector<std::string> lines;
    };
    // The half characters and small extras keep each limit away from an exact fit. With 3.5
    // ideographs of room, seven split 3, 3 and 1. In "space hangs at the edge" only half the space
    // fits, yet "alpha" stays whole and "beta" starts the next line. A width of 0 means no limit,
    // and empty text still gives one line.
    const Case cases[] = {
        {"by code point", "一二三四五六七", zh * 3.5f, true, {"一二三", "四五六", "七"}},
        {"punctuation too", "港口，码头。", zh * 2.5f, true, {"港口", "，码", "头。"}},
        {"by word", "alpha beta gamma", wordWidth("alpha beta") + 1, true, {"alpha beta", "gamma"}},
        {"space hangs at the edge", "alpha beta", wordWidth("alpha") + space / 2, true, {"alpha", "beta"}},
        {"long word cut", "abcdefghij", wordWidth("abcd") + 0.5f, true, {"abcd", "efgh", "ij"}},
        {"mixed", "ship 船只 sails", wordWidth("ship ") + zh * 1.5f, true, {"ship 船", "只 sails"}},
        {"newline always", "上\n下", 1000, true, {"上", "下"}},
        {"wrap off", "一二三四五六七", zh * 3.5f, false, {"一二三四五六七"}},
        {"no width", "一二三", 0, true, {"一二三"}},
        {"empty", "", 100, true, {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto lay = LayoutText(c.text, 20, c.width, c.wrap, 1);
        EXPECT_EQ(Lines(lay), c.lines);
        for (auto& l : lay.lines) {
            // A line of one item is exempt, as a character wider than the limit has to go
            // somewhere. A hanging space must not count in the width, or "alpha" with half a space
            // of room would fail here.
            if (c.wrap && c.width > 0 && l.items.size() > 1) {
                EXPECT_LE(l.width, c.width + 0.01f) << LineText(l);
            }
        }
    }
}

TEST_F(SdlTextTest, LayoutBreaksWhereTheUiModuleMeasures) {
    // BreakLines takes no font argument and measures with the installed metrics, so without this
    // call the two sides would use different advances.
    sdl::InstallFontMetrics();
    const std::string texts[] = {
        "欢迎来到潮汐港口。今日的风向适合出航，请选择你的船只。",
        "Latin words wrap at spaces, not inside longwordsthatdonotfitanywhere at all",
        "混合 mixed 文字 text，带标点！",
        "第一行\n第二行很长很长很长很长很长很长",
        "  leading spaces and trailing   ",
    };
    for (const auto& text : texts)
        for (int size : {14, 24, 33})
            for (float width : {0.0f, 90.0f, 157.5f, 300.0f}) {
                SCOPED_TRACE(testing::Message() << text << " @" << size << " in " << width);
                auto mine = LayoutText(text, size, width, true, 1.3f);
                auto cps = Utf8::Decode(text);
                std::u32string s(cps.begin(), cps.end());
                auto theirs = detail::BreakLines(s, size, width);
                // Fatal on a mismatch, because the loop below indexes both lists with one counter.
                ASSERT_EQ(mine.lines.size(), theirs.size());
                for (size_t i = 0; i < theirs.size(); ++i) {
                    // begin and end count code points, end exclusive, which is why the text was
                    // decoded first. As byte offsets they would cut Chinese characters apart.
                    std::u32string part = s.substr(theirs[i].begin, theirs[i].end - theirs[i].begin);
                    while (!part.empty() && part.back() == ' ') part.pop_back();
                    EXPECT_EQ(LineText(mine.lines[i]), Utf8::Encode(part)) << "line " << i;
                    EXPECT_NEAR(mine.lines[i].width, theirs[i].width, 0.01f) << "line " << i;
                }
                EXPECT_NEAR(mine.height, detail::BlockHeight(theirs.size(), size, 1.3f), 0.01f);
            }
}

TEST_F(SdlTextTest, InstalledMetricsAreTheFontsAndHeadlessOnesComeBack) {
    // A FontMetrics made directly, not taken from Get(), gives the built-in measure as a baseline
    // that installing does not touch.
    const FontMetrics headless;
    sdl::InstallFontMetrics();
    EXPECT_FLOAT_EQ(FontMetrics::Get().Advance(U'i', 24), Fonts::Advance(24, U'i'));
    EXPECT_FLOAT_EQ(FontMetrics::Get().LineHeight(24), Fonts::LineHeight(24));
    EXPECT_NE(FontMetrics::Get().Advance(U'i', 24), headless.Advance(U'i', 24));  // a proportional font
    sdl::RemoveFontMetrics();
    EXPECT_FLOAT_EQ(FontMetrics::Get().Advance(U'i', 24), headless.Advance(U'i', 24));
}

TEST_F(SdlTextTest, GlyphsAreRenderedOncePerSize) {
    const auto& a = Fonts::GetGlyph(20, U'潮');
    // Counted after the first request, so that a repeat must leave the number alone and a new size
    // must add exactly one.
    size_t n = Fonts::cachedGlyphs();
    const auto& b = Fonts::GetGlyph(20, U'潮');
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(Fonts::cachedGlyphs(), n);
    ASSERT_NE(a.surface, nullptr);
    // The first reference is read again after this insertion, so the cache has to keep its entries
    // in place when it grows.
    const auto& big = Fonts::GetGlyph(40, U'潮');
    EXPECT_EQ(Fonts::cachedGlyphs(), n + 1);
    // Twice the size should give about twice the advance. The factor 1.8 leaves room for rounding
    // to pixels.
    EXPECT_GT(big.advance, a.advance * 1.8f);
    EXPECT_EQ(Fonts::GetGlyph(20, U' ').surface, nullptr);  // blanks only move the pen
    EXPECT_GT(Fonts::GetGlyph(20, U' ').advance, 0);
}

TEST_F(SdlTextTest, SettingNamesTheFontAndABadOneFallsBackWithAWarning) {
    // The font the search finds with no setting. It serves as a valid setting in the first case
    // and as the expected fallback in the other two.
    const std::string found = Fonts::file();
    std::string junk = dir_.path + "/junk.ttf";
    ASSERT_TRUE(Files::WriteFileAtomic(junk, "not a font at all"));
    struct Case {
        std::string setting;
        const char* warning;  // empty: none
    };
    const Case cases[] = {
        {found, ""},
        {junk, "not a readable font"},
        {dir_.path + "/missing.ttf", "no such file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        // Opened before the settings are read, and anew for each case, so it catches warnings from
        // the whole start and none from the case before.
        LogCapture log;
        UseSettings(R"({"render": {"font": ")" + c.setting + R"("}})");
        ASSERT_TRUE(Fonts::Ready());
        EXPECT_EQ(Fonts::file(), found);
        if (*c.warning) {
            EXPECT_TRUE(log.Contains(c.setting)) << log.text();
            EXPECT_TRUE(log.Contains(c.warning)) << log.text();
        } else {
            EXPECT_EQ(log.text(), "");
        }
    }
}

TEST_F(SdlTextTest, NoFontAtAllNamesThePackageOnceAndMeasuresHeadless) {
    // Replaces the search list with one path that does not exist, so the outcome does not depend
    // on the fonts of the machine.
    Fonts::SetSearchForTest({dir_.path + "/nothing-here.ttc"});
    LogCapture log;
    EXPECT_FALSE(Fonts::Ready());
    // Asked twice on purpose: the second call must give the same answer without writing the report
    // again.
    EXPECT_FALSE(Fonts::Ready());
    EXPECT_TRUE(log.Contains(Fonts::kPackage)) << log.text();
    EXPECT_TRUE(log.Contains("nothing-here.ttc")) << log.text();
    size_t first = log.text().find(Fonts::kPackage);
    EXPECT_EQ(log.text().find(Fonts::kPackage, first + 1), std::string::npos) << "reported once";
    EXPECT_EQ(Fonts::Get(20), nullptr);

    sdl::InstallFontMetrics();
    EXPECT_FLOAT_EQ(FontMetrics::Get().Advance(U'中', 20), 20);  // the headless measure
    EXPECT_FLOAT_EQ(FontMetrics::Get().LineHeight(20), 24);
}

}  // namespace
