#include "server/GameServer.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <mutex>
#include <thread>

#include "common/IdRules.h"
#include "common/ServerDefaults.h"

namespace server {
namespace {

using nlohmann::json;
using ojson = nlohmann::ordered_json;
using Clock = std::chrono::steady_clock;

std::mutex g_logMutex;

// One line per request: what, how it ended, how big, how long. Never the contents.
void LogRequest(const std::string& message, const std::string& outcome, size_t bytes, Clock::time_point t0) {
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t0).count();
    std::lock_guard<std::mutex> lk(g_logMutex);
    std::fprintf(stderr, "tidemark-server: %s %s %zuB %lldms\n", message.c_str(), outcome.c_str(), bytes,
                 static_cast<long long>(ms));
}

void LogError(const std::string& message, const std::string& what) {
    std::lock_guard<std::mutex> lk(g_logMutex);
    std::fprintf(stderr, "tidemark-server: %s failed inside: %s\n", message.c_str(), what.c_str());
}

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool FormDecode(std::string_view in, std::string& out) {
    out.clear();
    out.reserve(in.size());
    for (size_t i = 0; i < in.size(); ++i) {
        char c = in[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%') {
            if (i + 2 >= in.size()) return false;
            int hi = Hex(in[i + 1]), lo = Hex(in[i + 2]);
            if (hi < 0 || lo < 0) return false;
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
        } else {
            out += c;
        }
    }
    return true;
}

// The one "data" field of the form; none when it is missing, repeated or badly escaped.
std::optional<std::string> DataField(const std::string& body) {
    std::optional<std::string> found;
    size_t start = 0;
    while (start <= body.size()) {
        size_t amp = body.find('&', start);
        std::string_view pair(body.data() + start, (amp == std::string::npos ? body.size() : amp) - start);
        size_t eq = pair.find('=');
        std::string key, value;
        if (!FormDecode(pair.substr(0, eq), key)) return std::nullopt;
        if (key == "data") {
            if (found || eq == std::string_view::npos || !FormDecode(pair.substr(eq + 1), value)) return std::nullopt;
            found = std::move(value);
        }
        if (amp == std::string::npos) break;
        start = amp + 1;
    }
    return found;
}

bool Text(const json& r, const char* key, std::string& out) {
    auto it = r.find(key);
    if (it == r.end() || !it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

bool Whole(const json& r, const char* key) {
    auto it = r.find(key);
    return it != r.end() && it->is_number_integer();
}

bool ValidSlot(const std::string& slot) { return slot.size() == 1 && slot[0] >= '1' && slot[0] <= '6'; }

std::string TodayText() {
    auto d = tidemark::IdRules::Today();
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.year, d.month, d.day);
    return buf;
}

}  // namespace

bool ValidLoginUid(const std::string& uid) {
    std::string_view rest;
    if (uid.rfind("A_", 0) == 0) rest = std::string_view(uid).substr(2);
    else if (uid.rfind("IOS_", 0) == 0) rest = std::string_view(uid).substr(4);
    else return false;
    if (rest.empty() || rest.size() > 128) return false;
    for (unsigned char c : rest)
        if (c < 0x20 || c > 0x7e) return false;
    return true;
}

size_t CodePoints(const std::string& utf8) {
    size_t n = 0;
    for (unsigned char c : utf8)
        if ((c & 0xc0) != 0x80) ++n;
    return n;
}

bool BlankName(const std::string& name) {
    std::string_view s = name;
    while (!s.empty()) {
        if (s[0] == ' ' || s[0] == '\t' || s[0] == '\n' || s[0] == '\r' || s[0] == '\f' || s[0] == '\v') {
            s.remove_prefix(1);
        } else if (s.substr(0, 3) == "\xe3\x80\x80") {  // the ideographic space
            s.remove_prefix(3);
        } else {
            return false;
        }
    }
    return true;
}

GameServer::GameServer(const ServerConfig& config, SaveDb& db, FailSwitches fails)
    : config_(config), key_(*tidemark::AesEcb::FromKey(config.netKey)), db_(db), fails_(std::move(fails)) {
    const size_t limit = static_cast<size_t>(tidemark::ServerDefaults::kBodyFactor * (config_.maxSaveBytes + config_.maxMiniBytes));
    svr_.set_payload_max_length(limit);
    // Only POST to one of the five names is served; everything else is a bare 404.
    svr_.set_pre_routing_handler([](const httplib::Request& req, httplib::Response& res) {
        static const std::array<std::string, 5> kPaths{"/Enter", "/Login", "/UploadSaves", "/DownloadSaves", "/VerifyId"};
        bool known = req.method == "POST" && std::find(kPaths.begin(), kPaths.end(), req.path) != kPaths.end();
        if (known) return httplib::Server::HandlerResponse::Unhandled;
        res.status = 404;
        return httplib::Server::HandlerResponse::Handled;
    });
    for (const char* message : {"Enter", "Login", "UploadSaves", "DownloadSaves", "VerifyId"}) {
        std::string name = message;
        svr_.Post("/" + name, [this, name](const httplib::Request& req, httplib::Response& res,
                                           const httplib::ContentReader& reader) { Serve(name, req, res, reader); });
    }
}

int GameServer::Bind(const std::string& host, int port) {
    host_ = host;
    port_ = port == 0 ? svr_.bind_to_any_port(host) : (svr_.bind_to_port(host, port) ? port : -1);
    return port_;
}

bool GameServer::Listen() { return svr_.listen_after_bind(); }

void GameServer::Stop() { svr_.stop(); }

std::string GameServer::Reply(const std::optional<ojson>& data, const json& code) {
    ojson reply = ojson::object();
    reply["code"] = ojson{{"code", code}};
    if (data) {
        std::optional<std::string> enc = key_.Encrypt(data->dump(-1, ' ', false, ojson::error_handler_t::replace));
        reply["data"] = enc ? *enc : std::string();
    } else {
        reply["data"] = 0;
    }
    return reply.dump();
}

std::optional<json> GameServer::OpenEnvelope(const std::string& body) {
    std::optional<std::string> field = DataField(body);
    if (!field) return std::nullopt;
    std::optional<std::string> plain = key_.Decrypt(*field);
    if (!plain) return std::nullopt;
    json request = json::parse(*plain, nullptr, false);
    if (request.is_discarded() || !request.is_object()) return std::nullopt;
    return request;
}

void GameServer::Serve(const std::string& message, const httplib::Request& req, httplib::Response& res,
                       const httplib::ContentReader& reader) {
    const auto t0 = Clock::now();
    const size_t limit = static_cast<size_t>(tidemark::ServerDefaults::kBodyFactor * (config_.maxSaveBytes + config_.maxMiniBytes));
    std::string body;
    bool tooBig = std::strtoull(req.get_header_value("Content-Length").c_str(), nullptr, 10) > limit;
    bool read = !tooBig && reader([&](const char* data, size_t n) {
        if (n > limit - body.size()) {
            tooBig = true;
            return false;
        }
        body.append(data, n);
        return true;
    });
    if (tooBig || !read) {
        res.status = tooBig ? 413 : 400;
        LogRequest(message, "http:" + std::to_string(res.status), body.size(), t0);
        return;
    }
    if (auto mode = fails_.For(message)) {
        int status = 0;
        Fail(message, *mode, res, status);
        LogRequest(message, "fail:" + std::to_string(status), body.size(), t0);
        return;
    }
    std::optional<json> request = OpenEnvelope(body);
    Answer a = request ? Handle(message, *request) : Answer{600, std::nullopt};
    res.status = 200;
    res.set_content(Reply(a.data, json(a.status)), "application/json");
    LogRequest(message, std::to_string(a.status), body.size(), t0);
}

void GameServer::Fail(const std::string&, const FailMode& mode, httplib::Response& res, int& status) {
    using K = FailMode::Kind;
    res.status = 200;
    status = mode.number;
    switch (mode.kind) {
        case K::Status: res.set_content(Reply(std::nullopt, json(mode.number)), "application/json"); break;
        case K::StatusText:
            status = 100;
            res.set_content(Reply(std::nullopt, json("100")), "application/json");
            break;
        case K::Delay:
            std::this_thread::sleep_for(std::chrono::milliseconds(mode.number));
            status = 100;
            res.set_content(Reply(std::nullopt, json(100)), "application/json");
            break;
        case K::Drop:
            // Headers may go out, the body never does: the client sees the exchange cut short.
            res.set_chunked_content_provider("application/json", [](size_t, httplib::DataSink&) { return false; });
            break;
        case K::Garbage: res.set_content("\x01<<this is not JSON>>{", "application/json"); break;
        case K::BadCipher: {
            status = 100;
            auto other = tidemark::AesEcb::FromKey(tidemark::GenerateKey());
            std::optional<std::string> enc = other ? other->Encrypt("{\"player\":{\"uid\":\"0\"}}") : std::nullopt;
            ojson reply = ojson::object();
            reply["code"] = ojson{{"code", 100}};
            reply["data"] = enc ? *enc : std::string("AAAA");
            res.set_content(reply.dump(), "application/json");
            break;
        }
        case K::Http:
            res.status = mode.number;
            res.set_content("<html><body><h1>" + std::to_string(mode.number) + "</h1></body></html>", "text/html");
            break;
    }
}

GameServer::Answer GameServer::Handle(const std::string& message, const json& request) {
    if (message == "Enter") return Enter(request);
    if (message == "Login") return Login(request);
    if (message == "UploadSaves") return Upload(request);
    if (message == "DownloadSaves") return Download(request);
    if (message == "VerifyId") return VerifyId(request);
    return {600, std::nullopt};
}

GameServer::Answer GameServer::Enter(const json& r) {
    std::string chid;
    if (!Whole(r, "uch") || !Text(r, "chid", chid)) return {600, std::nullopt};
    std::string ip = config_.advertiseHost;
    if (ip.empty()) ip = host_ == "0.0.0.0" ? "127.0.0.1" : host_;
    ojson data = ojson::object();
    data["ip"] = ip;
    data["port"] = config_.advertisePort ? config_.advertisePort : port_;
    return {100, data};
}

GameServer::Answer GameServer::Login(const json& r) {
    std::string uid, gcid, name, ver;
    if (!Text(r, "uid", uid) || !Whole(r, "uch") || !Text(r, "gcid", gcid) || !Text(r, "name", name) ||
        !Text(r, "ver", ver))
        return {600, std::nullopt};
    if (!ValidLoginUid(uid) || CodePoints(name) > 64) return {600, std::nullopt};
    if (!config_.minVersion.empty() && VersionBelow(ver, config_.minVersion)) return {608, std::nullopt};
    std::string error;
    std::optional<SaveDb::Account> account = db_.SignIn(uid, error);
    std::array<std::string, 6> minis;
    if (!account || !db_.Summaries(account->id, minis, error)) {
        LogError("Login", error);
        return {600, std::nullopt};
    }
    ojson data = ojson::object();
    data["player"] = ojson{{"uid", account->serverUid}};
    data["uid"] = account->serverUid;
    ojson m = ojson::object();
    for (size_t i = 0; i < minis.size(); ++i) m["mini" + std::to_string(i + 1)] = minis[i];
    data["minis"] = m;
    return {100, data};
}

GameServer::Answer GameServer::Upload(const json& r) {
    std::string uid, slot, mini, save;
    if (!Text(r, "uid", uid) || !Whole(r, "uch") || !Text(r, "slot", slot) || !Text(r, "minidata", mini) ||
        !Text(r, "savedata", save))
        return {600, std::nullopt};
    std::string error;
    std::optional<int64_t> account = db_.FindByServerUid(uid, error);
    if (!account) {
        if (!error.empty()) LogError("UploadSaves", error);
        return {error.empty() ? 301 : 600, std::nullopt};
    }
    if (!ValidSlot(slot)) return {404, std::nullopt};
    // The whole upload is checked before anything is written: a bad one never replaces a save.
    if (static_cast<int64_t>(save.size()) > config_.maxSaveBytes || static_cast<int64_t>(mini.size()) > config_.maxMiniBytes)
        return {600, std::nullopt};
    json saveJson = json::parse(save, nullptr, false);
    json miniJson = json::parse(mini, nullptr, false);
    if (saveJson.is_discarded() || !saveJson.is_object() || miniJson.is_discarded() ||
        !(miniJson.is_object() || miniJson.is_null()))
        return {600, std::nullopt};
    if (!db_.PutSlot(*account, slot, save, mini, error)) {
        LogError("UploadSaves", error);
        return {600, std::nullopt};
    }
    ojson data = ojson::object();
    data["mini"] = mini;
    data["slot"] = slot;
    return {100, data};
}

GameServer::Answer GameServer::Download(const json& r) {
    std::string uid, slot;
    if (!Text(r, "uid", uid) || !Whole(r, "uch") || !Text(r, "slot", slot)) return {600, std::nullopt};
    std::string error;
    std::optional<int64_t> account = db_.FindByServerUid(uid, error);
    if (!account) {
        if (!error.empty()) LogError("DownloadSaves", error);
        return {error.empty() ? 301 : 600, std::nullopt};
    }
    if (!ValidSlot(slot)) return {404, std::nullopt};
    SaveDb::Slot stored;
    switch (db_.GetSlot(*account, slot, stored, error)) {
        case SaveDb::Found::Error: LogError("DownloadSaves", error); return {600, std::nullopt};
        case SaveDb::Found::No:
            // An empty trial slot starts a fresh trial on the client.
            if (slot != "6") return {302, std::nullopt};
            break;
        case SaveDb::Found::Yes: break;
    }
    ojson data = ojson::object();
    data["saveStr"] = stored.save;
    data["miniStr"] = stored.mini;
    data["slot"] = slot;
    return {100, data};
}

GameServer::Answer GameServer::VerifyId(const json& r) {
    std::string idnum, name;
    if (!Text(r, "idnum", idnum) || !Text(r, "name", name)) return {600, std::nullopt};
    if (BlankName(name) || tidemark::IdRules::Check(idnum) != tidemark::IdRules::IdCheck::Ok) return {600, std::nullopt};
    std::optional<int> age = tidemark::IdRules::AgeOn(tidemark::IdRules::BirthDay(idnum), tidemark::IdRules::Today());
    if (!age) return {600, std::nullopt};
    // One record per person: a small and a capital x are the same number.
    std::string normal = idnum;
    if (normal.back() == 'x') normal.back() = 'X';
    std::string error;
    if (!db_.PutIdentity(tidemark::HmacSha256Hex(config_.hashSecret, normal), *age, TodayText(), error)) {
        LogError("VerifyId", error);
        return {600, std::nullopt};
    }
    return {100, std::nullopt};
}

}  // namespace server
