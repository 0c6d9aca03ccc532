/*
 * Checks the UTF-8 helpers against one shared table of sound and broken byte strings, each with
 * its code point count and its repaired form. The first test runs counting, repairing, validating,
 * decoding and encoding over the table and holds them to one another. The second cuts each string
 * at many positions and compares the result with the same slice of the decoded code points. The
 * last pins chosen values, among them the edges of the encoding ranges.
 */
#include "engine/core/Utf8.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace eng {
namespace {

// A macro rather than a constant, so that it joins the string literals beside it.
#define FFFD "\xEF\xBF\xBD"

// `count` includes the replacement characters. A sequence that starts well but is cut short gives
// one for all its bytes, so "\xE4\xB8" counts 1, while in an overlong or out-of-range sequence
// each byte gives its own.
struct Case {
    std::string input;
    size_t count;
    std::string sanitized;
};

const std::vector<Case>& Cases() {
    // Some literals are split after a hex escape because the escape takes in every hex digit that
    // follows: "\x80b" would be a single escape. The case with a NUL passes its length, or the
    // string would end there.
    static const std::vector<Case> cases = {
        {"", 0, ""},
        {"abc", 3, "abc"},
        {std::string("a\0b", 3), 3, std::string("a\0b", 3)},
        {"天下大势", 4, "天下大势"},
        {"天下大势，分久必合", 9, "天下大势，分久必合"},
        {"Hi 船长!", 6, "Hi 船长!"},
        {"a\xF0\x9F\x98\x80" "b", 3, "a\xF0\x9F\x98\x80" "b"},
        {"\xF4\x8F\xBF\xBF", 1, "\xF4\x8F\xBF\xBF"},         // U+10FFFF, the last code point
        {"a\x80" "b", 3, "a" FFFD "b"},                      // lone continuation
        {"天\xE4\xB8", 2, "天" FFFD},                          // 3-byte sequence cut at the end
        {"\xE4\xB8" "x下", 3, FFFD "x下"},                     // cut short by the next character
        {"a\xF0\x9F\x98", 2, "a" FFFD},                      // emoji cut at the end
        {"\xC0\xAF", 2, FFFD FFFD},                          // overlong '/'
        {"\xE0\x80\xAF", 3, FFFD FFFD FFFD},                 // overlong, 3 bytes
        {"\xF0\x80\x80\xAF", 4, FFFD FFFD FFFD FFFD},        // overlong, 4 bytes
        {"\xED\xA0\x80" "z", 4, FFFD FFFD FFFD "z"},         // surrogate U+D800
        {"\xF4\x90\x80\x80", 4, FFFD FFFD FFFD FFFD},        // above U+10FFFF
        {"\xF5\x80", 2, FFFD FFFD},                          // lead byte that never starts anything
        {"\xFF\xFE", 2, FFFD FFFD},
        {"名\xE5\xAD", 2, "名" FFFD},
    };
    return cases;
}

// Copy without a terminator or spare capacity, so ASan sees any read past the end.
struct Exact {
    explicit Exact(const std::string& s) : data(new char[s.size() + 1]), size(s.size()) {
        std::copy(s.begin(), s.end(), data.get());
    }
    std::string_view view() const { return {data.get(), size}; }
    std::unique_ptr<char[]> data;
    size_t size;
};

TEST(Utf8, CountSanitizeAndDecodeAgreeOnEveryCase) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(::testing::PrintToString(c.input));
        Exact exact(c.input);
        const std::string_view in = exact.view();
        EXPECT_EQ(Utf8::Count(in), c.count);
        EXPECT_EQ(Utf8::Sanitize(in), c.sanitized);
        // Valid means that repairing changes nothing.
        EXPECT_EQ(Utf8::IsValid(in), c.input == c.sanitized);
        EXPECT_TRUE(Utf8::IsValid(Utf8::Sanitize(in)));
        const std::vector<char32_t> cps = Utf8::Decode(in);
        EXPECT_EQ(cps.size(), c.count);
        EXPECT_EQ(cps, Utf8::Decode(c.sanitized));
        EXPECT_EQ(Utf8::Encode(cps), c.sanitized);
    }
}

TEST(Utf8, SubstrAndTruncateMatchDecodedSlicesOnEveryCase) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(::testing::PrintToString(c.input));
        Exact exact(c.input);
        const std::string_view in = exact.view();
        const std::vector<char32_t> cps = Utf8::Decode(in);
        // Goes one past the count, where the slice must be empty rather than an error.
        for (size_t start = 0; start <= c.count + 1; ++start) {
            for (size_t n : {size_t{0}, size_t{1}, size_t{2}, c.count, Utf8::npos}) {
                size_t from = std::min(start, cps.size());
                // npos is handled apart, so it is never added to `from`.
                size_t to = n == Utf8::npos ? cps.size() : std::min(cps.size(), from + n);
                std::vector<char32_t> slice(cps.begin() + from, cps.begin() + to);
                EXPECT_EQ(Utf8::Substr(in, start, n), Utf8::Encode(slice)) << start << "," << n;
            }
            EXPECT_EQ(Utf8::Truncate(in, start), Utf8::Substr(in, 0, start));
        }
    }
}

TEST(Utf8, ChineseSlicesAndEncoding) {
    EXPECT_EQ(Utf8::Substr("天下大势", 1, 2), "下大");
    EXPECT_EQ(Utf8::Substr("天下大势", 3), "势");
    EXPECT_EQ(Utf8::Substr("天下大势", 4), "");
    // The emoji is one code point although it takes four bytes.
    EXPECT_EQ(Utf8::Truncate("船长李四😀号", 5), "船长李四😀");
    EXPECT_EQ(Utf8::Truncate("船长", 10), "船长");

    EXPECT_EQ(Utf8::Decode("天😀a"), (std::vector<char32_t>{0x5929, 0x1F600, U'a'}));
    EXPECT_EQ(Utf8::Encode(U'天'), "天");
    // 0x7F is the last one-byte value and 0x80 the first that needs two. Surrogates and values
    // above 0x10FFFF come out as the replacement character.
    EXPECT_EQ(Utf8::Encode(char32_t{0x7F}), "\x7F");
    EXPECT_EQ(Utf8::Encode(char32_t{0x80}), "\xC2\x80");
    EXPECT_EQ(Utf8::Encode(char32_t{0xFFFF}), "\xEF\xBF\xBF");
    EXPECT_EQ(Utf8::Encode(char32_t{0x10FFFF}), "\xF4\x8F\xBF\xBF");
    EXPECT_EQ(Utf8::Encode(char32_t{0xD800}), FFFD);
    EXPECT_EQ(Utf8::Encode(char32_t{0x110000}), FFFD);
    EXPECT_EQ(Utf8::Encode(std::u32string(U"分久必合")), "分久必合");
}

}  // namespace
}  // namespace eng
