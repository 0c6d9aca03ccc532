/*
 * Drives the engine's form POST client against small loopback servers and checks how each exchange
 * ends: with a reply, a failure kind, a refusal or a shutdown. A request is carried out off the
 * main thread, and its result is held until a frame runs, so tests must run frames, usually
 * through Await, before a future is ready or a callback is made. LocalServer speaks real HTTP and
 * counts the requests reaching its handlers, while RawServer plays back fixed bytes for broken or
 * slow replies. The fixture gives each test its own settings directory and a low reply size limit
 * before the test body starts.
 */
#include <gtest/gtest.h>

#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <arpa/inet.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Http.h"
#include "engine/platform/Settings.h"
#include "tests/engine/EngineFixture.h"

namespace eng {
namespace {

using Clock = std::chrono::steady_clock;
using Kind = HttpResult::Kind;

// A real httplib server on a free loopback port, on its own thread.
class LocalServer {
public:
    // Binding comes before the thread starts, so the port is known once the constructor returns.
    // If binding fails, port is not positive and no thread exists; tests check the port before
    // using the server.
    explicit LocalServer(const char* host = "127.0.0.1") {
        server_.Post("/echo", [this](const httplib::Request& req, httplib::Response& res) {
            ++requests;
            // Echoes what the server understood after decoding, as "accept=...;type=...;data=x;".
            // The parameters come from a map sorted by name, so their order in the reply need not
            // be the order sent.
            std::string out = "accept=" + req.get_header_value("Accept") + ";type=" +
                              req.get_header_value("Content-Type") + ";";
            for (auto& [k, v] : req.params) out += k + "=" + v + ";";
            res.set_content(out, "text/plain");
        });
        server_.Post("/slow", [this](const httplib::Request&, httplib::Response& res) {
            ++requests;
            std::unique_lock<std::mutex> lk(m_);
            // Holds the request open until Release or for 20 seconds, far longer than the client
            // limits that are meant to cut it off. The predicate also covers a Release that came
            // before the wait began.
            cv_.wait_for(lk, std::chrono::seconds(20), [this] { return released_; });
            res.set_content("late", "text/plain");
        });
        port = server_.bind_to_any_port(host);
        if (port <= 0) return;
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // stop() before the loop runs would be lost and the join below would hang.
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Release has to come first: a handler still waiting in /slow would keep the server from
    // finishing, and the join would wait with it.
    ~LocalServer() {
        Release();
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }
    // The flag is set under the lock so that a handler about to wait can't miss the wake-up. It is
    // never cleared, so later /slow requests answer at once.
    void Release() {
        std::lock_guard<std::mutex> lk(m_);
        released_ = true;
        cv_.notify_all();
    }
    std::string Url(const std::string& path, const char* host = "127.0.0.1") const {
        return std::string("http://") + host + ":" + std::to_string(port) + path;
    }
    int port = -1;
    // Raised on the server's threads at the start of each handler and read by the test thread,
    // hence atomic. A test can wait on it to know that a request has arrived but is not yet
    // answered.
    std::atomic<int> requests{0};

private:
    httplib::Server server_;
    std::thread thread_;
    std::mutex m_;
    std::condition_variable cv_;
    bool released_ = false;
};

// Answers every connection with fixed bytes (optionally one by one, slowly), to play broken servers.
class RawServer {
public:
    // The address is left with port 0, so the system picks a free port and getsockname reads it
    // back. If a step fails, port stays -1 and no thread is started.
    RawServer(std::string reply, int dripMs = 0) : reply_(std::move(reply)), dripMs_(dripMs) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd_, 4) != 0 ||
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len) != 0)
            return;
        port = ntohs(a.sin_port);
        thread_ = std::thread([this] { Run(); });
    }
    // The thread polls the listening socket, so it must be joined before the descriptor is closed.
    ~RawServer() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        ::close(fd_);
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/x"; }
    int port = -1;

