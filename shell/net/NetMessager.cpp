/*
 * Talks to the game's servers: each request is built as ordered JSON, sent by Exchange as one
 * encrypted form field, and its decoded reply is given to a callback. GetEntrence comes first,
 * because its reply supplies SER_URL, without which _sendNetMsg sends nothing. Sign-in then sets
 * Global::uid, which the save requests carry. Handlers judge a reply by its status text, and their
 * effects on the rest of the game go mostly through the replaceable functions in outlets().
 */
#include "shell/net/NetMessager.h"

#include <algorithm>

#include "data/player/UserData.h"
#include "data/save/DataStore.h"
#include "data/save/SLGameManager.h"
#include "engine/platform/Http.h"
#include "engine/scene/Application.h"
#include "engine/scene/Engine.h"
#include "shell/LoginSceneManager.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/LittleLoadingUI.h"
#include "shell/dialogs/ReminderUI.h"
#include "shell/log/MessageCenter.h"
#include "shell/log/tLog.h"
#include "shell/net/NetProtocol.h"
#include "shell/net/NetSettings.h"
#include "shell/scene/LoadingSceneManager.h"

REGISTER_COMPONENT(NetMessager);

namespace {

using nlohmann::json;
using ojson = nlohmann::ordered_json;

const std::string kQuitLabel = "退出游戏";

// Addresses and the outlets are forgotten between runs of the engine (tests, restarts).
const bool kResetHooked = [] {
    eng::Engine::AddResetHook([] {
        // ENTRENCE_URL comes back with the next Awake, SER_URL with the next accepted entrance
        // reply.
        NetMessager::SER_URL.clear();
        NetMessager::ENTRENCE_URL.clear();
        NetMessager::outlets() = NetMessager::DefaultOutlets();
    });
    return true;
}();

// Gives null both for a missing key and for a value that is no object, so lookups can be chained
// without exceptions. The pointer leads into obj and is good only while that document lives.
const json* Member(const json& obj, const char* key) {
    if (!obj.is_object()) return nullptr;
    auto it = obj.find(key);
    return it == obj.end() ? nullptr : &*it;
}

bool NonEmptyText(const json* v) { return v && v->is_string() && !v->get_ref<const std::string&>().empty(); }

// Everything the sign-in reads, checked before anything changes.
bool ReadSignIn(const json& reply, std::string& uid, const json*& minis, std::string& why) {
    const json* data = Member(reply, "data");
    const json* player = data ? Member(*data, "player") : nullptr;
    const json* playerUid = player ? Member(*player, "uid") : nullptr;
    if (!NonEmptyText(playerUid)) {
        why = "\"data\".\"player\".\"uid\" is missing or empty";
        return false;
    }
    // minis points into reply and is not a copy, so the caller has to use it while the reply is
    // still alive.
    minis = data ? Member(*data, "minis") : nullptr;
    if (!minis || !minis->is_object()) {
        why = "\"data\".\"minis\" is missing";
        return false;
    }
    // All six entries mini1 to mini6 must be present as text. An empty text is accepted, while a
    // non-empty one has to parse: "{}" passes and "{a" is refused. json::accept tests the syntax
    // without throwing.
    for (int i = 1; i <= 6; ++i) {
        std::string name = "mini" + std::to_string(i);
        const json* mini = Member(*minis, name.c_str());
        if (!mini || !mini->is_string()) {
            why = "\"minis\".\"" + name + "\" is missing or not a text";
            return false;
        }
        const std::string& text = mini->get_ref<const std::string&>();
        if (!text.empty() && !json::accept(text)) {
            why = "\"minis\".\"" + name + "\" is not JSON";
            return false;
        }
    }
    // Assigned last, so a refused reply leaves the caller's uid untouched.
    uid = playerUid->get<std::string>();
    return true;
}

void ShowQuitBox(const std::string& text) { NetMessager::outlets().reminder(text, kQuitLabel, [] { NetMessager::ExitGame(); }); }

// A sign-in reply other than success, for both sign-in paths: every refusal ends in the quit box.
void ShowLoginRefused(const std::string& status) {
    if (status == "606") return ShowQuitBox("error_19");
    if (status == "608") return ShowQuitBox("目前版本已不支持，请下载最新版本。");
    // 600 is the expected plain refusal and goes unlogged; an unknown code is logged first, and
    // both end in the same general text.
    if (status != "600") tLog::LogError("登录失败!,返回码不符合预期,为:" + status, "");
    ShowQuitBox("登录失败！");
}

bool IsIpv4Quad(const std::string& s) {
    int parts = 0;
    size_t start = 0;
    while (true) {
        size_t dot = s.find('.', start);
        std::string p = s.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (p.empty() || p.size() > 3 || !std::all_of(p.begin(), p.end(), ::isdigit) || std::stoi(p) > 255) return false;
        ++parts;
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return parts == 4;
}

// The accepted characters leave out the colon, slash and at sign, so a host cannot bring its own
// port, path or user part into the URL that GetEntrence_Handler builds around it. Empty labels, as
// in "a..b" or a leading dot, are refused as well.
bool IsHostName(const std::string& s) {
    if (s.empty() || s.size() > 253 || s.front() == '.' || s.back() == '.' || s.find("..") != std::string::npos)
        return false;
    // Stays true until a letter or hyphen turns up; "s1.net" clears it at the s and needs no quad
    // check.
    bool allDigitsAndDots = true;
    for (char c : s) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.';
        if (!ok) return false;
        if (!(c == '.' || (c >= '0' && c <= '9'))) allDigitsAndDots = false;
    }
    // "999.1.1.1" is no host name; numbers-only must be a real quad.
    return !allDigitsAndDots || IsIpv4Quad(s);
}

}  // namespace

