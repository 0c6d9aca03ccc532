#pragma once
// The game's only network client, on the object kept across scenes (Global.netMsger). Each message
// is one POST whose form field "data" is the enciphered request; a waiting routine on this
// component sends it and hands the deciphered reply and its success flag to the caller's callback.
//
// What a reply may do is narrow on purpose: a reply that cannot be read, or a 100 that lacks what
// its handler reads, changes no Global, no SER_URL and no summary, and leaves no busy overlay up.
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Behaviour.h"
#include "engine/res/ComponentRegistry.h"
#include "shell/core/Global.h"
#include "shell/net/NetProtocol.h"

class LoginSceneManager;

class NetMessager : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(NetMessager)
public:
    // The entrance server's base address, from the settings when the component wakes.
    inline static std::string ENTRENCE_URL;
    // The game server's base address: empty until an entrance reply gave a sound one.
    inline static std::string SER_URL;
    inline static const std::string SUB_CHANNEL = "PRE";
    // Posted on the message bus once for every game-server message lost to a connection failure
    // (its callback never runs), so whatever covers the screen while waiting can go.
    inline static const std::string NetworkLossNotice = "NetworkLoss";

    void Awake() override;

    void GetEntrence(Global::InitCallback ecb);
    void GetEntrence_Handler(const nlohmann::json& reply, bool success, Global::InitCallback ecb);
    void Login_Android(const std::string& openid, const std::string& unionid, const std::string& nickname);
    void Login_Android_Handler(const nlohmann::json& reply, bool success);
    void Login_iOS(const std::string& gcid, const std::string& uname, Global::HttpCallback cb);
    void Login_iOS_Handler(const nlohmann::json& reply, bool success);
    void UpdateSave(const std::string& miniStr, const std::string& saveStr, const std::string& slot,
                    Global::HttpCallback cb);
    void DownloadSave(const std::string& slot, Global::HttpCallback cb);
    void DownloadSave_Handler(const nlohmann::json& reply, bool success);
    void SendVerifyMsg(const std::string& Name, const std::string& idNum, Global::HttpCallback callback);
    static void ExitGame();
    static void BackToLogin();
    // Percent escapes and "+" decoded; a broken escape stays as written.
    static std::string DecodeStr(const std::string& str);

    // Waiting routines; the arguments are copies, the routine outlives the caller's frame.
    eng::Coroutine _sendNetMsg(std::string webAPI, nlohmann::ordered_json jdata, Global::HttpCallback cb);
    // One exchange: the enciphered form out, a whole readable reply back into `out`. Any failure takes
    // the connection-failure path (of the entrance or the game server) and leaves `out` empty.
    eng::Coroutine Exchange(std::string base, std::string webAPI, nlohmann::ordered_json jdata, bool entrance,
                            std::optional<NetProtocol::Reply>& out);
    eng::Coroutine _sendEnterMsg(std::string webAPI, nlohmann::ordered_json jdata, Global::EnterCallback cb,
                                 Global::InitCallback ecb);

    // What the client reaches outside itself: dialogs, the sign-in steps, the scene change. They
    // start as the real operations; a test may put its own in to watch what a reply does.
    struct Outlets {
        std::function<void(const std::string& str, const std::string& strBtn, Global::CallBack callback)> reminder;
        std::function<void()> closeBusy;
        std::function<void(const nlohmann::json& minis)> refreshMinis;
        std::function<void(LoginSceneManager& manager)> signedIn;
        std::function<void()> changeGamecenterId;
        std::function<void()> backToLogin;
    };
    static Outlets& outlets();
    static Outlets DefaultOutlets();

    // An "ip" and "port" we may send saves and ID numbers to: an IPv4 quad or a host name of
    // letters, digits, "-" and "." (at most 253), and a port 1 to 65535 (number or digit text).
    static bool ValidServerAddress(const nlohmann::json& ip, const nlohmann::json& port, std::string& host, int& portOut);

private:
    // The connection-failure path, also taken by a reply that cannot be read.
    static void NetworkLoss(bool entrance);
};
