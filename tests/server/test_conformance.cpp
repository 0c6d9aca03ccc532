// tidemark-server against the protocol: the built binary on a free port, driven with the game
// client's own writer and reader and with raw HTTP.
#include <gtest/gtest.h>
#include <httplib.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "common/Cipher.h"
#include "engine/core/Files.h"
#include "engine/platform/Http.h"
#include "shell/net/NetProtocol.h"
#include "tests/engine/TempDir.h"
#include "tests/server/ServerProcess.h"

namespace {

using nlohmann::json;
using ojson = nlohmann::ordered_json;
using tidemark::AesEcb;

// The fixture writes this key into the server's settings and builds its own cipher from it, so
// both ends agree unless a test picks another.
constexpr const char* kKey = "ServerTestKey_01";

// The outcome of one request at three depths: whether an answer came at all, the raw HTTP status
// and body, and what the game client's reader made of them.
struct Exchange {
    bool answered = false;
    int http = 0;
    std::string body;
    NetProtocol::Reply read;
    std::string status() const { return read.statusText; }
    // Throws when the reply holds no "data", so tests that expect a broken answer look at `read`
    // or `body` instead.
    const json& data() const { return read.reply.at("data"); }
};

// Gives each test its own folder and a running server. StartServer may be called again within a
// test: the new process gets the same folder, so accounts and saves carry over while settings and
// switches change.
class Conformance : public ::testing::Test {
protected:
    void SetUp() override { StartServer(json::object()); }

    void StartServer(const json& serverBlock, std::vector<std::string> extra = {}) {
        // The old process is killed and waited for before the settings file in the shared folder
        // is written again.
        server.reset();
        server = std::make_unique<ServerProcess>(dir.path, ServerProcess::Config(kKey, serverBlock), std::move(extra));
        std::string error;
        ASSERT_TRUE(server->Start(&error)) << error;
    }

    // Sends a body exactly as given, which lets tests break the form itself. Each call makes its
    // own client and asks for the current host and port, so it keeps working after a restart and
    // from a second thread.
    Exchange Raw(const std::string& path, const std::string& body,
                 const std::string& type = "application/x-www-form-urlencoded") const {
        httplib::Client cli(server->host(), server->port());
        cli.set_read_timeout(20, 0);
        Exchange e;
        auto res = cli.Post(path.c_str(), body, type.c_str());
        // No answer at all leaves `answered` false and the HTTP status 0.
        if (!res) return e;
        e.answered = true;
        e.http = res->status;
        e.body = res->body;
        e.read = NetProtocol::ReadReply(res->status, res->body, key);
        return e;
    }
    Exchange Send(const std::string& message, const ojson& request, const AesEcb* with = nullptr) const {
        std::optional<std::string> field = NetProtocol::WriteRequest(request, with ? *with : key);
        return Raw("/" + message, eng::Http::FormEncode({{"data", *field}}));
    }

    static ojson Login(const std::string& uid, const std::string& name = "船长", const std::string& ver = "0.1.0") {
        return {{"uid", uid}, {"uch", 2}, {"gcid", "g"}, {"name", name}, {"ver", ver}};
    }
    // Both save texts are JSON carried as strings inside the request, not nested objects, so the
    // server can hand them back character for character.
    static ojson Upload(const std::string& uid, const std::string& slot, const std::string& save,
                        const std::string& mini = "{\"port\":\"32221\"}") {
        return {{"uid", uid}, {"uch", 2}, {"slot", slot}, {"minidata", mini}, {"savedata", save}};
    }
    static ojson Download(const std::string& uid, const std::string& slot) {
        return {{"uid", uid}, {"uch", 2}, {"slot", slot}};
    }
    static ojson Verify(const std::string& idnum, const std::string& name) { return {{"idnum", idnum}, {"name", name}}; }

    // The server uid of a new or known account.
    std::string SignIn(const std::string& loginUid) {
        // The uid sent here is the platform's; the one returned is the server's own, which the
        // save messages need. An unreadable answer fails the check and gives an empty uid instead
        // of throwing.
        Exchange e = Send("Login", Login(loginUid));
        EXPECT_EQ(e.status(), "100") << e.body;
        return e.read.readable ? e.data()["player"]["uid"].get<std::string>() : std::string();
    }
    std::string StoredSave(const std::string& uid, const std::string& slot) {
        Exchange e = Send("DownloadSaves", Download(uid, slot));
        EXPECT_EQ(e.status(), "100") << e.body;
        return e.read.readable ? e.data()["saveStr"].get<std::string>() : std::string();
    }

