// tidemark-server against clients that hold connections, drip headers, send bodies too large to
// take, or send saves and names the game could not use: each is refused with its status and a
// log line naming the peer and the reason, and everyone else is still answered.
#include <gtest/gtest.h>
#include <httplib.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "common/Cipher.h"
#include "data/save/SaveJson.h"
#include "engine/platform/Http.h"
#include "shell/net/NetProtocol.h"
#include "tests/engine/TempDir.h"
#include "tests/server/RawHttp.h"
#include "tests/server/ServerProcess.h"

namespace {

using nlohmann::json;
using ojson = nlohmann::ordered_json;
using Clock = std::chrono::steady_clock;

constexpr const char* kKey = "HostileTestKey01";

long long MsSince(Clock::time_point t0) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t0).count();
}

class Hostile : public ::testing::Test {
protected:
    void Start(const json& serverBlock) {
        server = std::make_unique<ServerProcess>(dir.path, ServerProcess::Config(kKey, serverBlock));
        std::string error;
        ASSERT_TRUE(server->Start(&error)) << error;
    }

    std::string Body(const ojson& request) const {
        return eng::Http::FormEncode({{"data", *NetProtocol::WriteRequest(request, key)}});
    }
    static std::string Post(const std::string& message, const std::string& body) {
        return "POST /" + message + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n" +
               "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    }
    static ojson Login(const std::string& uid, const std::string& name = "船长") {
        return {{"uid", uid}, {"uch", 2}, {"gcid", "g"}, {"name", name}, {"ver", "0.1.0"}};
    }
    // The status of one exchange over a connection of its own from `source`; "" when unanswered.
    std::string Ask(const std::string& message, const ojson& request, const std::string& source = "127.0.0.1",
                    int ms = 10000) {
        RawHttp c(server->host(), server->port(), source);
        if (!c.Send(Post(message, Body(request)))) return "";
        RawHttp::Response r = c.Read(ms);
        return r.status ? NetProtocol::ReadReply(r.status, r.body, key).statusText : "";
    }
    NetProtocol::Reply Exchange(const std::string& message, const ojson& request) {
        httplib::Client cli(server->host(), server->port());
        cli.set_read_timeout(20, 0);
        auto res = cli.Post(("/" + message).c_str(), Body(request), "application/x-www-form-urlencoded");
        return res ? NetProtocol::ReadReply(res->status, res->body, key) : NetProtocol::Reply{};
    }

    TempDir dir;
    std::unique_ptr<ServerProcess> server;
    tidemark::AesEcb key = *tidemark::AesEcb::FromKey(kKey);
};

TEST_F(Hostile, IdleAndDrippingClientsNeitherHoldOthersNorStayPastTheirTime) {
    Start({{"maxConnections", 12}, {"maxConnectionsPerPeer", 6}, {"workers", 2}, {"requestSeconds", 1},
           {"idleSeconds", 6}});
    const auto t0 = Clock::now();
    // Which of several connections the server takes first is its own affair: of `n` opened at
    // once past a cap by one, exactly one is closed.
    auto closedOf = [](std::vector<std::unique_ptr<RawHttp>>& conns) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
        return std::count_if(conns.begin(), conns.end(), [](auto& c) { return c->ClosedWithin(20); });
    };
    // More idle connections than request threads: they hold no thread.
    std::vector<std::unique_ptr<RawHttp>> idle;
    for (int i = 0; i < 7; ++i) idle.push_back(std::make_unique<RawHttp>(server->host(), server->port(), "127.0.0.1"));
    EXPECT_EQ(closedOf(idle), 1) << "a seventh connection from one address is closed at once";

    // One header line every 200 ms: every read is quick, the request never ends.
    std::atomic<long long> cutAfter{-1};
    std::thread dripper([&] {
        RawHttp c(server->host(), server->port(), "127.0.0.3");
        auto start = Clock::now();
        c.Send("POST /Login HTTP/1.1\r\nHost: 127.0.0.1\r\n");
        for (int i = 0; i < 40; ++i) {
            if (c.ClosedWithin(200)) break;
            if (!c.Send("X-Drip-" + std::to_string(i) + ": 1\r\n")) break;
        }
        if (c.ClosedWithin(200)) cutAfter = MsSince(start);
    });
    // Meanwhile another player signs in.
    EXPECT_EQ(Ask("Login", Login("A_honest"), "127.0.0.2"), "100");
    dripper.join();
    EXPECT_GE(cutAfter, 900) << "cut before its deadline";
    EXPECT_LE(cutAfter, 3000) << "a dripping client must be cut at the request deadline, not kept";