private:
    void Run() {
        while (!stop_) {
            pollfd p{fd_, POLLIN, 0};
            // The short poll lets the loop notice stop_ within about 20 ms; a bare accept could
            // block forever and hang the destructor.
            if (::poll(&p, 1, 20) <= 0) continue;
            int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0) continue;
            // Read what the client sends (headers and the small form) before answering.
            char buf[4096];
            // Reads until the client is silent for 50 ms or closes. Closing a socket with unread
            // input can reset the connection and lose the reply on its way, which would blur the
            // outcome under test.
            pollfd q{c, POLLIN, 0};
            while (::poll(&q, 1, 50) > 0 && ::recv(c, buf, sizeof buf, 0) > 0) {
            }
            if (dripMs_ == 0) {
                (void)!::send(c, reply_.data(), reply_.size(), MSG_NOSIGNAL);
            } else {
                for (size_t i = 0; i < reply_.size() && !stop_; ++i) {
                    // A failed send means the client has gone, so the rest is dropped.
                    // MSG_NOSIGNAL turns that case into an error return in place of a SIGPIPE that
                    // would end the test process.
                    if (::send(c, &reply_[i], 1, MSG_NOSIGNAL) != 1) break;
                    std::this_thread::sleep_for(std::chrono::milliseconds(dripMs_));
                }
            }
            ::close(c);
        }
    }
    std::string reply_;
    int dripMs_;
    int fd_ = -1;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// Binds a port to learn its number and closes it without ever listening, so a connection to it is
// refused.
int FreeClosedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    ::close(fd);
    return ntohs(a.sin_port);
}

class HttpTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        char tmpl[] = "/tmp/tidemark-http-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        Settings::ResetForTest();
        // Small enough that a 2000-byte body is over the limit while the short replies in the
        // other tests fit.
        Settings::AddDefaults({{"http", {{"maxReplyBytes", 1024}}}});
        ASSERT_TRUE(Settings::Init(dir_));
    }
    void TearDown() override {
        // The engine goes down first, while the settings and their directory still exist.
        EngineTest::TearDown();
        Settings::ResetForTest();
        std::filesystem::remove_all(dir_);
    }
    // Frames until the future is ready; real time passes between them (the worker needs it).
    static bool Await(const Future<HttpResult>& f, double seconds = 10) {
        auto until = Clock::now() + std::chrono::duration<double>(seconds);
        // Ends on a result or on the deadline, whichever comes first; a false return means time
        // ran out.
        while (!f.ready() && Clock::now() < until) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return f.ready();
    }
    // Unlike Await it runs no frames, so a test can watch a reply arrive while it is still
    // undelivered.
    static bool WaitFor(const std::function<bool()>& pred, double seconds = 10) {
        auto until = Clock::now() + std::chrono::duration<double>(seconds);
        while (!pred() && Clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return pred();
    }
    std::string dir_;
};

TEST_F(HttpTest, FormEncodingKeepsOnlyTheSafeCharacters) {
    // A space becomes "+", so a real plus must become %2B. Other characters are escaped byte by
    // byte in UTF-8, giving three escapes for 名, and an empty value still leaves its "=".
    EXPECT_EQ(Http::FormEncode({{"data", "aB9*-._ +/=&%"}, {"名", ""}}), "data=aB9*-._+%2B%2F%3D%26%25&%E5%90%8D=");
}

TEST_F(HttpTest, FormFieldsAndHeadersRoundTripAndTheReplyArrivesOnTheMainThreadAfterAFrame) {
    LocalServer server;
    ASSERT_GT(server.port, 0);
    const auto mainThread = std::this_thread::get_id();
    int calls = 0;
    std::thread::id calledOn;
    HttpResult seen;
    auto f = Http::PostForm(server.Url("/echo"), {{"data", "q+/=w e&r"}, {"名字", "船长"}},
                            {{"Accept", "application/json"}}, 5.0f, [&](const HttpResult& r) {
                                ++calls;
                                calledOn = std::this_thread::get_id();
                                seen = r;
                            });
    // Waits for the finished reply without a frame, so the checks below catch a callback made too
    // early or on the worker thread.
    ASSERT_TRUE(WaitFor([] { return Http::repliesWaiting() == 1; }));
    EXPECT_FALSE(f.ready()) << "nothing is delivered between frames";
    EXPECT_EQ(calls, 0);
    Frames(1);
    ASSERT_TRUE(f.ready());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(calledOn, mainThread);
    const HttpResult& r = f.value();
    EXPECT_EQ(r.kind, Kind::Ok) << r.error;
    EXPECT_EQ(r.status, 200);
    // The values hold "+", "=", "&" and a space, which would split or change the fields if
    // encoding and decoding did not match.
    EXPECT_EQ(r.body,
              "accept=application/json;type=application/x-www-form-urlencoded;data=q+/=w e&r;名字=船长;");
    EXPECT_EQ(seen.body, r.body);
    EXPECT_EQ(Http::pendingCount(), 0u);
    Frames(3);
    EXPECT_EQ(calls, 1) << "delivered once";
}

