#pragma once
// Stand-in for the phone app that hosts the game. The game calls it by method name with one
// string argument ("LoginWeiXin", "CheckRefreshTokenAutoLogin"); it answers later by calling a
// method by name on a named object of the game (the Login scene's manager), in a later frame.
// On the desktop there is no host: calls are recorded and answered by what tests or the script
// runner set up; in a window, a call that has a prompt opens the stand-in's own box, whose buttons
// answer as the host would. Arguments can carry tokens, so they are never logged.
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

    // --- the stand-in's own box (window runs) -------------------------------------------------
    // A call to `method` that no handler takes opens a small box of the stand-in, drawn by the
    // debug GUI above the game and plainly none of its screens; each button sends its callback to
    // the game, as the host's `SendToGame` does, and closes the box.
    struct Answer {
        std::string label;  // the button
        std::string object, method, arg;
    };
    static void SetPrompt(const std::string& method, std::string title, std::vector<Answer> answers);
    // Off unless a window is open: headless, calls stay unanswered for the scripts' host-callback.
    static void ShowPrompts(bool on);
    // The game no longer waits for `method`: its box, if open, goes unanswered. A real host has
    // its own screen for this, which the player leaves; here the box must not outstay the wait.
    static void Withdraw(const std::string& method);
    // The method whose box is open; empty when none is.
    static const std::string& openPrompt();
};

}  // namespace eng
