// Cell readings and the one error shape every row class shares.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "data/rows/Cells.h"
#include "engine/core/Log.h"
#include "tests/data/RowsFixture.h"

using rows::Json;

// The whole cell must be one decimal number; only blanks around it and a single sign are allowed.
// The pairs at the 32-bit limits check that a value one past either end is refused and neither
// wrapped nor clamped.
TEST(Cells, IntegerReadings) {
    struct Case {
        const char* cell;
        std::optional<int32_t> want;
    };
    const Case cases[] = {
        {"7", 7},
        {" -12 ", -12},
        {"\t+5", 5},
        {"-0", 0},
        {"2147483647", std::numeric_limits<int32_t>::max()},
        {"-2147483648", std::numeric_limits<int32_t>::min()},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"1.5", std::nullopt},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"+-1", std::nullopt},
        {"1 2", std::nullopt},
        {"0x10", std::nullopt},
        {"12a", std::nullopt},
        {"\xEF\xBC\x91", std::nullopt},  // a full-width digit one
    };
    for (auto& c : cases) EXPECT_EQ(rows::ReadInt(c.cell), c.want) << '"' << c.cell << '"';
}

// Only finite decimal numbers are accepted. Words such as inf and nan, hexadecimal forms and a
// decimal comma are refused, although common library parsers take some of them.
TEST(Cells, FloatAndDoubleReadings) {
    struct Case {
        const char* cell;
        std::optional<float> want;
    };
    const Case cases[] = {
        {"1.5", 1.5f},
        {" -2.5e3 ", -2500.0f},
        {"+.5", 0.5f},
        {"3", 3.0f},
        {"1E-2", 0.01f},
        {"0.1", 0.1f},
        {"inf", std::nullopt},
        {"-inf", std::nullopt},
        {"nan", std::nullopt},
        {"NaN", std::nullopt},
        {"0x1p3", std::nullopt},
        {"1,5", std::nullopt},
        {"1.5.2", std::nullopt},
        {"", std::nullopt},
        {"e5", std::nullopt},
        {"1e40", std::nullopt},  // beyond single precision
        {"abc", std::nullopt},
    };
    // Exact comparison is right here: the reading and the literal must both be the float nearest
    // to the written number, so a difference in the last bit is a fault.
    for (auto& c : cases) EXPECT_EQ(rows::ReadFloat(c.cell), c.want) << '"' << c.cell << '"';

    // Just above the midpoint between 1 and the next float: read through double it would round
    // to the midpoint and then to even (1.0); read at single precision it is the upper neighbour.
    EXPECT_EQ(rows::ReadFloat("1.000000059604644776"), std::nextafter(1.0f, 2.0f));

    EXPECT_EQ(rows::ReadDouble("0.1"), 0.1);
    // This size fits a double, while the float reading already refuses 1e40. The other refusals
    // are the same for both.
    EXPECT_EQ(rows::ReadDouble("1e300"), 1e300);
    EXPECT_EQ(rows::ReadDouble("nan"), std::nullopt);
    EXPECT_EQ(rows::ReadDouble("1,5"), std::nullopt);
}

TEST(Cells, CommaListsAndLastDigits) {
    using L = std::vector<std::string>;
    // A cell with n commas gives n + 1 entries, and empty ones are kept: ",," has two commas and
    // gives three. Callers must expect empty texts in the list.
    EXPECT_EQ(rows::SplitComma(""), L{""}) << "an empty cell is one empty entry";
    EXPECT_EQ(rows::SplitComma("a,"), (L{"a", ""})) << "a trailing comma gives an empty last entry";
    EXPECT_EQ(rows::SplitComma(",,"), (L{"", "", ""}));
    EXPECT_EQ(rows::SplitComma("2,3"), (L{"2", "3"}));

    EXPECT_EQ(rows::ReadLastDigit("Tid_gift_4"), 4);
    EXPECT_EQ(rows::ReadLastDigit("7"), 7);
    EXPECT_EQ(rows::ReadLastDigit(""), std::nullopt);
    EXPECT_EQ(rows::ReadLastDigit("Tid_giftX"), std::nullopt);
    // Only the very last character counts and nothing is trimmed, so a trailing blank is refused
    // here although ReadInt would skip it.
    EXPECT_EQ(rows::ReadLastDigit("4 "), std::nullopt);
}