    // Members are destroyed in reverse order, so the server process is gone before its folder is
    // given up.
    TempDir dir;
    std::unique_ptr<ServerProcess> server;
    AesEcb key = *AesEcb::FromKey(kKey);
};

TEST_F(Conformance, EnterAndSignIn) {
    Exchange enter = Send("Enter", ojson{{"uch", 2}, {"chid", "PRE"}});
    ASSERT_TRUE(enter.read.readable) << enter.read.reason;
    EXPECT_EQ(enter.status(), "100");
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(enter.data(), (json{{"ip", "127.0.0.1"}, {"port", server->port()}}));
    EXPECT_TRUE(enter.data()["port"].is_number());
    EXPECT_EQ(Send("Enter", ojson{{"uch", "2"}, {"chid", "PRE"}}).status(), "600");

    Exchange first = Send("Login", Login("A_open-1"));
    ASSERT_EQ(first.status(), "100") << first.body;
    const json& d = first.data();
    std::string uid = d["player"]["uid"];
    EXPECT_EQ(uid.size(), 16u);
    EXPECT_EQ(uid.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(d["uid"], uid);
    EXPECT_EQ(d["minis"], (json{{"mini1", ""}, {"mini2", ""}, {"mini3", ""}, {"mini4", ""}, {"mini5", ""}, {"mini6", ""}}));
    // Signing in again finds the same account, while the next line shows that the prefix is part
    // of the identity: the same text after IOS_ is another player.
    EXPECT_EQ(SignIn("A_open-1"), uid);
    EXPECT_NE(SignIn("IOS_open-1"), uid);
    EXPECT_EQ(Send("Login", Login("A_x", std::string(64 * 3, 'a').substr(0, 64))).status(), "100");
    // Each of these characters takes three bytes in UTF-8, so the name is 192 bytes long and still
    // accepted. The limit of 64 counts code points; the bad list adds one more and is refused.
    std::string chinese64;
    for (int i = 0; i < 64; ++i) chinese64 += "船";
    EXPECT_EQ(Send("Login", Login("A_x", chinese64)).status(), "100");

    struct Bad {
        const char* name;
        ojson request;
    };
    ojson noVer = Login("A_open-1");
    noVer.erase("ver");
    ojson textUch = Login("A_open-1");
    textUch["uch"] = "2";
    // Each request departs from a good one in a single point, so a 600 can be put down to that
    // point.
    const std::vector<Bad> bad = {
        {"unknown prefix", Login("B_open-1")},
        {"prefix only", Login("A_")},
        {"129 characters", Login("A_" + std::string(129, 'u'))},
        {"a control character", Login("A_open\x01")},
        {"not ASCII", Login("A_船长")},
        {"65 code points", Login("A_open-1", chinese64 + "船")},
        {"no ver", noVer},
        {"uch as text", textUch},
    };
    for (const auto& b : bad) {
        SCOPED_TRACE(b.name);
        Exchange e = Send("Login", b.request);
        EXPECT_EQ(e.status(), "600") << e.body;
        // A refusal still carries "data", as the number 0.
        EXPECT_EQ(e.data(), 0);
    }
    // 128 characters after the prefix are the most allowed. The prefix isn't counted, since the
    // whole uid is 130 long.
    EXPECT_EQ(Send("Login", Login("A_" + std::string(128, 'u'))).status(), "100");
}

TEST_F(Conformance, BadEnvelopesAndOtherPaths) {
    AesEcb other = *AesEcb::FromKey("SomeOtherKey_123");
    // A request that would be accepted under the right field name, so the first two cases fail on
    // the form alone.
    const std::string good = *NetProtocol::WriteRequest(Login("A_open-1"), key);
    struct Bad {
        const char* name;
        std::string body;
    };
    // The cases go inward layer by layer: the form field, Base64, the cipher, the JSON text, and
    // last the demand that it be an object.
    const std::vector<Bad> bad = {
        {"no data field", "other=" + eng::Http::FormEscape(good)},
        {"two data fields", eng::Http::FormEncode({{"data", good}, {"data", good}})},
        {"not Base64", "data=%%%"},
        {"Base64 but no cipher", eng::Http::FormEncode({{"data", tidemark::Base64Encode("hello")}})},
        {"another key", eng::Http::FormEncode({{"data", *NetProtocol::WriteRequest(Login("A_open-1"), other)}})},
        {"deciphers to no JSON", eng::Http::FormEncode({{"data", *key.Encrypt("uid=A_1")}})},
        {"a JSON list", eng::Http::FormEncode({{"data", *key.Encrypt("[1,2]")}})},
        {"empty body", ""},
    };
    for (const char* message : {"Enter", "Login", "UploadSaves", "DownloadSaves", "VerifyId"}) {
        for (const auto& b : bad) {
            SCOPED_TRACE(std::string(message) + ": " + b.name);
            Exchange e = Raw(std::string("/") + message, b.body);
            EXPECT_EQ(e.http, 200);
            // The body is compared as bytes. Whichever layer fails, and whichever message was
            // asked for, the answer is the same.
            EXPECT_EQ(e.body, "{\"code\":{\"code\":600},\"data\":0}");
        }
    }

    httplib::Client cli(server->host(), server->port());
    // Paths match whole and by case, so "/login" and "/Login/" are unknown although "/Login"
    // exists.
    for (const char* path : {"/Nope", "/login", "/Login/", "/", "/Login?x=1"}) {
        SCOPED_TRACE(path);
        auto res = cli.Post(path, "data=x", "application/x-www-form-urlencoded");
        ASSERT_TRUE(res);
        if (std::string(path) == "/Login?x=1") continue;  // the query is no part of the path
        EXPECT_EQ(res->status, 404);
        EXPECT_EQ(res->body, "");
    }
    // Even a known path answers 404 to a GET.
    auto get = cli.Get("/Login");
    ASSERT_TRUE(get);
    EXPECT_EQ(get->status, 404);
    EXPECT_EQ(get->body, "");
}

TEST_F(Conformance, SavesUploadDownloadAndSummaries) {
    const std::string uid = SignIn("A_saver");
    const std::string save = "{\"money\":12345,\"名字\":\"船长\",\"list\":[1,2,3]}";
    const std::string mini = "{\"port\":\"32221\",\"area\":\"东海\"}";

    Exchange up = Send("UploadSaves", Upload(uid, "3", save, mini));
    ASSERT_EQ(up.status(), "100") << up.body;
    EXPECT_EQ(up.data(), (json{{"mini", mini}, {"slot", "3"}}));
    // The text "null" is accepted as a summary, though not as a save. It comes back below as the
    // four letters, distinct from the empty text of an unused slot.
    EXPECT_EQ(Send("UploadSaves", Upload(uid, "5", save, "null")).status(), "100");

    Exchange down = Send("DownloadSaves", Download(uid, "3"));
    ASSERT_EQ(down.status(), "100");
    EXPECT_EQ(down.data(), (json{{"saveStr", save}, {"miniStr", mini}, {"slot", "3"}}));

    // An unused slot normally answers 302. Slot 6 is the exception: never written, it still
    // answers 100, with empty texts.
    EXPECT_EQ(Send("DownloadSaves", Download(uid, "1")).status(), "302");
    Exchange trial = Send("DownloadSaves", Download(uid, "6"));
    EXPECT_EQ(trial.status(), "100");
    EXPECT_EQ(trial.data(), (json{{"saveStr", ""}, {"miniStr", ""}, {"slot", "6"}}));

    Exchange login = Send("Login", Login("A_saver"));
    EXPECT_EQ(login.data()["minis"],
              (json{{"mini1", ""}, {"mini2", ""}, {"mini3", mini}, {"mini4", ""}, {"mini5", "null"}, {"mini6", ""}}));

    for (const char* message : {"UploadSaves", "DownloadSaves"}) {
        SCOPED_TRACE(message);
        // The uid has the right form, 16 hex digits, but belongs to no account, so the answer is
        // 301 for both messages.
        ojson req = std::string(message) == "UploadSaves" ? Upload("0123456789abcdef", "3", save) : Download("0123456789abcdef", "3");
        EXPECT_EQ(Send(message, req).status(), "301");
    }
}

TEST_F(Conformance, SlotsOutsideOneToSixGive404) {
    const std::string uid = SignIn("A_slots");
    // Slot 1 is filled first because several of the texts below, such as "01" or " 1", would turn
    // into 1 if they were read loosely. Such an upload would replace {"v":1} and show in the last
    // check.
    ASSERT_EQ(Send("UploadSaves", Upload(uid, "1", "{\"v\":1}")).status(), "100");
    for (const char* slot : {"0", "7", "01", " 1", "1 ", "../1", "1' OR '1'='1", "", "10", "-1", "１"}) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(Send("UploadSaves", Upload(uid, slot, "{\"v\":2}")).status(), "404");
        EXPECT_EQ(Send("DownloadSaves", Download(uid, slot)).status(), "404");
    }
    EXPECT_EQ(StoredSave(uid, "1"), "{\"v\":1}");
}

TEST_F(Conformance, HostileTextsRoundTripVerbatimAndMakeNoFiles) {
    const std::vector<std::string> uids = {"A_1' OR '1'='1", "A_'); DROP TABLE accounts;--", "A_../../x", "IOS_%s%n\\\"",
                                           "A_/etc/passwd"};
    std::set<std::string> serverUids;
    for (const auto& loginUid : uids) {
        SCOPED_TRACE(loginUid);
        Exchange e = Send("Login", Login(loginUid, "Robert'); DROP TABLE slots;--"));
        ASSERT_EQ(e.status(), "100") << e.body;
        serverUids.insert(e.data()["uid"].get<std::string>());
        // A second sign-in must find the account just made, so the odd text is stored and looked
        // up literally.
        EXPECT_EQ(SignIn(loginUid), e.data()["uid"]);
    }
    // Five logins give five accounts. Had a quote in one of them widened the lookup, two would
    // share a uid and the set would be smaller.
    EXPECT_EQ(serverUids.size(), uids.size());

    const std::string uid = *serverUids.begin();
    // Every character the reply writer escapes, and some it must leave alone.
    const std::string save = "{\"name\":\"x'); DELETE FROM slots; --\",\"path\":\"../../x\",\"nul\":\"\\u0000\","
                             "\n\t\r \"esc\":\"q\\\" b\\\\ \\b\\f\\n\\r\\t \\u001f \\u007f / 船 😀 \\u2028\"}";
    const std::string mini = "{\"q\":\"' OR 1=1 --\"}";
    ASSERT_EQ(Send("UploadSaves", Upload(uid, "2", save, mini)).status(), "100");
    Exchange down = Send("DownloadSaves", Download(uid, "2"));
    // The save has line breaks and tabs between its members. Parsing it and writing it out again
    // would drop them, so equality shows that the text itself is kept.
    EXPECT_EQ(down.data()["saveStr"], save);
    EXPECT_EQ(down.data()["miniStr"], mini);

    // Only the database (and its journal) lives in the data folder; nothing is named after a uid.
    for (const auto& name : eng::Files::ListDir(server->dataDir())) EXPECT_EQ(name.rfind("tidemark-server.db", 0), 0u) << name;
    EXPECT_FALSE(eng::Files::Exists(dir.path + "/x"));
    EXPECT_FALSE(eng::Files::Exists(server->dataDir() + "/x"));
}

TEST_F(Conformance, RefusedUploadsKeepTheEarlierSaveByteForByte) {
    const std::string uid = SignIn("A_keeper");
    // The uneven spacing and the 2.50 would not survive being parsed and rewritten, so they reveal
    // a save that was touched.
    const std::string earlier = "{ \"kept\" : true,\n \"船\" : [1, 2.50, \"x\"] }";
    ASSERT_EQ(Send("UploadSaves", Upload(uid, "4", earlier)).status(), "100");
    AesEcb other = *AesEcb::FromKey("SomeOtherKey_123");

    struct Bad {
        const char* name;
        std::string body;
        int http;
    };
    auto form = [&](const ojson& req, const AesEcb& k) {
        return eng::Http::FormEncode({{"data", *NetProtocol::WriteRequest(req, k)}});
    };
    // Upload takes only text, so the wrongly typed values are put in afterwards.
    ojson numberSave = Upload(uid, "4", "{}");
    numberSave["savedata"] = 5;
    ojson objectSave = Upload(uid, "4", "{}");
    objectSave["savedata"] = json{{"a", 1}};
    // The size cases sit just above the limits set by ServerProcess::Config. The wrapping
    // {"p":"..."} adds 8 characters, which makes a save of 65544 against 65536 and a summary of
    // 4104 against 4096. The last body is 278543 bytes long and is refused as a whole with 413,
    // before there is a field to read.
    const std::vector<Bad> bad = {
        {"savedata null", form(Upload(uid, "4", "null"), key), 200},
        {"savedata a list", form(Upload(uid, "4", "[1]"), key), 200},
        {"savedata \"[\"", form(Upload(uid, "4", "["), key), 200},
        {"savedata cut short", form(Upload(uid, "4", earlier.substr(0, 20)), key), 200},
        {"savedata empty", form(Upload(uid, "4", ""), key), 200},
        {"savedata a number", form(numberSave, key), 200},
        {"savedata an object, not a text", form(objectSave, key), 200},
        {"minidata a list", form(Upload(uid, "4", "{}", "[1]"), key), 200},
        {"minidata cut short", form(Upload(uid, "4", "{}", "{\"a\":"), key), 200},
        {"savedata over the limit", form(Upload(uid, "4", "{\"p\":\"" + std::string(64 * 1024, 'p') + "\"}"), key), 200},
        {"minidata over the limit", form(Upload(uid, "4", "{}", "{\"p\":\"" + std::string(4096, 'p') + "\"}"), key), 200},
        {"the wrong key", form(Upload(uid, "4", "{}"), other), 200},
        {"a body over the limit", "data=" + std::string(4 * (64 * 1024 + 4096) + 10, 'A'), 413},
    };
    for (const auto& b : bad) {
        SCOPED_TRACE(b.name);
        Exchange e = Raw("/UploadSaves", b.body);
        ASSERT_TRUE(e.answered);
        EXPECT_EQ(e.http, b.http);
        // The 413 comes from the HTTP layer, so there is no status code of the protocol to
        // compare.
        if (b.http == 200) {
            EXPECT_EQ(e.status(), "600") << e.body;
        }
        // The slot is read again after each case, so the trace names the upload that changed it.
        EXPECT_EQ(StoredSave(uid, "4"), earlier);
    }
}

TEST_F(Conformance, VerifyIdChecksAndStoresNoNumberInClear) {
    struct Case {
        const char* name;
        std::string idnum, holder;
        const char* status;
    };
    // The refused numbers of 18 characters have one thing wrong each. For 440524188001010014 the
    // weighted digits sum to 195, and 195 mod 11 is 8, which stands for the check digit 4; ending
    // in 5 it fails. The February and region rows carry correct check digits, so the date and the
    // region alone cause the 600.
    const std::vector<Case> cases = {
        {"check character x", "11010519491231002x", "张三", "100"},
        {"check character X", "11010519491231002X", "张三", "100"},
        {"a digit check character", "440524188001010014", "李四", "100"},
        {"wrong check digit", "440524188001010015", "李四", "600"},
        {"30 February", "110101199002300014", "王五", "600"},
        {"unlisted region", "990101199001010019", "王五", "600"},
        {"the 15-digit form", "110105491231002", "赵六", "100"},
        {"15 digits, unlisted region", "990105491231002", "赵六", "600"},
        {"17 characters", "11010519491231002", "张三", "600"},
        {"a blank name", "11010519491231002x", "", "600"},
        {"a name of spaces", "11010519491231002x", "  \t", "600"},
        {"an ideographic space", "11010519491231002x", "\xe3\x80\x80", "600"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Exchange e = Send("VerifyId", Verify(c.idnum, c.holder));
        EXPECT_EQ(e.status(), c.status) << e.body;
        // The answer holds 0 on success too; only the status tells the two apart.
        EXPECT_EQ(e.data(), 0);
    }
    ojson withUid = Verify("11010519491231002x", "张三");
    // The number has to come as text; a JSON number is refused whatever its digits.
    withUid["idnum"] = 110105;
    EXPECT_EQ(Send("VerifyId", withUid).status(), "600");

    // A regular stop comes first, so the files are read after the process has finished with them.
    ASSERT_EQ(server->Signal(SIGTERM), 0);
    std::string everything;
    for (const auto& name : eng::Files::ListDir(server->dataDir())) {
        std::string bytes;
        eng::Files::ReadFile(server->dataDir() + "/" + name, bytes);
        everything += bytes;
    }
    everything += server->Log();
    // With nothing read, the searches below would all pass without having tested anything.
    ASSERT_FALSE(everything.empty());
    // The 18-character numbers are listed without their last character, so a match is found
    // whether the check character was kept as x, as X or not at all.
    for (const char* secret : {"11010519491231002", "44052418800101001", "110105491231002", "张三", "李四", "赵六"})
        EXPECT_EQ(everything.find(secret), std::string::npos) << secret;
}

TEST_F(Conformance, MinimumVersion) {
    // Replaces the server started by SetUp, which had no minimum.
    StartServer(json{{"minVersion", "0.2.0"}});
    struct Case {
        const char* ver;
        const char* status;
    };
    // Versions are compared number by number: 0.10.0 passes although it sorts before 0.2.0 as
    // text. Missing parts count as zero, so "0.2" equals 0.2.0. An empty or wordy version is 608,
    // whereas a request with no "ver" at all is 600.
    for (const Case& c : std::vector<Case>{{"0.1.9", "608"}, {"0.2.0", "100"}, {"0.10.0", "100"}, {"1", "100"},
                                           {"0.2", "100"}, {"", "608"}, {"beta", "608"}}) {
        SCOPED_TRACE(c.ver);
        EXPECT_EQ(Send("Login", Login("A_v", "n", c.ver)).status(), c.status);
    }
}

TEST_F(Conformance, FailureSwitchesAnswerBadlyAndStoreNothing) {
    // The account is made while the server still behaves. It stays in the database through the
    // restarts below, so the later 302 means an empty slot and not an unknown player.
    const std::string uid = SignIn("A_switch");
    struct Case {
        const char* spec;
        std::function<void(const Exchange&)> check;
    };
    const std::vector<Case> cases = {
        {"*=status:606", [](const Exchange& e) { EXPECT_EQ(e.body, "{\"code\":{\"code\":606},\"data\":0}"); }},
        {"UploadSaves=status-text",
         [](const Exchange& e) {
             // The code comes as text here, and the client's reader still takes it as a success
             // although nothing was stored.
             EXPECT_EQ(e.body, "{\"code\":{\"code\":\"100\"},\"data\":0}");
             EXPECT_TRUE(e.read.success);
         }},
        {"UploadSaves=delay:20", [](const Exchange& e) { EXPECT_EQ(e.body, "{\"code\":{\"code\":100},\"data\":0}"); }},
        {"UploadSaves=drop", [](const Exchange& e) { EXPECT_FALSE(e.answered && e.read.readable) << e.body; }},
        {"UploadSaves=garbage",
         [](const Exchange& e) {
             EXPECT_EQ(e.http, 200);
             // The HTTP status is 200, so the client can notice the trouble only in the body.
             EXPECT_EQ(e.read.reason, "the body is not JSON");
         }},
        {"UploadSaves=bad-cipher",
         [](const Exchange& e) {
             EXPECT_EQ(e.http, 200);
             EXPECT_FALSE(e.read.readable);
             // The reason has to name the field that couldn't be deciphered.
             EXPECT_NE(e.read.reason.find("\"data\""), std::string::npos) << e.read.reason;
         }},
        {"UploadSaves=http:503",
         [](const Exchange& e) {
             EXPECT_EQ(e.http, 503);
             EXPECT_NE(e.body.find("<html>"), std::string::npos);
             EXPECT_FALSE(e.read.readable);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spec);
        // The switch is given on the command line, so each case needs one start with it and one
        // without.
        StartServer(json::object(), {"--fail", c.spec});
        c.check(Send("UploadSaves", Upload(uid, "2", "{\"stored\":true}")));
        StartServer(json::object());
        // Some of the switched answers look like success, so the empty slot is checked on an
        // ordinary server.
        EXPECT_EQ(Send("DownloadSaves", Download(uid, "2")).status(), "302");
    }
    // A switch for one message leaves the others alone.
    StartServer(json::object(), {"--fail", "Login=status:606"});
    EXPECT_EQ(Send("Login", Login("A_switch")).status(), "606");
    EXPECT_EQ(Send("UploadSaves", Upload(uid, "2", "{\"stored\":true}")).status(), "100");
}

// A plain TEST, since the fixture would insist on a server that starts. Here Start must return
// false, because the process ends without its listening line.
TEST(ConformanceCommandLine, BadSwitchesAndSettingsStopAtOnce) {
    struct Case {
        const char* name;
        json config;
        std::vector<std::string> args;
    };
    const std::vector<Case> cases = {
        {"unknown message", ServerProcess::Config(kKey), {"--fail", "Logout=drop"}},
        {"unknown mode", ServerProcess::Config(kKey), {"--fail", "*=explode"}},
        {"a short key", ServerProcess::Config("short"), {}},
        {"a short data key", [] {
             json c = ServerProcess::Config(kKey);
             c["dataEncryptKey"] = "short";
             return c;
         }(), {}},
        {"a network key as a number", [] {
             json c = ServerProcess::Config(kKey);
             // Written as text, these 16 digits would be as long as the good key, so it is the
             // type that is refused.
             c["netEncryptKey"] = 1234567890123456;
             return c;
         }(), {}},
        {"a port as text", ServerProcess::Config(kKey, {{"port", "80"}}), {}},
        {"a bad minimum version", ServerProcess::Config(kKey, {{"minVersion", "one"}}), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        ServerProcess server(dir.path, c.config, c.args);
        EXPECT_FALSE(server.Start());
        const std::string log = server.Log();
        // One of the bad keys is the word "short", so finding it would mean that the log repeats a
        // key.
        EXPECT_EQ(log.find("short"), std::string::npos) << "a key value in the log";
        // A bad setting stops the server with one line that says what to mend.
        if (c.args.empty()) {
            // Counting line ends pins the log to exactly one line. The cases with bad switches are
            // left out of this rule.
            EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
        }
    }
}

TEST_F(Conformance, DataSurvivesARestartAndSignalsExitCleanly) {
    const std::string uid = SignIn("A_restart");
    ASSERT_EQ(Send("UploadSaves", Upload(uid, "5", "{\"day\":1}")).status(), "100");
    ASSERT_EQ(Send("VerifyId", Verify("11010519491231002x", "张三")).status(), "100");
    EXPECT_EQ(server->Signal(SIGINT), 0);
    // The same object starts again on the same folder, perhaps on another port; the helpers ask
    // for the port at each call.
    ASSERT_TRUE(server->Start());
    EXPECT_EQ(SignIn("A_restart"), uid);
    EXPECT_EQ(StoredSave(uid, "5"), "{\"day\":1}");
    EXPECT_EQ(server->Signal(SIGTERM), 0);
    // The log is opened for appending, so it holds the lines of both runs.
    EXPECT_NE(server->Log().find("stopped"), std::string::npos);
}

TEST_F(Conformance, KilledMidUploadEverySlotHoldsAWholeSave) {
    const std::string uid = SignIn("A_crash");
    // Each slot and version gives a text of its own, padded with 30000 copies of a letter that
    // depends on the slot ('b' for slot 1). A save that was cut short or mixed from two versions
    // equals none of them.
    auto saveOf = [](int slot, int version) {
        return "{\"slot\":" + std::to_string(slot) + ",\"v\":" + std::to_string(version) + ",\"pad\":\"" +
               std::string(30000, static_cast<char>('a' + slot)) + "\"}";
    };
    // Every text handed to the server, by slot; whatever is stored after the crash has to be one
    // of these.
    std::map<std::string, std::set<std::string>> sent;
    for (int s = 1; s <= 6; ++s) {
        ASSERT_EQ(Send("UploadSaves", Upload(uid, std::to_string(s), saveOf(s, 0))).status(), "100");
        sent[std::to_string(s)].insert(saveOf(s, 0));
    }

    // One upload stopped halfway through its body, and a stream of whole ones, when the kill comes.
    httplib::Client half(server->host(), server->port());
    // Built beforehand because the full length is announced before the first byte goes out.
    // Version 999 is left out of `sent`, so storing it would count as a failure.
    const std::string body = eng::Http::FormEncode({{"data", *NetProtocol::WriteRequest(Upload(uid, "1", saveOf(1, 999)), key)}});
    std::atomic<bool> halfStarted{false};
    std::atomic<bool> stop{false};
    std::thread partial([&] {
        half.set_write_timeout(5, 0);
        half.Post(
            "/UploadSaves", body.size(),
            [&](size_t offset, size_t, httplib::DataSink& sink) {
                if (offset >= body.size() / 2) {
                    // Hold back the rest until the test is over.
                    halfStarted = true;
                    // Returning true without writing makes the library ask again, so the request
                    // stays open. The short sleep keeps that from spinning, and false gives the
                    // upload up once `stop` is set.
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                    return !stop.load();
                }
                // The first call, at offset 0, sends up to the middle of the body and no further.
                sink.write(body.data() + offset, body.size() / 2 - offset);
                return true;
            },
            "application/x-www-form-urlencoded");
    });
    std::atomic<int> done{0};
    std::mutex m;
    std::thread stream([&] {
        for (int v = 1; !stop; ++v) {
            // The versions walk through the slots in turn: 1 goes to slot 2, 5 to slot 6 and 6 to
            // slot 1.
            std::string slot = std::to_string(1 + v % 6);
            std::string save = saveOf(1 + v % 6, v);
            {
                std::lock_guard<std::mutex> lk(m);
                // Noted before sending, since the server may store the save and be killed before
                // its answer gets back.
                sent[slot].insert(save);
            }
            Exchange e = Send("UploadSaves", Upload(uid, slot, save));
            // The kill shows up here as a request without an answer, which ends the stream.
            if (!e.answered) break;
            ++done;
        }
    });
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Waits for 12 finished uploads, two for each slot, and for the half-sent one, so the kill
    // lands in the middle of real work. The time limit keeps a stuck server from hanging the test;
    // the two checks after it then fail.
    while ((done < 12 || !halfStarted) && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(halfStarted);
    EXPECT_GE(done, 12);
    EXPECT_EQ(server->Signal(SIGKILL), 128 + SIGKILL);
    // Set before the joins, because both threads watch it. Stopping the client then frees the
    // partial upload if it is still waiting on the dead connection.
    stop = true;
    stream.join();
    half.stop();
    partial.join();

    ASSERT_TRUE(server->Start());
    // Both threads have ended, so `sent` can be read without the lock.
    for (int s = 1; s <= 6; ++s) {
        SCOPED_TRACE(s);
        std::string stored = StoredSave(uid, std::to_string(s));
        // Any version that was sent will do, not necessarily the last; what matters is that it is
        // whole.
        EXPECT_EQ(sent[std::to_string(s)].count(stored), 1u) << stored.substr(0, 40);
    }
    EXPECT_NE(StoredSave(uid, "1"), saveOf(1, 999));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((server->dataDir() + "/tidemark-server.db").c_str(), &db), SQLITE_OK);
    std::string integrity;
    // A sound database yields the single row "ok". The rows are joined into one text, so a
    // reported problem makes it differ. The callback can't capture, so the string travels through
    // the void pointer.
    sqlite3_exec(
        db, "PRAGMA integrity_check",
        [](void* out, int, char** values, char**) {
            *static_cast<std::string*>(out) += values[0] ? values[0] : "";
            return 0;
        },
        &integrity, nullptr);
    sqlite3_close(db);
    EXPECT_EQ(integrity, "ok");
}

TEST_F(Conformance, AnotherHostIsExplicitAndWarned) {
    StartServer(json::object(), {"--host", "127.0.0.2"});
    EXPECT_EQ(server->host(), "127.0.0.2");
    EXPECT_NE(server->Log().find("warning"), std::string::npos);
    Exchange enter = Send("Enter", ojson{{"uch", 2}, {"chid", "PRE"}});
    EXPECT_EQ(enter.data()["ip"], "127.0.0.2");
}

}  // namespace
