// The object serialiser on small shapes of its own: numbers, enumerations, none and "", shared
// objects, lists, arrays and text-keyed maps, member paths in errors, and the parser's refusals.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "data/rows/Enums.h"
#include "data/save/SaveDocument.h"
#include "data/save/SaveJson.h"
#include "data/save/SaveTypes.h"

namespace {

// Writes small structs as JSON text, reads them back and compares the exact text, values and error
// messages. A struct names its members once in SaveMembers, and the serialiser walks that list in
// both directions, so the order there is the order in the text. Text can be written straight with
// ToText or through a tree with ToJson and Dump, and read through a tree with Parse and FromJson
// or straight with FromPlainText. The last two tests hold these pairs of paths against one
// another, so a change to one path must be made in the other too.
struct Nums {
    bool b = false;
    int16_t i16 = 0;
    int32_t i32 = 0;
    int64_t i64 = 0;
    uint8_t u8 = 0;
    float f = 0;
    double d = 0;
    // Travels as its number: tiger is 0 and rosefinch is 3 in the texts below, while 4 and -1 are
    // refused.
    Formation formation = Formation::tiger;
    // Self is a template parameter, so one list can serve a const object and a mutable one. Keep a
    // member after "f": the shortest-text test looks for the comma that follows its value.
    template <class Self, class V> static void SaveMembers(Self& self, V& v) {
        v("b", self.b);
        v("i16", self.i16);
        v("i32", self.i32);
        v("i64", self.i64);
        v("u8", self.u8);
        v("f", self.f);
        v("d", self.d);
        v("formation", self.formation);
    }
};

struct Room {
    // Starts at 1, so the 2 and 3 used below can only have come from the text.
    int32_t lv = 1;
    template <class Self, class V> static void SaveMembers(Self& self, V& v) { v("lv", self.lv); }
};
struct Ship {
    // The pointers may not be null when read: a list refuses null, unlike the single pointer
    // Holder::spare.
    std::vector<std::shared_ptr<Room>> rooms;
    template <class Self, class V> static void SaveMembers(Self& self, V& v) { v("rooms", self.rooms); }
};
struct Team {
    std::vector<Ship> ships;
    template <class Self, class V> static void SaveMembers(Self& self, V& v) { v("ships", self.ships); }
};
// Gathers the shapes the serialiser treats differently, with some defaults that are not empty, so
// a test can tell a member left alone from one that was read.
struct Holder {
    Team team;
    // No value is written as null and "" as an empty text, so the two stay distinct. The plain
    // std::string below refuses null.
    std::optional<std::string> name;
    std::string text = "kept";
    std::shared_ptr<Room> spare;
    std::vector<int32_t> list{1, 2};
    // The length is part of the type, so a text with two items is an error rather than a partial
    // fill.
    std::array<int32_t, 3> three{};
    SaveMap<int32_t> bag;
    SaveMap<std::shared_ptr<Room>> rooms;
    std::optional<std::vector<Formation>> events;
    template <class Self, class V> static void SaveMembers(Self& self, V& v) {
        v("team", self.team);
        v("name", self.name);
        v("text", self.text);
        v("spare", self.spare);
        v("list", self.list);
        v("three", self.three);
        v("bag", self.bag);
        v("rooms", self.rooms);
        v("events", self.events);
    }
};

// Puts a list of floats ahead of a whole Holder, which lets a test check the start of the text
// without spelling out the rest.
struct Floats {
    std::vector<float> xs;
    Holder h;
    template <class Self, class V> static void SaveMembers(Self& self, V& v) {
        v("xs", self.xs);
        v("h", self.h);
    }
};

// Reads into a T made by the serialiser, so absent members show T's defaults. On failure the
// result is empty and the reason is in error.
template <class T> std::optional<T> Read(const std::string& text, std::string& error) {
    return SaveJson::FromText<T>(text, error);
}

}  // namespace

