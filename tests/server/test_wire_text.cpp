// The form reader and the JSON string writer go sixteen bytes a step: every byte value at every
// place around a step's edge, against the plain rules (the form encoder, the JSON library's dump).
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/JsonText.h"
#include "engine/platform/Http.h"
#include "server/GameServer.h"

namespace {

std::string LibraryDump(const std::string& s) {
    return nlohmann::json(s).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string Written(const std::string& s) {
    std::string out = "[";  // appended after what is there
    tidemark::AppendJsonString(out, s);
    return out;
}

TEST(WireText, JsonStringsAreTheLibrarysBytesForEveryByteAtEveryPlace) {
    // Each byte value alone at each place of texts around one and two steps long, in plain
    // filler and in filler that itself needs escapes.
    for (const char* filler : {"a", "\"", "船"}) {
        for (size_t len : {1u, 15u, 16u, 17u, 31u, 32u, 33u, 40u}) {
            for (int c = 0; c < 256; ++c) {
                for (size_t at = 0; at < len; at += (len > 20 ? 3 : 1)) {
                    std::string s;
                    while (s.size() < len) s += filler;
                    s.resize(len);  // may cut 船 short: invalid UTF-8 on purpose
                    s[at] = static_cast<char>(c);
                    ASSERT_EQ(Written(s), "[" + LibraryDump(s)) << "byte " << c << " at " << at << " of " << len;
                }
            }
        }
    }
    // Mixed texts: controls, quotes, Chinese, emoji, U+2028, lone and overlong bytes, surrogates.
    const std::vector<std::string> pieces = {"a", "bc", "\"", "\\", "\n", "\t", "\x01", "\x1f", "\x7f", "/", "船",
                                             "😀", "\xe2\x80\xa8", "\xff", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80",
                                             "\xe3\x80", "0123456789abcdef"};
    std::mt19937 rng(36);
    for (int round = 0; round < 3000; ++round) {
        std::string s;
        size_t n = rng() % 40;
        for (size_t k = 0; k < n; ++k) s += pieces[rng() % pieces.size()];
        ASSERT_EQ(Written(s), "[" + LibraryDump(s)) << s;
    }
    EXPECT_EQ(Written(""), "[\"\"");
}

TEST(WireText, FormFieldsDecodeAsTheyWereEncodedAndBadEscapesAreRefused) {
    std::mt19937 rng(7);
    for (size_t len = 0; len < 120; ++len) {
        for (int round = 0; round < 20; ++round) {
            std::string s(len, '\0');
            for (char& c : s) c = static_cast<char>(round < 10 ? rng() % 256 : "Ab+/=9"[rng() % 6]);
            std::string out = "left over";
            ASSERT_TRUE(server::FormDecode(eng::Http::FormEscape(s), out)) << len;
            ASSERT_EQ(out, s);
        }
    }
    std::string out;
    ASSERT_TRUE(server::FormDecode("a+b%2b%2F%3D+", out));
    EXPECT_EQ(out, "a b+/= ");
    // A bad escape anywhere in a long field, the last places included.
    for (const std::string bad : {"%", "%4", "%4G", "%G4", "%%41"}) {
        for (size_t at = 0; at <= 40; ++at) {
            std::string field = std::string(at, 'x') + bad + (at % 2 ? std::string(40 - at, 'y') : std::string());
            EXPECT_FALSE(server::FormDecode(field, out)) << bad << " at " << at;
        }
    }
}

}  // namespace
