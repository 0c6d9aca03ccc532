// The one-pass ordered reader that tables, language files, section layouts and saves share.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/JsonDocument.h"
#include "engine/core/OrderedJson.h"

namespace eng {
namespace {

using Json = nlohmann::ordered_json;

// An object of `n` members "k0".."k<n-1>" with values 0..n-1, then `tail` appended inside it.
std::string Members(int n, const std::string& tail = "") {
    std::string text = "{";
    for (int i = 0; i < n; ++i) text += (i ? "," : "") + ("\"k" + std::to_string(i) + "\":" + std::to_string(i));
    return text + tail + "}";
}

// The kind of every value, depth first: equal trees may still differ in integer against unsigned.
std::string Kinds(const Json& j) {
    std::string out(1, static_cast<char>('a' + static_cast<int>(j.type())));
    if (j.is_structured())
        for (const auto& item : j) out += Kinds(item);
    return out;
}

TEST(OrderedJson, ReadsLikeTheLibraryInTextOrderSmallAndLarge) {
    // Below and above the size where an object gets its index; repeated keys at both sizes.
    const std::vector<std::string> texts = {
        R"({"z":1,"a":[{"y":null,"b":"中"}],"m":{"q":true,"p":1.5e3,"n":-7,"u":18446744073709551615}})",
        R"({"b":1,"a":2,"b":{"x":3},"c":4})",
        Members(10, ",\"k3\":\"again\""),
        Members(3000, ",\"k3\":\"again\",\"k2999\":[1],\"new\":0,\"k0\":null"),
        "[" + Members(40) + "," + Members(40, ",\"k39\":1") + "]",
        R"("just text")",
        "  [ ]  ",
        // Numbers at the edges of their kinds, escapes, a byte-order mark, white space.
        "[0,-0,7,-7,1.5,-1e-7,2.5E3,9223372036854775807,9223372036854775808,18446744073709551615,"
        "18446744073709551616,-9223372036854775808,-9223372036854775809,0.1,1e308]",
        R"({"a":"\u00e9\n\t\"\\\/","b":"é潮","c":[true,false,null],"d":{}})",
        "\xEF\xBB\xBF{\"bom\":1}",
        " \r\n\t{ \"a\" : [ 1 , 2 ] } \n",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 60));
        std::string error;
        auto ours = ParseOrderedJson(text, RepeatedMembers::LastWins, error);
        ASSERT_TRUE(ours) << error;
        Json theirs = Json::parse(text);
        EXPECT_EQ(*ours, theirs);
        // Equality of ordered objects is by order too; say so in words for the failing case.
        EXPECT_EQ(ours->dump(), theirs.dump());
        EXPECT_EQ(Kinds(*ours), Kinds(theirs));
    }
}

TEST(OrderedJson, RefusalsSayWhy) {
    struct Case {
        std::string text;
        RepeatedMembers repeated;
        const char* says;
    };
    const std::vector<Case> cases = {
        {R"({"a":1,"a":2})", RepeatedMembers::Refuse, "member \"a\" given twice"},
        {Members(500, ",\"k250\":1"), RepeatedMembers::Refuse, "member \"k250\" given twice"},
        {std::string(600, '[') + std::string(600, ']'), RepeatedMembers::LastWins, "nested deeper than 512"},
        {R"({"a":1,)", RepeatedMembers::LastWins, "parse error at line 1, column 8"},
        {"", RepeatedMembers::LastWins, "parse error at line 1, column 1"},
        {"{\"a\":\"\xff\"}", RepeatedMembers::LastWins, "parse error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        std::string error;
        EXPECT_FALSE(ParseOrderedJson(c.text, c.repeated, error));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
    std::string error;
    EXPECT_TRUE(ParseOrderedJson(std::string(512, '[') + std::string(512, ']'), RepeatedMembers::Refuse, error));
}

}  // namespace
// The document is handed out only for plain texts, and stays whole while a text read inside the
// walk (a table a constructor loads) is parsed, big or small.
TEST(OrderedJson, PlainDocumentsOnlyAndTheyStayWholeWhileAnotherIsRead) {
    for (const std::string& text : {std::string(R"({"a":1,"a":2})"), std::string(R"({"s":"\u0041"})"), std::string("{\"a\":"),
                                   std::string(600, '[') + std::string(600, ']')})
        EXPECT_FALSE(ReadPlainJson(text, [](simdjson::dom::element) {})) << text.substr(0, 20);
    const std::string big = Members(60000);  // past the size whose buffers are kept
    for (const std::string& inner : {Members(3), big}) {
        std::string outerSeen, innerSeen;
        ASSERT_TRUE(ReadPlainJson(Members(40, R"(,"who":"outer")"), [&](simdjson::dom::element doc) {
            ASSERT_TRUE(ReadPlainJson(inner, [&](simdjson::dom::element d) { innerSeen = std::to_string(d["k2"].get_int64().value()); }));
            std::string_view who;
            ASSERT_EQ(doc["who"].get(who), simdjson::SUCCESS);
            outerSeen = std::string(who) + std::to_string(doc["k39"].get_int64().value());
        }));
        EXPECT_EQ(outerSeen, "outer39");
        EXPECT_EQ(innerSeen, "2");
    }
    // Afterwards the kept parser serves again.
    EXPECT_TRUE(ReadPlainJson(Members(2), [](simdjson::dom::element doc) { EXPECT_EQ(doc["k1"].get_int64().value(), 1); }));
}

}  // namespace eng