TEST(SaveJsonTest, FloatsAreTheShortestTextThatReadsBack) {
    struct Case {
        float value;
        const char* text;
    };
    // One third needs eight digits, 0.33333334, to come back as the same float. 16777216.0 keeps
    // its ".0", and the smallest subnormal needs just one digit, 1e-45.
    for (const Case& c : {Case{36.9f, "36.9"}, Case{38.05f, "38.05"}, Case{0.015f, "0.015"}, Case{0.1f, "0.1"},
                          Case{1.0f / 3.0f, "0.33333334"}, Case{16777216.0f, "16777216.0"}, Case{-0.0f, "-0.0"},
                          Case{std::numeric_limits<float>::max(), "3.4028235e+38"},
                          Case{std::numeric_limits<float>::denorm_min(), "1e-45"}}) {
        Nums n;
        n.f = c.value;
        std::string text = SaveJson::ToText(n);
        // The comma is part of the search, so the number must end there: without it "0.1" would
        // also be found in 0.15.
        EXPECT_NE(text.find(std::string("\"f\":") + c.text + ","), std::string::npos) << text;
        std::string error;
        auto back = Read<Nums>(text, error);
        ASSERT_TRUE(back) << error;
        // Compares bytes because == holds 0.0 and -0.0 equal and would miss a lost sign.
        EXPECT_EQ(std::memcmp(&back->f, &c.value, sizeof(float)), 0) << c.text;
    }
}

TEST(SaveJsonTest, EveryFiniteFloatReadsBackToTheSameBits) {
    // Random bit patterns plus the edges: normal/subnormal border, powers of two, the largest.
    std::vector<uint32_t> bits{0x00000001, 0x007fffff, 0x00800000, 0x3f800000, 0x3f7fffff, 0x4b800000,
                               0x7f7fffff, 0x80000001, 0xff7fffff, 0x5f000000, 0x1e3ce508};
    // The fixed seed gives the same patterns on each run, so a failing index can be looked up
    // again.
    std::mt19937 gen(5);
    while (bits.size() < 50000) {
        uint32_t b = gen();
        // An exponent with its eight bits all set means infinity or NaN. Those are written as 0.0
        // and could not come back with the same bits.
        if ((b & 0x7f800000u) != 0x7f800000u) bits.push_back(b);  // finite only
    }
    Floats many;
    for (uint32_t b : bits) {
        float f;
        std::memcpy(&f, &b, sizeof f);
        many.xs.push_back(f);
    }
    std::string error;
    auto back = Read<Floats>(SaveJson::ToText(many), error);
    ASSERT_TRUE(back) << error;
    ASSERT_EQ(back->xs.size(), bits.size());
    for (size_t i = 0; i < bits.size(); ++i) {
        uint32_t got;
        std::memcpy(&got, &back->xs[i], sizeof got);
        // Comparing the integers catches a difference in the last bit or in the sign of zero, and
        // i leads back to the pattern in bits.
        ASSERT_EQ(got, bits[i]) << i;
    }
}

TEST(SaveJsonTest, WholeNumbersAreExactAtTheEdgesOfTheirWidth) {
    Nums n;
    n.i64 = std::numeric_limits<int64_t>::min();
    n.i32 = std::numeric_limits<int32_t>::max();
    n.i16 = -32768;
    n.u8 = 255;
    n.d = 0.1;
    n.formation = Formation::rosefinch;
    std::string text = SaveJson::ToText(n);
    // The double 0.1 is written in its own shortest form, and the untouched float as 0.0, not 0.
    // The enumeration is the bare number 3.
    EXPECT_EQ(text, R"({"b":false,"i16":-32768,"i32":2147483647,"i64":-9223372036854775808,"u8":255,"f":0.0,)"
                    R"("d":0.1,"formation":3})");
    std::string error;
    auto back = Read<Nums>(text, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->i64, n.i64);
    EXPECT_EQ(SaveJson::ToText(*back), text);
    // A whole number is welcome where a float or double is expected, so 7 reads as 7.0. The
    // reverse is refused in the next test.
    back = Read<Nums>(R"({"i64":9223372036854775807,"f":7,"d":-2})", error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->i64, std::numeric_limits<int64_t>::max());
    EXPECT_EQ(back->f, 7.0f);
    EXPECT_EQ(back->d, -2.0);
}

