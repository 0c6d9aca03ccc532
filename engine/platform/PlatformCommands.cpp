// Runner commands that play the store, the host app and the developer at the debug GUI.
#include <cstdlib>

#include "engine/platform/DebugGui.h"
#include "engine/platform/HostApp.h"
#include "engine/platform/StoreSdk.h"
#include "engine/testing/Harness.h"

namespace eng {
namespace {

using testing::ScriptRunner;

// The rest of the line after `words` words, as written: host arguments are often JSON, whose
// quotes and spaces the runner's word splitting would spoil. One pair of outer quotes is dropped.
std::string ArgumentAfter(const std::string& line, int words) {
    // i only moves forward through the line, and both loops stop at its end, so a line with too
    // few words gives an empty string and no read past the end.
    size_t i = 0;
    auto skipSpace = [&] {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    };
    // A word that opens with a quote runs to its closing quote, spaces included, so a quoted
    // object name counts as one word here. An unclosed quote takes the rest of the line.
    for (int w = 0; w < words; ++w) {
        skipSpace();
        if (i < line.size() && line[i] == '"') {
            size_t end = line.find('"', i + 1);
            i = end == std::string::npos ? line.size() : end + 1;
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        }
    }
    skipSpace();
    std::string rest = line.substr(i);
    while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t')) rest.pop_back();
    // The quotes go only when no other quote lies between them. "a b" becomes a b, while "a","b"
    // stays as written, because its second quote is not the last character. JSON that starts and
    // ends with a brace is never touched.
    if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"' &&
        rest.find('"', 1) == rest.size() - 1)
        rest = rest.substr(1, rest.size() - 2);
    return rest;
}

// Checks the whole command before it calls SetNextLoginResult, so a line refused with an error
// leaves the store's next result as it was.
bool SdkResult(ScriptRunner::Context& c, std::string& error) {
    if (c.args.empty()) {
        error = "needs ok, cancel or fail";
        return false;
    }
    const std::string& what = c.args[0];
    if (what == "ok" && c.args.size() <= 3) {
        StoreSdk::SetNextLoginResult(StoreSdk::Outcome::Ok, c.args.size() > 1 ? c.args[1] : "",
                                     c.args.size() > 2 ? c.args[2] : "");
        return true;
    }
    if ((what == "cancel" || what == "fail") && c.args.size() <= 2) {
        int code = 0;
        if (c.args.size() == 2) {
            char* end = nullptr;
            long v = std::strtol(c.args[1].c_str(), &end, 10);
            // strtol stops at the first character it cannot use, so 12x leaves end at the x and is
            // refused. An empty argument leaves end on the terminator and would pass as 0, hence
            // the separate test.
            if (*end != '\0' || c.args[1].empty()) {
                error = "error code \"" + c.args[1] + "\" is not a whole number";
                return false;
            }
            code = static_cast<int>(v);
        }
        // Without a CODE argument, code is still 0 here.
        StoreSdk::SetNextLoginResult(what == "cancel" ? StoreSdk::Outcome::Cancel : StoreSdk::Outcome::Fail, {}, {},
                                     code);
        return true;
    }
    error = "unknown result \"" + what + "\" or too many arguments";
    return false;
}

// The value is never of interest: initialising this constant is what runs the lambda and registers
// the commands.
const bool kRegistered = [] {
    ScriptRunner::RegisterCommand(
        "sdk-result", "sdk-result ok [OPENID [NICKNAME]] | cancel [CODE] | fail [CODE]   (what the next store sign-in does)",
        SdkResult);
    ScriptRunner::RegisterCommand(
        "host-callback",
        "host-callback OBJECT METHOD [ARG]   (the host app calls OBJECT.METHOD(ARG), ARG being the rest of the line "
        "as written, JSON included; one frame runs)",
        [](ScriptRunner::Context& c, std::string& error) {
            if (c.args.size() < 2) {
                error = "needs an object and a method";
                return false;
            }
            // The three words skipped are the command itself, OBJECT and METHOD. The line is used
            // in place of c.args[2], which would hold just one split word of the argument.
            HostApp::SendToGame(c.args[0], c.args[1], ArgumentAfter(c.line, 3));
            c.harness.Step(1);
            return true;
        });
    ScriptRunner::RegisterCommand("press-debug", "press-debug LABEL   (a debug GUI button; one frame runs)",
                                  [](ScriptRunner::Context& c, std::string& error) {
                                      if (c.args.size() != 1) {
                                          error = "needs exactly one label (quote it when it has spaces)";
                                          return false;
                                      }
                                      // A failed press ends the command with Press's own error
                                      // text, and no frame runs.
                                      if (!DebugGui::Press(c.args[0], &error)) return false;
                                      c.harness.Step(1);
                                      return true;
                                  });
    return true;
}();

}  // namespace
}  // namespace eng