// Every kind of bad cell gives one line in the same shape, naming table, row and column.
TEST(Cells, ErrorLinesNameTableRowAndColumn) {
    // One row holds a cell for each kind of fault. "n" is a JSON number where a text is required,
    // the second element of "arr" is a number, and "gem" is absent on purpose.
    const Json row = {{"id", "32221"}, {"lrat", "abc"}, {"n", 12}, {"price", "1.5"}, {"arr", {"a", 3}},
                      {"e", "6001;6002,1"}, {"dup", "a,1;a,2"}, {"t", ""}, {"u", "Tid_giftX"}, {"notarr", "x"}};
    struct Case {
        const char* what;
        std::function<bool(rows::RowReader&)> read;
        const char* line;
    };
    const Case cases[] = {
        {"float", [](auto& r) { float f; return r.Float("lrat", f); },
         "table \"port\" row \"32221\" column \"lrat\": \"abc\" is not a float"},
        {"missing", [](auto& r) { std::string s; return r.Text("gem", s); },
         "table \"port\" row \"32221\" column \"gem\": missing"},
        {"number cell", [](auto& r) { std::string s; return r.Text("n", s); },
         "table \"port\" row \"32221\" column \"n\": 12 is not a text cell"},
        {"integer", [](auto& r) { int32_t i; return r.Int("price", i); },
         "table \"port\" row \"32221\" column \"price\": \"1.5\" is not a 32-bit integer"},
        {"array element", [](auto& r) { std::vector<std::string> v; return r.Array("arr", v); },
         "table \"port\" row \"32221\" column \"arr\": element 1 3 is not a text"},
        {"not an array", [](auto& r) { std::vector<std::string> v; return r.Array("notarr", v); },
         "table \"port\" row \"32221\" column \"notarr\": \"x\" is not an array of texts"},
        {"pair without value", [](auto& r) { rows::Dict<int32_t> d; return r.PairsInt("e", d); },
         "table \"port\" row \"32221\" column \"e\": entry \"6001\" has no value"},
        {"repeated key", [](auto& r) { rows::Dict<int32_t> d; return r.PairsInt("dup", d); },
         "table \"port\" row \"32221\" column \"dup\": key \"a\" repeated"},
        {"empty last digit", [](auto& r) { int32_t i; return r.LastDigit("t", i); },
         "table \"port\" row \"32221\" column \"t\": \"\" has no last character to read as a code"},
        {"non-digit last", [](auto& r) { int32_t i; return r.LastDigit("u", i); },
         "table \"port\" row \"32221\" column \"u\": \"Tid_giftX\" does not end in a digit"},
    };
    // Each case needs its own reader, because a reader that has failed once turns down every later
    // read and would log no line for the next fault.
    for (auto& c : cases) {
        eng::LogCapture cap;
        rows::RowReader r("port", row);
        EXPECT_FALSE(c.read(r)) << c.what;
        EXPECT_FALSE(r.ok()) << c.what;
        EXPECT_TRUE(cap.Contains(c.line)) << c.what << "\n" << cap.text();
    }
}

TEST(Cells, NormalModeLogsTheFirstFaultOnlyAndCollectModeRecordsAll) {
    const Json row = {{"id", "r1"}, {"a", "x"}, {"b", "y"}, {"ok", "3"}};
    {
        // The block ends this capture and its reader before the second half, so the check for an
        // empty log there sees none of these lines.
        eng::LogCapture cap;
        rows::RowReader r("t", row);
        int32_t a = 0, b = 0, ok = 0;
        EXPECT_FALSE(r.Int("a", a));
        EXPECT_FALSE(r.Int("b", b));
        // The cell itself is good; the read fails only because "a" failed before it. Callers may
        // therefore chain reads and check ok() once at the end.
        EXPECT_FALSE(r.Int("ok", ok)) << "nothing more is read once the row has failed";
        EXPECT_TRUE(cap.Contains("column \"a\""));
        EXPECT_FALSE(cap.Contains("column \"b\""));
    }
    // From here on faults go into this object and not into the log. A failed read no longer stops
    // the following ones, so one pass over a row can report every bad cell, while ok() still
    // remembers that something failed.
    rows::CollectErrors collect;
    eng::LogCapture cap;
    rows::RowReader r("t", row);
    int32_t v = 0;
    r.Int("a", v);
    r.Int("b", v);
    r.Int("missing", v);
    EXPECT_TRUE(r.Int("ok", v));
    EXPECT_EQ(v, 3);
    EXPECT_FALSE(r.ok());
    ASSERT_EQ(collect.errors().size(), 3u);
    // Errors are kept in the order of the reads, so the third one belongs to "missing".
    EXPECT_EQ(collect.errors()[2], "table \"t\" row \"r1\" column \"missing\": missing");
    EXPECT_EQ(cap.text(), "") << "collected errors are not logged";
}