// Built at first use and returned by reference, so assigning to a member changes the effect for
// later calls until the reset hook restores the defaults.
NetMessager::Outlets& NetMessager::outlets() {
    static Outlets o = DefaultOutlets();
    return o;
}

NetMessager::Outlets NetMessager::DefaultOutlets() {
    Outlets o;
    o.reminder = [](const std::string& str, const std::string& strBtn, Global::CallBack cb) {
        ReminderUI::GetInstance()->InitReminderUI(str, strBtn, std::move(cb));
    };
    o.closeBusy = [] { LittleLoadingUI::GetInstance()->PopAndDestroy(); };
    o.refreshMinis = [](const json& minis) { SLGameManager::RefreshMiniData(minis); };
    o.signedIn = [](LoginSceneManager& m) { m.AndroidLoginSucess(); };
    o.changeGamecenterId = [] {
        if (Grid::userData) Grid::userData->ChangeGamecenterId();
    };
    o.backToLogin = [] { BackToLogin(); };
    return o;
}

// The entrance address is read from the settings on each Awake, but only the first live instance
// becomes Global::netMsger.
void NetMessager::Awake() {
    ENTRENCE_URL = NetSettings::EntranceUrl();
    if (!Global::netMsger) Global::netMsger = this;
}

// Accepts the port as a JSON integer or as text, so 8080 and "8080" give the same result. host and
// portOut are written only on success, after both values have passed.
bool NetMessager::ValidServerAddress(const json& ip, const json& port, std::string& host, int& portOut) {
    if (!ip.is_string()) return false;
    const std::string& h = ip.get_ref<const std::string&>();
    if (!IsHostName(h)) return false;
    long p = -1;
    if (port.is_number_integer()) {
        // The range is tested on the 64-bit value, before the cast to long, which is 32 bits wide
        // on some platforms.
        p = port.get<int64_t>() < 0 || port.get<int64_t>() > 65535 ? -1 : static_cast<long>(port.get<int64_t>());
    } else if (port.is_string()) {
        const std::string& t = port.get_ref<const std::string&>();
        // Five digits at most keep std::stol from overflowing; "70000" gets through here and is
        // refused by the range check below, and an empty text leaves p at -1.
        if (!t.empty() && t.size() <= 5 && std::all_of(t.begin(), t.end(), ::isdigit)) p = std::stol(t);
    }
    if (p < 1 || p > 65535) return false;
    host = h;
    portOut = static_cast<int>(p);
    return true;
}

// The two globals are set for both cases. A failure at the entrance then returns to the Login
// scene without a box here; any other failure stays in the scene, takes the busy overlay down,
// shows the reminder and notifies listeners.
void NetMessager::NetworkLoss(bool entrance) {
    Global::remindWord = "error_26";
    Global::NetWorkLoss = true;
    if (entrance) {
        outlets().backToLogin();
        return;
    }
    outlets().closeBusy();
    outlets().reminder("error_26", "", nullptr);
    Brenmoor::MessageCenter::Dispatch(Global::netMsger.get(), NetworkLossNotice);
}