struct Caller : Behaviour {
    std::string url, body;
    bool done = false;
    Coroutine Ask() {
        // GCC 12 cannot take a braced list inside co_await ("array used as initializer").
        HttpFields fields = {{"data", "x"}};
        // The routine is suspended here until the reply is delivered. done is set after body, so a
        // test that sees done can read the body.
        HttpResult r = co_await Http::PostForm(url, fields);
        body = r.body;
        done = true;
    }
};

TEST_F(HttpTest, RoutinesAwaitTheReply) {
    LocalServer server;
    auto* c = GameObject::Create("Caller")->AddComponent<Caller>();
    c->url = server.Url("/echo");
    c->StartCoroutine(c->Ask());
    // Bounded by real time and not by a number of frames, because the reply depends on another
    // thread.
    auto until = Clock::now() + std::chrono::seconds(10);
    while (!c->done && Clock::now() < until) Frames(1);
    ASSERT_TRUE(c->done);
    EXPECT_NE(c->body.find("data=x;"), std::string::npos) << c->body;
}

TEST_F(HttpTest, BrokenRepliesAreToldApartFromSuccess) {
    // Over the fixture's limit of 1024. One case declares the size up front; the other sends it as
    // a chunk, whose hex length 7d0 is 2000, so the limit must also hold when no total is
    // announced.
    std::string big(2000, 'z');
    struct Case {
        const char* what;
        std::string reply;
        Kind kind;
        int status;
    } cases[] = {
        {"plain reply", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello", Kind::Ok, 200},
        {"error status is still a reply", "HTTP/1.1 404 Not Found\r\nContent-Length: 3\r\n\r\nnop", Kind::Ok, 404},
        {"garbage", "this is not http at all\r\n\r\n", Kind::ProtocolError, 0},
        {"closed without a word", "", Kind::ProtocolError, 0},
        {"cut short", "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nonly a little", Kind::ProtocolError, 0},
        {"declared too big", "HTTP/1.1 200 OK\r\nContent-Length: 2000\r\n\r\n" + big, Kind::ProtocolError, 0},
        {"chunked too big",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n7d0\r\n" + big + "\r\n0\r\n\r\n", Kind::ProtocolError, 0},
    };
    for (const Case& c : cases) {
        // A fresh server for each case, so no connection or leftover bytes carry over.
        RawServer server(c.reply);
        ASSERT_GT(server.port, 0);
        auto f = Http::PostForm(server.Url(), {{"data", "x"}}, {}, 5.0f);
        ASSERT_TRUE(Await(f)) << c.what;
        EXPECT_EQ(f.value().kind, c.kind) << c.what << ": " << f.value().error;
        EXPECT_EQ(f.value().status, c.status) << c.what;
        // A failed exchange hands over no partial data: the "only a little" received in the
        // cut-short case must not show up as a body.
        if (c.kind != Kind::Ok) {
            EXPECT_EQ(f.value().body, "") << c.what;
        }
    }
}

TEST_F(HttpTest, ConnectionRefusedIsAConnectFailure) {
    auto f = Http::PostForm("http://127.0.0.1:" + std::to_string(FreeClosedPort()) + "/Enter", {{"data", "x"}});
    ASSERT_TRUE(Await(f));
    EXPECT_EQ(f.value().kind, Kind::ConnectFailed) << f.value().error;
}

TEST_F(HttpTest, TheTimeLimitCoversTheWholeExchange) {
    LocalServer server;
    // A server that accepts and never answers, and one that drips its reply slower than the limit
    // (each byte well within any read timeout).
    RawServer drip("HTTP/1.1 200 OK\r\nContent-Length: 40\r\n\r\n0123456789012345678901234567890123456789", 40);
    // The drip reply is 79 bytes at 40 ms each, over 3 seconds in all, so a limit of 0.3 seconds
    // runs out after about eight bytes although data keeps coming. A limit that restarted on each
    // read would never fire.
    for (const std::string& url : {server.Url("/slow"), drip.Url()}) {
        auto start = Clock::now();
        auto f = Http::PostForm(url, {{"data", "x"}}, {}, 0.3f);
        ASSERT_TRUE(Await(f)) << url;
        EXPECT_EQ(f.value().kind, Kind::Timeout) << url << ": " << f.value().error;
        EXPECT_LT(Clock::now() - start, std::chrono::seconds(3)) << "hang guard: " << url;
    }
    // The slow exchange was cut off: the worker is free for the next request.
    auto next = Http::PostForm(server.Url("/echo"), {{"data", "y"}}, {}, 3.0f);
    // Waits longer than the request's own limit of 3 seconds, so a stuck worker shows as a failed
    // wait.
    ASSERT_TRUE(Await(next, 5));
    EXPECT_EQ(next.value().kind, Kind::Ok) << next.value().error;
}

TEST_F(HttpTest, OnlyHttpToAllowedHostsIsSent) {
    LocalServer other("127.0.0.2");  // loopback, but not an allowed host
    if (other.port <= 0) GTEST_SKIP() << "cannot bind 127.0.0.2";
    const std::string port = std::to_string(other.port);
    // Covers a host that is not allowed, other schemes, a user part, a name that merely begins
    // with an allowed address, bad ports, malformed or empty addresses, and headers that carry a
    // line break or set Content-Length. The last two have an acceptable address and are refused
    // for their headers alone.
    struct Case {
        std::string url;
        HttpFields headers;
    } cases[] = {
        {other.Url("/echo", "127.0.0.2"), {}},
        {"https://127.0.0.1:" + port + "/echo", {}},
        {"ftp://127.0.0.1/echo", {}},
        {"http://user@127.0.0.2:" + port + "/echo", {}},
        {"http://127.0.0.1.evil.example/echo", {}},
        {"http://127.0.0.1:99999/echo", {}},
        {"http://127.0.0.1:x/echo", {}},
        {"http://127.0.0.1 /echo", {}},
        {"http:///echo", {}},
        {"", {}},
        {"http://127.0.0.1:" + port + "/echo", {{"X-Note", "a\r\nX-Injected: 1"}}},
        {"http://127.0.0.1:" + port + "/echo", {{"Content-Length", "1"}}},
    };
    int calls = 0;
    std::vector<Future<HttpResult>> futures;
    for (const Case& c : cases)
        futures.push_back(Http::PostForm(c.url, {{"data", "secret-payload"}}, c.headers, 5.0f,
                                         [&](const HttpResult&) { ++calls; }));
    LogCapture log;
    // One frame with no real waiting is enough: by its end each refused request has a ready future
    // and has made its callback.
    Frames(1);
    EXPECT_EQ(calls, static_cast<int>(std::size(cases)));
    for (size_t i = 0; i < futures.size(); ++i) {
        ASSERT_TRUE(futures[i].ready()) << cases[i].url;
        EXPECT_EQ(futures[i].value().kind, Kind::Refused) << cases[i].url;
    }
    EXPECT_EQ(other.requests, 0);
    EXPECT_FALSE(log.Contains("secret-payload")) << "request bodies are never logged";
    EXPECT_TRUE(log.Contains("127.0.0.2 is not in http.allowedHosts")) << log.text();
}

TEST_F(HttpTest, ShutdownWithARequestInFlightNeitherHangsNorCallsBack) {
    LocalServer server;
    bool called = false;
    auto f = Http::PostForm(server.Url("/slow"), {{"data", "x"}}, {}, 10.0f, [&](const HttpResult&) { called = true; });
    // The handler has been entered, so the request is truly in flight when the engine shuts down.
    ASSERT_TRUE(WaitFor([&] { return server.requests == 1; }));
    auto start = Clock::now();
    // Has to abandon the exchange: waiting for the 10-second limit or for the server would break
    // the guard below.
    Engine::Shutdown();
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(3)) << "hang guard";
    EXPECT_EQ(Http::pendingCount(), 0u);
    // Lets the server answer late on purpose. The 20 frames with 5 ms pauses then give a stray
    // reply about 100 ms to turn up.
    server.Release();
    for (int i = 0; i < 20; ++i) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FALSE(called);
    // An abandoned request leaves its future unready for good, so code that waits on one across a
    // shutdown gets no failure result either.
    EXPECT_FALSE(f.ready());

    // Http works again after the shutdown.
    auto again = Http::PostForm(server.Url("/echo"), {{"data", "z"}}, {}, 5.0f);
    ASSERT_TRUE(Await(again));
    EXPECT_EQ(again.value().kind, Kind::Ok) << again.value().error;
}

// The threadsafe style runs the statement in a freshly started process, so it doesn't inherit a
// copy of a process whose other threads are gone.
TEST_F(HttpTest, ProcessExitWithARequestInFlightDoesNotHang) {
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    // Exit code 0 proves two things: the exit finished before the alarm, and the callback, which
    // would end the process with 3, was not made on the way out. std::exit does not destroy the
    // local server, so /slow is still holding the request at that moment.
    EXPECT_EXIT(
        {
            ::alarm(10);  // a hang ends in SIGALRM, not in a stuck test run
            LocalServer server;
            Http::PostForm(server.Url("/slow"), {{"data", "x"}}, {}, 20.0f, [](const HttpResult&) { std::_Exit(3); });
            while (server.requests == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace eng
