#pragma once
// The game's two servers in one: the entrance ("Enter") and the game server ("Login",
// "UploadSaves", "DownloadSaves", "VerifyId"). Every request is a POST of a form whose one field
// "data" holds the request JSON enciphered with the network key; every reply is HTTP 200 with
// {"code":{"code":N},"data":0 or the enciphered reply}. Anything else is a 404 with an empty body.
//
// The HTTP side is event-driven (libmicrohttpd on epoll): an idle or slow connection costs a
// socket, never a request thread. Open connections are capped in all and per address, a request
// must arrive whole within server.requestSeconds, a kept-alive connection is closed after
// server.idleSeconds of nothing or server.requestsPerConnection requests, and a body larger than
// the largest valid request is refused before it is read.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/Cipher.h"
#include "server/FailSwitch.h"
#include "server/SaveDb.h"
#include "server/ServerConfig.h"

struct MHD_Daemon;
struct MHD_Connection;

namespace server {

class GameServer {
public:
    GameServer(const ServerConfig& config, SaveDb& db, FailSwitches fails);
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // 0 picks a free port. The bound port, or -1.
    int Bind(const std::string& host, int port);
    // Serves until Stop; false when serving could not start on the bound socket.
    bool Listen();
    void Stop();
    bool running() const;

    // One message's answer: the status, for some the reply object, and for a refusal why (a few
    // words for the log, never a piece of the request).
    struct Answer {
        int status = 600;
        std::optional<nlohmann::ordered_json> data;
        std::string refusal;
    };
    Answer Handle(const std::string& message, const nlohmann::json& request);

    // The HTTP side's own state; public only for its callbacks.
    struct Conn;
    struct Exchange;
    struct Http;

private:
    std::string Reply(const std::optional<nlohmann::ordered_json>& data, const nlohmann::json& code);
    std::optional<nlohmann::json> OpenEnvelope(const std::string& body);
    // Answers as the failure switch says; the status it sent for the log.
    int Fail(const FailMode& mode, MHD_Connection* c, int& status);
    size_t BodyLimit() const;
    void Watch();
    // Takes new connections off the listening socket and hands them to the library.
    void Accept();
    // Reads the request, handles it and writes `ex.reply`.
    void Respond(Exchange& ex);
    // Runs `job` on a handler thread (at once when stopping).
    void Hand(std::function<void()> job);
    void Handlers();

    Answer Enter(const nlohmann::json& r);
    Answer Login(const nlohmann::json& r);
    Answer Upload(const nlohmann::json& r);
    Answer Download(const nlohmann::json& r);
    Answer VerifyId(const nlohmann::json& r);

    ServerConfig config_;
    tidemark::AesEcb key_;  // checked by LoadConfig
    SaveDb& db_;
    FailSwitches fails_;
    std::string host_;
    int port_ = 0;
    int listenFd_ = -1;
    MHD_Daemon* daemon_ = nullptr;

    // Every open connection, for the caps and the request deadline.
    std::mutex connMutex_;
    std::unordered_set<Conn*> conns_;
    std::unordered_map<std::string, int> perPeer_;
    int open_ = 0;  // within the caps

    std::mutex stopMutex_;
    std::condition_variable stopCv_;
    bool stopping_ = false;
    bool serving_ = false;
    std::thread watcher_;
    std::vector<std::thread> acceptors_;

    std::mutex jobsMutex_;
    std::condition_variable jobsCv_;
    std::deque<std::function<void()>> jobs_;
    bool jobsStop_ = false;
    std::vector<std::thread> handlers_;
};

// Rules of the messages' members, kept apart so they read as a list.
bool ValidLoginUid(const std::string& uid);
size_t CodePoints(const std::string& utf8);
bool BlankName(const std::string& name);
// A control character (below U+0020, U+007F) or a bidirectional override or isolate
// (U+202A to U+202E, U+2066 to U+2069): text that would show other than it reads.
bool UnsafeName(const std::string& name);
// One field of a form, "%XY" and "+" decoded; false for a "%" not followed by two hex digits.
bool FormDecode(std::string_view in, std::string& out);

}  // namespace server
