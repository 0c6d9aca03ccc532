// Runner steps of the start-up and sign-in: a signed-in player in one line (`sign-in UID`), the
// device's network, the age checks' date, and the read-outs of who is signed in.
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "common/IdRules.h"
#include "data/rows/Cells.h"
#include "engine/platform/Http.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/Application.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Selectable.h"
#include "shell/age/AgeClock.h"
#include "shell/age/DetecAddiction.h"
#include "shell/core/Global.h"
#include "shell/login/LoginUI.h"
#include "shell/login/StoreLoginMgr.h"
#include "shell/net/NetMessager.h"
#include "shell/script/ExpectValues.h"

namespace {
using eng::testing::ScriptRunner;
using Value = std::optional<std::string>;

constexpr int kAdultAge = 18;
constexpr double kReplySeconds = 20;

std::string AgeKey() { return Global::uid + "_" + DetecAddiction::AgeKey; }

// Every request answered and handled. No frame runs while the worker waits on the server, only
// once its answers are in, so a script takes the same frames (and random draws) on every run
// however fast the server is.
bool AwaitReplies(eng::testing::Harness& h) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(kReplySeconds);
    while (eng::Http::pendingCount() > 0) {
        if (eng::Application::quitRequested()) return false;
        if (eng::Http::repliesWaiting() >= eng::Http::pendingCount()) {
            h.Step(1);
            continue;
        }
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    h.Step(3);
    return true;
}

bool ValidOpenId(const std::string& id) {
    if (id.empty() || id.size() > 120) return false;
    for (unsigned char ch : id)
        if (ch <= 0x20 || ch > 0x7e) return false;
    return true;
}

bool SignIn(ScriptRunner::Context& c, std::string& e) {
    if (c.args.size() != 1 || !ValidOpenId(c.args[0]))
        return e = "needs one UID of visible ASCII characters (at most 120)", false;
    // The Login scene makes the client when it starts, in the first frame.
    if (!Global::netMsger) c.harness.Step(1);
    NetMessager* net = Global::netMsger.get();
    if (!net) return e = "no server client yet (the Login scene makes it on its first start)", false;
    const std::string openId = c.args[0];

    auto entered = std::make_shared<std::optional<bool>>();
    net->GetEntrence([entered](bool ok) { *entered = ok; });
    if (!AwaitReplies(c.harness) || !entered->has_value())
        return e = "no entrance reply within " + std::to_string(static_cast<int>(kReplySeconds)) + " s", false;
    if (!**entered) return e = "the entrance request failed", false;

    // The age check runs inside the reply's handler: an adult age goes in just before it, once the
    // server has said which uid this is, and only where none is stored.
    auto signedIn = std::make_shared<bool>(false);
    auto& outlets = NetMessager::outlets();
    auto previous = outlets.signedIn;
    outlets.signedIn = [previous, signedIn](LoginSceneManager& manager) {
        if (eng::PlayerPrefs::GetInt(AgeKey(), 0) == 0) {
            eng::PlayerPrefs::SetInt(AgeKey(), kAdultAge);
            eng::PlayerPrefs::Save();
        }
        *signedIn = true;
        if (previous) previous(manager);
    };
    // The store route's "Login": the open id as both ids, as a signed-in store user sends it.
    StoreLoginMgr::StoreUserUID = openId;
    StoreLoginMgr::StoreUserNAME = openId;
    net->Login_Android(openId, openId, openId);
    AwaitReplies(c.harness);
    NetMessager::outlets().signedIn = previous;
    if (!*signedIn) return e = "the Login reply signed nobody in (see the log)", false;
    c.harness.Step(2);
    return true;
}

bool Reachable(ScriptRunner::Context& c, std::string& e) {
    if (c.args.size() != 1 || (c.args[0] != "on" && c.args[0] != "off")) return e = "needs on or off", false;
    eng::Application::SetInternetReachability(c.args[0] == "on" ? eng::NetworkReachability::ReachableViaLocalAreaNetwork
                                                                 : eng::NetworkReachability::NotReachable);
    return true;
}

bool SetToday(ScriptRunner::Context& c, std::string& e) {
    if (c.args.size() != 1) return e = "needs YYYY-MM-DD", false;
    std::vector<std::string> parts = rows::Split(c.args[0], '-');
    std::optional<int32_t> y, m, d;
    if (parts.size() == 3 && parts[0].size() == 4 && parts[1].size() == 2 && parts[2].size() == 2) {
        y = rows::ReadInt(parts[0]);
        m = rows::ReadInt(parts[1]);
        d = rows::ReadInt(parts[2]);
    }
    if (!y || !m || !d || !tidemark::IdRules::IsCalendarDate(*y, *m, *d))
        return e = "\"" + c.args[0] + "\" is no date YYYY-MM-DD", false;
    AgeClock::Set(tidemark::IdRules::Date{*y, *m, *d});
    return true;
}

const bool kCommands = [] {
    ScriptRunner::RegisterCommand(
        "sign-in",
        "sign-in UID   (the entrance request and a store-route \"Login\" with open id UID against the script's server; "
        "an adult age is stored first unless one is)",
        SignIn);
    ScriptRunner::RegisterCommand(
        "await-replies", "await-replies   (frames run, in real time, until every server request is answered and handled)",
        [](ScriptRunner::Context& c, std::string& e) {
            if (!c.args.empty()) return e = "takes no arguments", false;
            if (!AwaitReplies(c.harness))
                return e = "a request still waits after " + std::to_string(static_cast<int>(kReplySeconds)) + " s", false;
            c.harness.Step(3);
            return true;
        });
    ScriptRunner::RegisterCommand("reachable", "reachable on|off   (the device's network)", Reachable);
    ScriptRunner::RegisterCommand("today", "today YYYY-MM-DD   (the date the age checks count from)", SetToday);
    return true;
}();

const bool kKeys = ExpectValues::Register("uid",
                                          [](std::string& e) -> Value {
                                              if (Global::uid.empty()) return e = "nobody is signed in", std::nullopt;
                                              return Global::uid;
                                          }) &&
                   ExpectValues::Register("age",
                                          [](std::string& e) -> Value {
                                              if (Global::uid.empty()) return e = "nobody is signed in", std::nullopt;
                                              return std::to_string(eng::PlayerPrefs::GetInt(AgeKey(), 0));
                                          }) &&
                   // "on" when the title's continue button takes taps.
                   ExpectValues::Register("continue", [](std::string& e) -> Value {
                       eng::GameObject* panel = LoginUI::HasInstance() ? LoginUI::GetInstance()->LoginPanel.get() : nullptr;
                       eng::GameObject* go = panel ? panel->FindChild("button_1") : nullptr;
                       auto* b = go ? go->GetComponent<eng::Button>() : nullptr;
                       if (!b) return e = "no title menu", std::nullopt;
                       return std::string(b->interactable ? "on" : "off");
                   });

}  // namespace