TEST(Cells, LongCellsAreCutTo80CodePoints) {
    std::string cell;
    // The character takes three bytes in UTF-8, so the cell has 300 bytes. A cut after 80 bytes
    // would fall inside the 27th character, since 26 of them fill 78 bytes; the cut has to count
    // code points.
    for (int i = 0; i < 100; ++i) cell += "海";
    const Json row = {{"id", "1"}, {"v", cell}};
    rows::CollectErrors collect;
    rows::RowReader r("t", row);
    int32_t v = 0;
    r.Int("v", v);
    ASSERT_EQ(collect.errors().size(), 1u);
    std::string want;
    for (int i = 0; i < 80; ++i) want += "海";
    // Eighty characters must be followed directly by the ellipsis and the closing quote. The next
    // check makes sure that an 81st does not appear anywhere in the line.
    EXPECT_NE(collect.errors()[0].find("\"" + want + "…\" is not"), std::string::npos) << collect.errors()[0];
    EXPECT_EQ(collect.errors()[0].find(want + "海"), std::string::npos);
}

TEST(Cells, PairListsKeepCellOrderAndEmptyCellIsEmpty) {
    // Entries are split at semicolons, then key and value at the comma. "c_atk,2,ignored"
    // therefore gives c_atk the value 2.
    const Json row = {{"id", "1"}, {"s", "c_sp,0.5;c_atk,2,ignored"}, {"e", ""}, {"trail", "a,1;"}};
    rows::RowReader r("t", row);
    rows::Dict<float> s;
    ASSERT_TRUE(r.PairsFloat("s", s));
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s.begin()->first, "c_sp");
    EXPECT_EQ(s["c_atk"], 2.0f) << "pieces after the value are ignored";
    rows::Dict<int32_t> e;
    // An empty cell means no pairs and is no error, unlike SplitComma, which turns it into one
    // empty entry.
    EXPECT_TRUE(r.PairsInt("e", e));
    EXPECT_TRUE(e.empty());
    eng::LogCapture cap;
    rows::Dict<int32_t> t;
    // "a,1;" splits into "a,1" and an empty entry, and that one fails. It has to be the last read
    // in this test, because the reader refuses everything after a fault.
    EXPECT_FALSE(r.PairsInt("trail", t)) << "a trailing \";\" leaves an entry without a value";
    EXPECT_TRUE(cap.Contains("entry \"\" has no value"));
}

// A lookup can fail in four ways, and each has its own wording, so the log tells a missing table
// from a missing row, an empty id and a row of the wrong JSON type.
TEST_F(RowsTest, LookupsOfMissingTablesAndRows) {
    eng::LogCapture cap;
    EXPECT_FALSE(rows::FindRow("nosuchtable", "1"));
    EXPECT_TRUE(cap.Contains("table \"nosuchtable\": the table cannot be read"));
    EXPECT_FALSE(rows::FindRow("goods", "9999"));
    EXPECT_TRUE(cap.Contains("table \"goods\" row \"9999\": no such row"));
    EXPECT_FALSE(rows::FindRow("goods", ""));
    EXPECT_TRUE(cap.Contains("table \"goods\": no row has the empty id"));
    EXPECT_FALSE(rows::FindRow("goods", "5002"));
    EXPECT_TRUE(cap.Contains("table \"goods\" row \"5002\": the row is not an object"));
    // Empties the log of the lookups above, so that the final check speaks for TableHas alone.
    cap.Clear();
    EXPECT_FALSE(rows::TableHas("goods", "9999"));
    EXPECT_TRUE(rows::TableHas("goods", "5001"));
    EXPECT_EQ(cap.text(), "") << "TableHas reports nothing";
}