    // Past the overall cap, a connection from a fresh address is closed too (once the dripper's and
    // the honest player's connections are gone).
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    std::vector<std::unique_ptr<RawHttp>> more;
    for (int i = 0; i < 6; ++i) more.push_back(std::make_unique<RawHttp>(server->host(), server->port(), "127.0.0.4"));
    more.push_back(std::make_unique<RawHttp>(server->host(), server->port(), "127.0.0.5"));
    EXPECT_EQ(closedOf(more), 1) << "a thirteenth connection in all is closed at once\n" << server->Log();
    ASSERT_LT(MsSince(t0), 5500) << "the machine is too slow for this test's idle timeout";
    // The idle ones go at their idle timeout, and then there is room again.
    for (auto& c : idle) EXPECT_TRUE(c->ClosedWithin(8000));
    for (auto& c : more) EXPECT_TRUE(c->ClosedWithin(8000));
    EXPECT_EQ(Ask("Login", Login("A_honest")), "100");

    const std::string log = server->Log();
    EXPECT_NE(log.find("refused a connection from 127.0.0.1:"), std::string::npos) << log;
    EXPECT_NE(log.find(": too many open connections from that address (6)\n"), std::string::npos) << log;
    EXPECT_NE(log.find(": too many open connections (12)\n"), std::string::npos) << log;
    EXPECT_NE(log.find("refused a request from 127.0.0.3:"), std::string::npos) << log;
}

TEST_F(Hostile, KeptAliveRequestsAnswerAtOnceUpToTheCap) {
    Start({{"requestsPerConnection", 6}});
    RawHttp c(server->host(), server->port());
    const std::string request = Post("Login", Body(Login("A_keep")));
    std::vector<long long> ms;
    for (int i = 1; i <= 6; ++i) {
        SCOPED_TRACE(i);
        auto t0 = Clock::now();
        ASSERT_TRUE(c.Send(request));
        RawHttp::Response r = c.Read(10000);
        ASSERT_EQ(r.status, 200);
        EXPECT_EQ(NetProtocol::ReadReply(r.status, r.body, key).statusText, "100");
        if (i > 1) ms.push_back(MsSince(t0));
        EXPECT_EQ(r.headers["connection"] == "close", i == 6) << "the cap's last answer closes the connection";
    }
    EXPECT_TRUE(c.ClosedWithin(2000));
    // Nagle against a delayed ACK would hold every reply after the first for 40 ms or more.
    std::sort(ms.begin(), ms.end());
    EXPECT_LT(ms[ms.size() / 2], 30) << "kept-alive replies wait on Nagle";
}