TEST(SaveJsonTest, NumbersAndKindsThatDoNotFitAreRefusedWithTheirMember) {
    struct Case {
        const char* text;
        const char* error;
    };
    // 9223372036854775808 is 2^63: it still fits an unsigned 64-bit integer, so the message can
    // quote it. 18446744073709551616 is 2^64, past the integers the parser holds, so it arrives as
    // a floating number and gets the fraction message. 1e3 gets that message too, although its
    // value is whole.
    for (const Case& c : {
             Case{R"({"i32":2147483648})", "i32: 2147483648 does not fit its type"},
             Case{R"({"i32":-2147483649})", "i32: -2147483649 does not fit its type"},
             Case{R"({"i16":40000})", "i16: 40000 does not fit its type"},
             Case{R"({"u8":-1})", "u8: -1 is below 0"},
             Case{R"({"i64":9223372036854775808})", "i64: 9223372036854775808 does not fit its type"},
             Case{R"({"i64":18446744073709551616})", "i64: expected a whole number, found a number with a fraction"},
             Case{R"({"i32":1.5})", "i32: expected a whole number, found a number with a fraction"},
             Case{R"({"i32":1e3})", "i32: expected a whole number, found a number with a fraction"},
             Case{R"({"i32":"7"})", "i32: expected a whole number, found a text"},
             Case{R"({"b":1})", "b: expected true or false, found a whole number"},
             Case{R"({"f":1e39})", "f: number out of range for its type"},
             Case{R"({"f":"1"})", "f: expected a number, found a text"},
             Case{R"({"d":null})", "d: expected a number, found null"},
             Case{R"({"formation":4})", "formation: 4 is not a known value"},
             Case{R"({"formation":-1})", "formation: -1 is not a known value"},
             Case{R"([1])", "(top): expected an object, found a list"},
         }) {
        std::string error;
        EXPECT_FALSE(Read<Nums>(c.text, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

TEST(SaveJsonTest, ErrorsNameTheMemberPathThroughListsSharedObjectsAndMaps) {
    struct Case {
        const char* text;
        const char* error;
    };
    // A path joins members with dots, list positions as [n] counted from 0, and map keys as
    // ["key"]. A shared object adds no step of its own. In the first case the ships {} and
    // {"rooms":[]} read without complaint, so the fault lies at ships[2].
    for (const Case& c : {
             Case{R"({"team":{"ships":[{},{"rooms":[]},{"rooms":[{"lv":"x"}]}]}})",
                  "team.ships[2].rooms[0].lv: expected a whole number, found a text"},
             Case{R"({"team":{"ships":[{"rooms":[{},{"lv":1.5}]}]}})",
                  "team.ships[0].rooms[1].lv: expected a whole number, found a number with a fraction"},
             Case{R"({"team":{"ships":[{"rooms":[{},null]}]}})", "team.ships[0].rooms[1]: a list holds objects, not null"},
             Case{R"({"rooms":{"a":{},"b":null}})", R"(rooms["b"]: a map holds objects, not null)"},
             Case{R"({"bag":{"6801":1,"6802":true}})", R"(bag["6802"]: expected a whole number, found true or false)"},
             Case{R"({"three":[1,2]})", "three: expected 3 items, found 2"},
             Case{R"({"three":[1,2,null]})", "three[2]: expected a whole number, found null"},
             Case{R"({"name":5})", "name: expected a text, found a whole number"},
             Case{R"({"text":null})", "text: expected a text, found null"},
             Case{R"({"events":[0,9]})", "events[1]: 9 is not a known value"},
             Case{R"({"team":[]})", "team: expected an object, found a list"},
             Case{R"({"list":{}})", "list: expected a list, found an object"},
         }) {
        std::string error;
        EXPECT_FALSE(Read<Holder>(c.text, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

TEST(SaveJsonTest, NoneAndEmptyTextDifferAndSharedObjectsMayBeNone) {
    Holder h;
    // Set on purpose: left alone, name would be written as null and the test could not tell ""
    // from none.
    h.name = "";
    h.team.ships.resize(1);
    h.team.ships[0].rooms = {std::make_shared<Room>(Room{2}), std::make_shared<Room>(Room{3})};
    std::string text = SaveJson::ToText(h);
    EXPECT_EQ(text, R"({"team":{"ships":[{"rooms":[{"lv":2},{"lv":3}]}]},"name":"","text":"kept","spare":null,)"
                    R"("list":[1,2],"three":[0,0,0],"bag":{},"rooms":{},"events":null})");
    std::string error;
    auto back = Read<Holder>(text, error);
    ASSERT_TRUE(back) << error;
    // Asserted first because the next line dereferences the optional.
    ASSERT_TRUE(back->name);
    EXPECT_EQ(*back->name, "");
    EXPECT_FALSE(back->spare);
    ASSERT_EQ(back->team.ships[0].rooms.size(), 2u);
    EXPECT_EQ(back->team.ships[0].rooms[0]->lv, 2);
    EXPECT_EQ(back->team.ships[0].rooms[1]->lv, 3);
    // Writing the read object again covers the members not compared one by one above.
    EXPECT_EQ(SaveJson::ToText(*back), text);

    // The other way round: name is now none, and spare and events now hold values.
    back = Read<Holder>(R"({"name":null,"spare":{"lv":2},"events":[3,0]})", error);
    ASSERT_TRUE(back) << error;
    EXPECT_FALSE(back->name);
    ASSERT_TRUE(back->spare);
    EXPECT_EQ(back->spare->lv, 2);
    EXPECT_EQ(*back->events, (std::vector<Formation>{Formation::rosefinch, Formation::tiger}));
}

TEST(SaveJsonTest, ReadingKeepsWhatTheTextLacksReplacesListsAndSetsMapsByKey) {
    Holder h;
    h.bag["a"] = 1;
    h.bag["b"] = 2;
    std::string error;
    // Reads into an object already in use, unlike Read, which starts from a new one. That is what
    // makes the leftovers below visible.
    ASSERT_TRUE(SaveJson::FromJson(
        SaveJson::Json::parse(R"({"list":[9],"three":[4,5,6],"bag":{"c":3,"a":5},"unknown":{"x":[1]}})"), h, error))
        << error;
    EXPECT_EQ(h.text, "kept");
    // The default {1, 2} is gone, so a list is replaced as a whole and not appended to.
    EXPECT_EQ(h.list, std::vector<int32_t>{9});
    EXPECT_EQ(h.three, (std::array<int32_t, 3>{4, 5, 6}));
    // A map is merged by key: "a" goes from 1 to 5, "b" stays at 2 although the text lacks it, and
    // "c" is added. The member "unknown" is skipped without an error.
    EXPECT_EQ(SaveJson::Dump(SaveJson::ToJson(h.bag)), R"({"a":5,"b":2,"c":3})");
}

TEST(SaveJsonTest, ANonFiniteFloatIsWrittenAsZeroAndNamed) {
    Holder h;
    h.team.ships.resize(2);
    Floats f{{1.5f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}, h};
    std::string error;
    std::string text = SaveJson::ToText(f, error);
    // The 22 characters run from the opening brace to the h of the next member's name, so they
    // cover the whole list.
    EXPECT_EQ(text.substr(0, 22), R"({"xs":[1.5,0.0,0.0],"h)");
    // xs[2] is infinite as well, but the message names the first bad value alone.
    EXPECT_EQ(error, "xs[1]: not a finite number, written as 0");
    Nums n;
    n.d = -std::numeric_limits<double>::infinity();
    text = SaveJson::ToText(n, error);
    EXPECT_NE(text.find(R"("d":0.0)"), std::string::npos);
    // The same error variable served the call before, so the exact match also shows that the old
    // message is replaced and not added to.
    EXPECT_EQ(error, "d: not a finite number, written as 0");
}

TEST(SaveJsonTest, TheParserRefusesBrokenTruncatedRepeatedAndAbsurdTexts) {
    // The brackets balance, so the depth of 600 against the limit of 512 is the sole reason to
    // refuse.
    std::string deep(600, '[');
    deep += std::string(600, ']');
    // The keys k0 to k59 are distinct and then k7 comes again, so a repeat must be noticed in a
    // large object as well as in a pair of neighbours.
    std::string many = "{";
    for (int i = 0; i < 60; ++i) many += "\"k" + std::to_string(i) + "\":1,";
    many += "\"k7\":2}";
    struct Case {
        std::string text;
        const char* starts;
    };
    // "\xff" cannot occur in UTF-8, and NaN is not a JSON value. The text ending in x is a
    // complete object with something left over.
    for (const Case& c : {Case{"", "not JSON: "}, Case{"{\"b\":tru", "not JSON: "}, Case{"{\"b\":true", "not JSON: "},
                          Case{"{\"b\":true}x", "not JSON: "}, Case{"{\"b\":1,\"b\":2}", "not JSON: member \"b\" given twice"},
                          Case{many, "not JSON: member \"k7\" given twice"},
                          Case{deep, "not JSON: nested deeper than 512"}, Case{"{\"s\":\"\xff\"}", "not JSON: "},
                          Case{"{\"b\":NaN}", "not JSON: "}}) {
        std::string error;
        EXPECT_FALSE(SaveJson::Parse(c.text, error)) << c.text.substr(0, 40);
        // Only the start is compared, so the parser may word the rest as it likes.
        EXPECT_EQ(error.substr(0, std::strlen(c.starts)), c.starts) << c.text.substr(0, 40);
    }
    std::string error;
    auto ok = SaveJson::Parse(" {\"z\":1,\"a\":[{\"y\":null,\"b\":\"中\"}]} ", error);
    ASSERT_TRUE(ok) << error;
    // Members keep the order of the text, "z" before "a". The outer blanks are dropped and the
    // Chinese character stays as it is, not turned into an escape.
    EXPECT_EQ(SaveJson::Dump(*ok), "{\"z\":1,\"a\":[{\"y\":null,\"b\":\"中\"}]}");
}

TEST(SaveJsonTest, TextWrittenStraightIsTheTreeDumpedByteForByte) {
    // Every number's bit pattern at random (NaNs, infinities and subnormals included), texts of
    // every kind the JSON writer treats apart, none, empty lists and maps, nested objects.
    const std::vector<std::string> pieces = {"a", "\"", "\\", "\n", "\x01", "\x1f", "\x7f", "船", "😀", "\xe2\x80\xa8",
                                             "\xff", "\xc0\xaf", "\xed\xa0\x80", "0123456789abcdef", ""};
    std::mt19937_64 rng(36);
    // Joins 0 to 11 pieces, so "" turns up too, and some texts are not valid UTF-8. Both writers
    // must treat those alike.
    auto text = [&] {
        std::string s;
        for (size_t k = rng() % 12; k > 0; --k) s += pieces[rng() % pieces.size()];
        return s;
    };
    // The argument serves only to pick the type: four bytes take a uint32_t pattern, anything else
    // a uint64_t.
    auto bits = [&]<class T>(T) {
        using U = std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>;
        U u = static_cast<U>(rng());
        T out;
        std::memcpy(&out, &u, sizeof out);
        return out;
    };
    for (int round = 0; round < 400; ++round) {
        Nums n;
        n.b = rng() % 2;
        n.i16 = static_cast<int16_t>(rng());
        n.i32 = static_cast<int32_t>(rng());
        // The first round forces the lowest value, which a random draw would hardly ever give.
        n.i64 = round == 0 ? std::numeric_limits<int64_t>::min() : static_cast<int64_t>(rng());
        n.u8 = static_cast<uint8_t>(rng());
        // Two rounds in three use raw bits. The third keeps to tidy values, such as 123 / 8 =
        // 15.375, since random bits seldom make short decimals.
        n.f = round % 3 ? bits(0.0f) : static_cast<float>(rng() % 1000) / 8.0f;
        n.d = round % 3 ? bits(0.0) : static_cast<double>(rng() % 100000) / 100.0;
        Holder h;
        h.team.ships.resize(rng() % 3);
        for (auto& ship : h.team.ships)
            for (size_t r = rng() % 3; r > 0; --r) ship.rooms.push_back(std::make_shared<Room>(Room{static_cast<int32_t>(rng())}));
        if (rng() % 2) h.name = text();
        h.text = text();
        if (rng() % 2) h.spare = std::make_shared<Room>();
        // The list starts as {1, 2}, so resizing to 0 or 1 cuts it, while 3 keeps both and adds
        // one random number.
        h.list.resize(rng() % 4, static_cast<int32_t>(rng()));
        for (size_t k = rng() % 4; k > 0; --k) h.bag[text()] = static_cast<int32_t>(rng());
        // Null is put in on purpose. The reader refuses it in a map, but this test only writes.
        for (size_t k = rng() % 3; k > 0; --k) h.rooms[text()] = rng() % 2 ? std::make_shared<Room>() : nullptr;
        if (rng() % 2) h.events = std::vector<Formation>{Formation::rosefinch};
        Floats f{{bits(0.0f), 1.5f}, h};
        std::string straightError, treeError;
        ASSERT_EQ(SaveJson::ToText(n, straightError), SaveJson::Dump(SaveJson::ToJson(n, treeError)));
        // Non-finite values are common in the random bits, so the two writers must also name the
        // same member.
        EXPECT_EQ(straightError, treeError);
        ASSERT_EQ(SaveJson::ToText(f, straightError), SaveJson::Dump(SaveJson::ToJson(f, treeError)));
        EXPECT_EQ(straightError, treeError);
    }
    Holder empty;
    // A new Holder's list holds {1, 2} and has to be cleared for the empty form to be written.
    empty.list.clear();
    EXPECT_EQ(SaveJson::ToText(empty), SaveJson::Dump(SaveJson::ToJson(empty)));
}

// A plain text is read from simdjson's document, without the tree: the same objects, the same
// refusals and messages as the tree's reading, on good texts, wrong kinds and numbers at limits.
TEST(SaveJsonTest, TheDocumentReadsAsTheTreeDoes) {
    // Takes the starting object by value and copies it once for each reader. Copies of a Holder
    // share their Room pointers, so the starting objects used here hold none.
    auto agree = [](const std::string& text, auto fresh) {
        SCOPED_TRACE(text);
        auto fromTree = fresh, fromDocument = fresh;
        std::string treeError, documentError;
        std::optional<SaveJson::Json> tree = SaveJson::Parse(text, treeError);
        ASSERT_TRUE(tree) << treeError;
        bool treeOk = SaveJson::FromJson(*tree, fromTree, treeError);
        std::optional<bool> documentOk = SaveJson::FromPlainText(text, fromDocument, documentError);
        // No value means the document reader passes the text on to the tree, while false means it
        // refused the text itself. An assertion that fails here leaves the lambda alone, and the
        // loop goes on to the next text.
        ASSERT_TRUE(documentOk.has_value());
        EXPECT_EQ(*documentOk, treeOk);
        EXPECT_EQ(documentError, treeError);
        // Runs after a refusal too, so both readers must have filled the same members before they
        // stopped.
        EXPECT_EQ(SaveJson::ToText(fromDocument), SaveJson::ToText(fromTree));
    };
    // A second starting object with contents, to compare how both readers replace a list and merge
    // a map.
    Holder filled;
    filled.bag["kept"] = 7;
    filled.list = {5};
    for (const std::string text : {
             R"({"team":{"ships":[{"rooms":[{"lv":3},{"lv":-1}]},{"rooms":[]}]},"name":"船\n\"q\"","text":"","spare":{"lv":2},)"
             R"("list":[1,2,3],"three":[4,5,6],"bag":{"a":1,"b":-2,"kept":8},"rooms":{"x":{"lv":1},"y":{}},"events":[0,1]})",
             R"({"events":null,"rooms":{},"bag":{"z":0},"three":[0,0,1],"list":[],"spare":null,"text":"t","name":null,"team":{},"other":[{"a":[]}]})",
             R"({})", R"({"list":"x"})", R"({"three":[1,2]})", R"({"three":[1,2,3,4]})", R"({"bag":{"a":1.5}})",
             R"({"bag":[]})", R"({"rooms":{"x":null}})", R"({"team":{"ships":[{"rooms":[null]}]}})", R"({"team":{"ships":[null]}})",
             R"({"list":[2147483647,-2147483648]})", R"({"list":[2147483648]})", R"({"list":[-2147483649]})", R"({"list":[1e2]})",
             R"({"list":[18446744073709551615]})", R"({"list":[-0]})", R"({"list":[9223372036854775808]})", R"({"events":[7]})",
             R"({"text":5})", R"({"name":true})", R"({"spare":[]})", R"({"team":{"ships":[{"rooms":[{"lv":"1"}]}]}})"}) {
        agree(text, Holder{});
        agree(text, filled);
    }
    // Values on both sides of each limit, such as u8 at 255 and 256, and top-level values that are
    // not objects.
    for (const std::string text :
         {R"({"b":true,"i16":-32768,"i32":2147483647,"i64":-9223372036854775808,"u8":255,"f":36.9,"d":1e308,"formation":1})",
          R"({"i16":32768})", R"({"u8":-1})", R"({"u8":256})", R"({"f":3.5e38})", R"({"f":1e-50})", R"({"f":-0.0})",
          R"({"f":7})", R"({"d":18446744073709551615})", R"({"d":-0})", R"({"formation":99})", R"({"b":1})", R"({"b":null})",
          R"({"i64":9223372036854775807})", R"({"i64":9223372036854775808})", R"({"i64":1.0})", R"({"u8":2.5})",
          R"({"f":"1"})", R"({"d":{}})", R"([])", R"("text")", R"(null)", R"(5)"}) {
        agree(text, Nums{});
    }
    // What only the tree may say about is left to it.
    Nums n;
    std::string error;
    const std::vector<std::string> treeOnly = {R"({"b":true,"b":false})", R"({"s":"\u0041"})", R"({"b":tru)", R"({"f":1e400})",
                                               std::string(600, '[')};
    for (const std::string& text : treeOnly)
        EXPECT_FALSE(SaveJson::FromPlainText(text, n, error).has_value()) << text;
}
