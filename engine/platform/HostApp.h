#pragma once
// Stand-in for the phone app that hosts the game. The game calls it by method name with one
// string argument ("LoginWeiXin", "CheckRefreshTokenAutoLogin"); it answers later by calling a
// method by name on a named object of the game (the Login scene's manager), in a later frame.
// On the desktop there is no host: calls are recorded and answered only by what tests or the
// script runner set up. Arguments can carry tokens, so they are never logged.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace eng {

class HostApp {
public:
    // False when the host failed the call (the caller logs it). A method nobody scripted succeeds
    // and nothing answers.
    static bool Call(const std::string& method, const std::string& arg = "");
    // Calls that return a value ("is WeChat installed"); null when nobody scripted an answer.
    static std::optional<std::string> Query(const std::string& method, const std::string& arg = "");

    // The host calling into the game: `GameObject::Find(object)` then `SendMessage(method, arg)`,
    // in the frame after this one.
    static void SendToGame(const std::string& object, const std::string& method, const std::string& arg = "");

    // --- scripting ---------------------------------------------------------------------------
    // What the host does when the game calls `method`; returning false makes the call fail.
    using Handler = std::function<bool(const std::string& arg)>;
    static void SetHandler(const std::string& method, Handler handler);
    static void SetQueryAnswer(const std::string& method, std::string answer);
    struct CallRecord {
        std::string method;
        std::string arg;
    };
    static const std::vector<CallRecord>& calls();
    static size_t pendingCallbacks();
};

}  // namespace eng