// ---- entrance ---------------------------------------------------------------------------------

void NetMessager::GetEntrence(Global::InitCallback ecb) {
    // ecb travels beside the handler because the handler is what calls it, once the reply has been
    // judged. When the exchange itself fails, NetworkLoss takes over and ecb is not called.
    ojson req = ojson::object();
    req["uch"] = Global::uch;
    req["chid"] = SUB_CHANNEL;
    StartCoroutine(_sendEnterMsg(
        "Enter", std::move(req),
        [this](const json& reply, bool success, Global::InitCallback icb) { GetEntrence_Handler(reply, success, icb); },
        std::move(ecb)));
}

void NetMessager::GetEntrence_Handler(const json& reply, bool, Global::InitCallback ecb) {
    // ecb may be empty, so each exit of this handler reports through this helper.
    auto tell = [&](bool ok) {
        if (ecb) ecb(ok);
    };
    tLog::Log("*****Handle Enter Msg******", "", 1);
    std::string status = NetProtocol::StatusText(reply);
    if (status == "600") {
        tLog::LogError("== CAN NOT GET ENTRENCE! ==", "");
        tell(false);
        return;
    }
    if (status != "100") {
        tLog::LogError("UnExpected Return CODE", "");
        tell(false);
        return;
    }
    const json* data = Member(reply, "data");
    const json* ip = data ? Member(*data, "ip") : nullptr;
    const json* port = data ? Member(*data, "port") : nullptr;
    std::string host;
    int portNumber = 0;
    if (!ip || !port || !ValidServerAddress(*ip, *port, host, portNumber)) {
        // Every later save and ID number would go wherever this points.
        tLog::LogError("入口返回的游戏服务器地址不可用,已忽略: " + NetProtocol::Printable(data ? data->dump() : "", 200), "");
        tell(false);
        return;
    }
    // The closing slash is needed because Exchange appends the method name directly: host gs and
    // port 8080 give a base ending in ":8080/", and "Login" follows it.
    SER_URL = "http://" + host + ":" + std::to_string(portNumber) + "/";
    // The host is known only from this reply, so it is registered with Http before any game
    // request is sent to it.
    eng::Http::AllowHost(host);
    tLog::Log(SER_URL, "", 1);
    tell(true);
}

// ---- sign-in ----------------------------------------------------------------------------------

void NetMessager::Login_Android(const std::string& openid, const std::string& unionid, const std::string& nickname) {
    // The prefix keeps these ids apart from the "IOS_" ones of Login_iOS: open id 42 becomes A_42,
    // while gcid carries unionid unchanged.
    const std::string uid = "A_" + openid;
    const std::string ver = eng::Application::version();
    // ordered_json keeps keys in the order they are added, so moving these lines changes the order
    // of the fields in the request.
    ojson req = ojson::object();
    req["uid"] = uid;
    req["uch"] = Global::uch;
    req["gcid"] = unionid;
    req["name"] = nickname;
    req["ver"] = ver;
    // Set before the server answers, so it holds the nickname even when the sign-in is refused.
    Global::username = nickname;
    tLog::Log("NetWork Login", "", 1);
    tLog::Log("usr_id: " + uid, "", 3);
    tLog::Log("usr_gcid:" + unionid, "", 3);
    tLog::Log("usr_name: " + nickname, "", 3);
    tLog::Log("usr_ch: " + std::to_string(Global::uch), "", 3);
    tLog::Log("ver: " + ver, "", 3);
    StartCoroutine(_sendNetMsg("Login", std::move(req),
                               [this](const json& reply, bool success) { Login_Android_Handler(reply, success); }));
}

void NetMessager::Login_Android_Handler(const json& reply, bool) {
    // Done first, so the busy overlay is gone on each path below, including the early returns and
    // the quit box.
    outlets().closeBusy();
    tLog::Log("*****Handle LOGIN RES******", "", 1);
    std::string status = NetProtocol::StatusText(reply);
    if (status == "100") {
        std::string uid, why;
        const json* minis = nullptr;
        // An incomplete reply is logged and leaves the player signed out, with no global changed.
        if (!ReadSignIn(reply, uid, minis, why)) {
            tLog::LogError("登录返回数据不完整,未登录: " + why, "");
            return;
        }
        LoginSceneManager* manager = Grid::loginSceneManager.get();
        if (!manager) {
            // Without the Login scene the age check would never run: sign nobody in.
            tLog::LogError("登录返回时登录场景已结束,未登录", "");
            return;
        }
        // The order matters: the uid and the mini data are in place before signedIn lets the login
        // scene carry on with them.
        Global::uid = uid;
        outlets().refreshMinis(*minis);
        outlets().signedIn(*manager);
    } else {
        ShowLoginRefused(status);
    }
}