TEST_F(Hostile, BodiesLargerThanAnyRequestAreRefusedUnread) {
    Start(json::object());  // saves up to 64 KB: the largest valid body is some 280 KB
    {
        // Only the headers go out: the answer comes without a byte of the body.
        RawHttp c(server->host(), server->port(), "127.0.0.6");
        ASSERT_TRUE(c.Send("POST /UploadSaves HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                           "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: 1000000000\r\n\r\n"));
        RawHttp::Response r = c.Read(5000);
        EXPECT_EQ(r.status, 413);
        EXPECT_TRUE(c.ClosedWithin(2000));
    }
    {
        // A chunked body has no length to read first: it is cut off at the cap.
        RawHttp c(server->host(), server->port(), "127.0.0.7");
        ASSERT_TRUE(c.Send("POST /UploadSaves HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                           "Content-Type: application/x-www-form-urlencoded\r\nTransfer-Encoding: chunked\r\n\r\n"));
        const std::string chunk = "10000\r\n" + std::string(0x10000, 'a') + "\r\n";
        for (int i = 0; i < 64 && c.Send(chunk); ++i) {
        }
        EXPECT_TRUE(c.ClosedWithin(5000)) << "a body that never ends is read on and on";
    }
    EXPECT_EQ(Ask("Login", Login("A_after")), "100");
    const std::string log = server->Log();
    EXPECT_NE(log.find("refused UploadSaves from 127.0.0.6:"), std::string::npos) << log;
    EXPECT_NE(log.find("refused UploadSaves from 127.0.0.7:"), std::string::npos) << log;
}

TEST_F(Hostile, SavesTheGameCannotReadAndUnsafeNamesAreRefused) {
    Start({{"maxSaveBytes", 1024 * 1024}});
    auto nested = [](int depth) { return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']'); };
    auto inObject = [&](int depth) { return "{\"a\":" + nested(depth - 1) + "}"; };
    // The game's own reader draws the line the server keeps.
    std::string error;
    ASSERT_TRUE(SaveJson::Parse(inObject(512), error)) << error;
    ASSERT_FALSE(SaveJson::Parse(inObject(513), error));

    const std::string uid = Exchange("Login", Login("A_shapes")).reply["data"]["uid"];
    auto upload = [&](const std::string& save, const std::string& mini = "{}") {
        return Exchange("UploadSaves", ojson{{"uid", uid}, {"uch", 2}, {"slot", "1"}, {"minidata", mini}, {"savedata", save}})
            .statusText;
    };
    ASSERT_EQ(upload("{\"kept\":1}"), "100");
    EXPECT_EQ(upload(inObject(512)), "100");
    struct Bad {
        const char* name;
        std::string save, mini;
    };
    const std::vector<Bad> bad = {
        {"513 levels", inObject(513), "{}"},
        {"100,000 levels", "{\"a\":" + nested(100000) + "}", "{}"},
        {"a list", "[1,2]", "{}"},
        {"null", "null", "{}"},
        {"a number", "7", "{}"},
        {"cut short", "{\"a\":[1,2", "{}"},
        {"a summary 513 levels deep", "{\"kept\":2}", inObject(513)},
        {"a summary that is a list", "{\"kept\":2}", "[]"},
    };
    for (const auto& b : bad) {
        SCOPED_TRACE(b.name);
        EXPECT_EQ(upload(b.save, b.mini), "600");
    }
    auto stored = Exchange("DownloadSaves", ojson{{"uid", uid}, {"uch", 2}, {"slot", "1"}});
    EXPECT_EQ(stored.reply["data"]["saveStr"], inObject(512));

    for (const char* name : {"船\x01长", "nul\u0000l", "\x1b[31mred", "del\x7f", "\u202e长船", "\u202a", "\u2066x\u2069",
                             "\u2068"}) {
        std::string n(name);
        if (n == "nul") n = std::string("nul\0l", 5);
        SCOPED_TRACE(n);
        EXPECT_EQ(Exchange("Login", Login("A_names", n)).statusText, "600");
        EXPECT_EQ(Exchange("VerifyId", ojson{{"idnum", "11010519491231002x"}, {"name", n}}).statusText, "600");
    }
    // Neighbours of the refused characters stay fine.
    for (const char* name : {"船长 Ahab", "\u2029", "\u2065", "\u202f", "😀"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Exchange("Login", Login("A_names", name)).statusText, "100");
    }
    const std::string log = server->Log();
    EXPECT_NE(log.find("the save is nested deeper than the game reads"), std::string::npos) << log;
    EXPECT_NE(log.find("the name holds a control or direction character"), std::string::npos) << log;
    EXPECT_EQ(log.find("\"a\":[[["), std::string::npos) << "a piece of the save in the log";
}

TEST_F(Hostile, AKnownAccountSignsInWhileAWriterHoldsTheDatabase) {
    Start(json::object());
    ASSERT_EQ(Ask("Login", Login("A_known")), "100");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((server->dataDir() + "/tidemark-server.db").c_str(), &db), SQLITE_OK);
    sqlite3_stmt* mode = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &mode, nullptr);
    ASSERT_EQ(sqlite3_step(mode), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(mode, 0)), "wal");
    sqlite3_finalize(mode);
    ASSERT_EQ(sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    // The server waits up to 5 s for a write lock; a sign-in of a known account needs none.
    auto t0 = Clock::now();
    EXPECT_EQ(Ask("Login", Login("A_known"), "127.0.0.1", 4000), "100");
    EXPECT_LT(MsSince(t0), 4000);
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

}  // namespace
