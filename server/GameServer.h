#pragma once
// The game's two servers in one: the entrance ("Enter") and the game server ("Login",
// "UploadSaves", "DownloadSaves", "VerifyId"). Every request is a POST of a form whose one field
// "data" holds the request JSON enciphered with the network key; every reply is HTTP 200 with
// {"code":{"code":N},"data":0 or the enciphered reply}. Anything else is a 404 with an empty body.
#include <httplib.h>

#include <atomic>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "common/Cipher.h"
#include "server/FailSwitch.h"
#include "server/SaveDb.h"
#include "server/ServerConfig.h"

namespace server {

class GameServer {
public:
    GameServer(const ServerConfig& config, SaveDb& db, FailSwitches fails);

    // 0 picks a free port. The bound port, or -1.
    int Bind(const std::string& host, int port);
    // Serves until Stop; false when the listening socket failed.
    bool Listen();
    void Stop();
    bool running() const { return svr_.is_running(); }

    // One message's answer: the status and, for some, the reply object.
    struct Answer {
        int status = 600;
        std::optional<nlohmann::ordered_json> data;
    };
    Answer Handle(const std::string& message, const nlohmann::json& request);

private:
    void Serve(const std::string& message, const httplib::Request& req, httplib::Response& res,
               const httplib::ContentReader& reader);
    void Fail(const std::string& message, const FailMode& mode, httplib::Response& res, int& status);
    std::string Reply(const std::optional<nlohmann::ordered_json>& data, const nlohmann::json& code);
    std::optional<nlohmann::json> OpenEnvelope(const std::string& body);

    Answer Enter(const nlohmann::json& r);
    Answer Login(const nlohmann::json& r);
    Answer Upload(const nlohmann::json& r);
    Answer Download(const nlohmann::json& r);
    Answer VerifyId(const nlohmann::json& r);

    ServerConfig config_;
    tidemark::AesEcb key_;  // checked by LoadConfig
    SaveDb& db_;
    FailSwitches fails_;
    httplib::Server svr_;
    std::string host_;
    int port_ = 0;
};

// Rules of the messages' members, kept apart so they read as a list.
bool ValidLoginUid(const std::string& uid);
size_t CodePoints(const std::string& utf8);
bool BlankName(const std::string& name);

}  // namespace server