void NetMessager::Login_iOS(const std::string& gcid, const std::string& uname, Global::HttpCallback cb) {
    // No handler is attached here, unlike in Login_Android: the caller's cb receives the reply and
    // decides what to do with it.
    ojson req = ojson::object();
    req["uid"] = "IOS_" + gcid;
    req["uch"] = Global::uch;
    req["gcid"] = gcid;
    req["name"] = uname;
    req["ver"] = eng::Application::version();
    StartCoroutine(_sendNetMsg("Login", std::move(req), std::move(cb)));
}

void NetMessager::Login_iOS_Handler(const json& reply, bool) {
    std::string status = NetProtocol::StatusText(reply);
    tLog::Log("登陆返回cod:" + status, "", 1);
    if (status == "100") {
        const json* data = Member(reply, "data");
        // This path reads the uid directly under "data", not under "player", and expects no mini
        // data.
        const json* uid = data ? Member(*data, "uid") : nullptr;
        if (!NonEmptyText(uid)) {
            tLog::LogError("登录返回数据不完整,未登录: \"data\".\"uid\" is missing or empty", "");
            return;
        }
        Global::uid = uid->get<std::string>();
        // Global::uid is set first, so the new id is already there when ChangeGamecenterId runs.
        if (Grid::userData) outlets().changeGamecenterId();
    } else {
        ShowLoginRefused(status);
    }
}

// ---- saves and identity -------------------------------------------------------------------------

void NetMessager::UpdateSave(const std::string& miniStr, const std::string& saveStr, const std::string& slot,
                             Global::HttpCallback cb) {
    ojson req = ojson::object();
    // Taken from the sign-in, so a save sent before one has succeeded would carry whatever
    // Global::uid held then.
    req["uid"] = Global::uid;
    req["uch"] = Global::uch;
    req["slot"] = slot;
    // Both saves travel as text inside the request, not as nested JSON objects.
    req["minidata"] = miniStr;
    req["savedata"] = saveStr;
    tLog::Log("****** Update Player Save ******", "", 1);
    tLog::Log("uid: " + Global::uid, "", 3);
    tLog::Log("uch:" + std::to_string(Global::uch), "", 3);
    tLog::Log("slot: " + slot, "", 3);
    tLog::Log("minidata: " + miniStr, "", 3);
    tLog::Log("savedata: " + NetProtocol::Printable(saveStr), "", 3);
    StartCoroutine(_sendNetMsg("UploadSaves", std::move(req), std::move(cb)));
}

void NetMessager::DownloadSave(const std::string& slot, Global::HttpCallback cb) {
    ojson req = ojson::object();
    req["uid"] = Global::uid;
    req["uch"] = Global::uch;
    req["slot"] = slot;
    tLog::Log("****** Download Player Save ******", "", 1);
    tLog::Log(slot, "", 3);
    tLog::Log("uid:" + Global::uid, "", 3);
    StartCoroutine(_sendNetMsg("DownloadSaves", std::move(req), std::move(cb)));
}

void NetMessager::DownloadSave_Handler(const json& reply, bool) {
    tLog::Log("****** Handle Download Save ******", "", 1);
    // The replace handler swaps invalid UTF-8 for a substitute character; the default one would
    // make dump throw while merely logging.
    tLog::Log(NetProtocol::Printable(reply.dump(-1, ' ', false, json::error_handler_t::replace)), "", 3);
}

void NetMessager::SendVerifyMsg(const std::string& Name, const std::string& idNum, Global::HttpCallback callback) {
    // Nothing of this request is ever written to the log.
    ojson req = ojson::object();
    req["idnum"] = idNum;
    req["name"] = Name;
    StartCoroutine(_sendNetMsg("VerifyId", std::move(req), std::move(callback)));
}

void NetMessager::ExitGame() { eng::Application::Quit(); }

void NetMessager::BackToLogin() { LoadingSceneManager::LoadingScene("Login"); }

