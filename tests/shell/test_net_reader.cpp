// The envelope reader and writer shared by the client and the server's conformance suite.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Cipher.h"
#include "shell/net/NetProtocol.h"

namespace {

using nlohmann::json;
using tidemark::AesEcb;

// Fixes the exact text of an outgoing request and sorts incoming replies into readable and
// unreadable. A request goes from ordered JSON to text to cipher and back again. Replies run
// through one table and one loop, where each row gives an HTTP status and a body and the same key
// deciphers any text in "data". A readable reply need not be a successful one, so the two results
// are checked apart.
TEST(NetProtocol, RequestsAreCompactInMemberOrderWithANumericUch) {
    // ordered_json keeps the members as they were inserted; plain json would sort them and put
    // "gcid" first.
    nlohmann::ordered_json req;
    req["uid"] = "A_open";
    req["uch"] = 2;
    req["gcid"] = "union";
    req["name"] = "船长 \"老王\"";
    req["ver"] = "0.1.0";
    EXPECT_EQ(NetProtocol::RequestText(req),
              "{\"uid\":\"A_open\",\"uch\":2,\"gcid\":\"union\",\"name\":\"船长 \\\"老王\\\"\",\"ver\":\"0.1.0\"}");
    // The result is dereferenced without a check, so the literal must stay one that FromKey
    // accepts; this one has 16 characters.
    AesEcb key = *AesEcb::FromKey("ReaderTestKey_01");
    EXPECT_EQ(key.Decrypt(*NetProtocol::WriteRequest(req, key)), NetProtocol::RequestText(req));
}

TEST(NetProtocol, ReplyReader) {
    AesEcb key = *AesEcb::FromKey("ReaderTestKey_01");
    AesEcb other = *AesEcb::FromKey("SomeOtherKey_123");
    const std::string payload = *key.Encrypt("{\"ip\":\"127.0.0.1\",\"port\":4000}");
    const json parsed = {{"ip", "127.0.0.1"}, {"port", 4000}};
    // In the unreadable rows status, success and data are only fillers, as the loop never compares
    // them.
    struct Case {
        const char* name;
        int http;
        std::string body;
        bool readable;
        std::string status;
        bool success;
        json data;
    };
    // The status is normalised before it is compared: 100, "100" and "0100" all give "100", while
    // "10a", 100.5 and the ten-digit text are refused. 600 and -1 are readable but no success.
    // Data must be 0 or a text that deciphers to JSON, so 5, null and "" fail even beside status
    // 100.
    const std::vector<Case> cases = {
        {"100 as a number, data 0", 200, R"({"code":{"code":100},"data":0})", true, "100", true, 0},
        {"100 as a text", 200, R"({"code":{"code":"100"},"data":0})", true, "100", true, 0},
        {"0100 reads as 100 both ways", 200, R"({"code":{"code":"0100"},"data":0})", true, "100", true, 0},
        {"600", 200, R"({"code":{"code":600},"data":0})", true, "600", false, 0},
        {"606 as a text", 200, R"({"code":{"code":"606"},"data":0})", true, "606", false, 0},
        {"a negative status", 200, R"({"code":{"code":-1},"data":0})", true, "-1", false, 0},
        {"a data text", 200, R"({"code":{"code":100},"data":")" + payload + "\"}", true, "100", true, parsed},
        {"not JSON", 200, "<<garbage", false, "", false, nullptr},
        {"a JSON list", 200, "[1,2]", false, "", false, nullptr},
        {"no code", 200, R"({"data":0})", false, "", false, nullptr},
        {"code not an object", 200, R"({"code":100,"data":0})", false, "", false, nullptr},
        {"no inner code", 200, R"({"code":{},"data":0})", false, "", false, nullptr},
        {"a fraction", 200, R"({"code":{"code":100.5},"data":0})", false, "", false, nullptr},
        {"letters in the status", 200, R"({"code":{"code":"10a"},"data":0})", false, "", false, nullptr},
        {"an empty status", 200, R"({"code":{"code":""},"data":0})", false, "", false, nullptr},
        {"a status too long", 200, R"({"code":{"code":"1234567890"},"data":0})", false, "", false, nullptr},
        {"no data", 200, R"({"code":{"code":100}})", false, "", false, nullptr},
        {"data 5", 200, R"({"code":{"code":100},"data":5})", false, "", false, nullptr},
        {"data null", 200, R"({"code":{"code":100},"data":null})", false, "", false, nullptr},
        {"data empty", 200, R"({"code":{"code":100},"data":""})", false, "", false, nullptr},
        {"the wrong key", 200, R"({"code":{"code":100},"data":")" + *other.Encrypt("{\"a\":1}") + "\"}", false, "",
         false, nullptr},
        {"deciphers to no JSON", 200, R"({"code":{"code":100},"data":")" + *key.Encrypt("ip=1") + "\"}", false, "",
         false, nullptr},
        {"an HTML 404", 404, "<html><body><h1>404</h1></body></html>", false, "", false, nullptr},
        {"a JSON reply with HTTP 500", 500, R"({"code":{"code":100},"data":0})", false, "", false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NetProtocol::Reply r = NetProtocol::ReadReply(c.http, c.body, key);
        EXPECT_EQ(r.readable, c.readable) << r.reason;
        // An unreadable reply owes the caller only a reason; its other fields are left unchecked.
        if (!c.readable) {
            EXPECT_FALSE(r.reason.empty());
            continue;
        }
        EXPECT_EQ(r.statusText, c.status);
        // The status is worked out a second time from the returned JSON and must agree with the
        // reader's own field.
        EXPECT_EQ(NetProtocol::StatusText(r.reply), c.status);
        EXPECT_EQ(r.success, c.success);
        // For the ciphered row this shows that the reader put the deciphered object in place of
        // the text, with port as the number 4000.
        EXPECT_EQ(r.reply.at("data"), c.data);
    }
}

TEST(NetProtocol, PrintableCutsAndMasks) {
    EXPECT_EQ(NetProtocol::Printable("a\nb\x01", 200), "a?b?");
    // No limit is passed, yet the text is cut at 200; the dots come on top, so the result has 203
    // characters.
    EXPECT_EQ(NetProtocol::Printable(std::string(300, 'x')), std::string(200, 'x') + "...");
}

}  // namespace