// Decodes form-encoded text in a single pass: "a%20b+c" becomes "a b c". A percent sign without
// two hex digits after it is kept, as in "%zz" or a trailing "%4", and decoded output is not read
// again, so "%2541" gives "%41".
std::string NetMessager::DecodeStr(const std::string& str) {
    auto hex = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::string out;
    out.reserve(str.size());
    for (size_t i = 0; i < str.size(); ++i) {
        if (str[i] == '+') {
            out += ' ';
        } else if (str[i] == '%' && i + 2 < str.size() && hex(str[i + 1]) >= 0 && hex(str[i + 2]) >= 0) {
            out += static_cast<char>(hex(str[i + 1]) * 16 + hex(str[i + 2]));
            // Skips the two hex digits; the loop's own step then moves past the last of them.
            i += 2;
        } else {
            out += str[i];
        }
    }
    return out;
}

// ---- routines -----------------------------------------------------------------------------------

eng::Coroutine NetMessager::Exchange(std::string base, std::string webAPI, ojson jdata, bool entrance,
                                     std::optional<NetProtocol::Reply>& out) {
    // The texts and the JSON come by value because the coroutine outlives the caller's temporaries
    // once it suspends; out is a reference into the awaiting routine, which stays alive meanwhile.
    // Without a key or a writable request nothing is sent, and the failure is treated like a lost
    // connection.
    std::optional<tidemark::AesEcb> key = DataStore::NetKey();
    std::optional<std::string> field = key ? NetProtocol::WriteRequest(jdata, *key) : std::nullopt;
    if (!field) {
        NetworkLoss(entrance);
        co_return;
    }
    const std::string url = base + webAPI;
    tLog::Log("*****SENDING " + webAPI + " MSG******", "", 1);
    tLog::Log(url, "", 3);
    eng::Future<eng::HttpResult> future = eng::Http::PostForm(url, {{"data", *field}}, {{"Accept", "application/json"}},
                                                              NetSettings::TimeoutSeconds(), {}, NetSettings::MaxReplyBytes());
    const eng::HttpResult& result = co_await future;
    if (!result.ok()) {
        tLog::LogError(webAPI + ": " + eng::ToString(result.kind) + ": " + result.error, "");
        NetworkLoss(entrance);
        co_return;
    }
    tLog::Log("*****RECIVE NET RESPONSE******", "", 1);
    tLog::Log(NetProtocol::Printable(result.body), "", 3);
    // Needs the same key that encrypted the request, which is why key is kept across the wait.
    NetProtocol::Reply read = NetProtocol::ReadReply(result.status, result.body, *key);
    if (!read.readable) {
        tLog::LogError(webAPI + ": unreadable reply (" + read.reason + "): " + NetProtocol::Printable(result.body), "");
        NetworkLoss(entrance);
        co_return;
    }
    tLog::Log(NetProtocol::Printable(read.reply.dump(-1, ' ', false, json::error_handler_t::replace)), "", 3);
    // The only place where out is filled, so an empty out tells the caller that NetworkLoss has
    // already dealt with the failure.
    out = std::move(read);
}

// Without a server address, or after a failed exchange, cb is not called, so callers must not rely
// on it for clean-up.
eng::Coroutine NetMessager::_sendNetMsg(std::string webAPI, ojson jdata, Global::HttpCallback cb) {
    if (SER_URL.empty()) {
        tLog::Log("!!!", "", 1);
        // Whoever asked has put the busy overlay up; nothing will take it down otherwise.
        outlets().closeBusy();
        co_return;
    }
    std::optional<NetProtocol::Reply> reply;
    // false selects the in-scene handling of a lost connection: overlay down, reminder shown,
    // notice dispatched.
    co_await Exchange(SER_URL, webAPI, std::move(jdata), false, reply);
    if (reply && cb) cb(reply->reply, reply->success);
}

eng::Coroutine NetMessager::_sendEnterMsg(std::string webAPI, ojson jdata, Global::EnterCallback cb,
                                          Global::InitCallback ecb) {
    std::optional<NetProtocol::Reply> reply;
    // true sends the player back to the Login scene on failure, since without an entrance reply
    // there is no game server to talk to.
    co_await Exchange(ENTRENCE_URL, webAPI, std::move(jdata), true, reply);
    // ecb is moved on to the handler, which becomes responsible for calling it.
    if (reply && cb) cb(reply->reply, reply->success, std::move(ecb));
}
