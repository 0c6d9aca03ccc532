/*
 * Runs a text script, one command a line, against the game through a test harness, and reduces the
 * outcome to a number: 0 for a pass, 1 for a line that failed while running, 2 for a script that
 * could not be read or parsed. A table maps each command word to its function and usage text, and
 * a second list holds checks that run after each line that succeeds. Both are shared by all
 * runners, and commands must be registered before a script that names them is run. A run first
 * parses the whole text, then executes the lines in order and stops at the first failure.
 */
#include <cstdio>
#include <map>
#include <sstream>

#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Harness.h"
#include "engine/time/Time.h"

namespace eng::testing {

namespace {
struct Entry {
    std::string usage;
    ScriptRunner::Command fn;
    // Built-in entries give only usage and function, so this default files them under this
    // source's own folder, "engine/testing". RegisterCommand passes the folder of its caller
    // instead.
    std::string folder = SourceFolder(__FILE__);
};
std::map<std::string, Entry>& Commands();
// The list lives inside the function so that it is built on first use, which lets other sources
// register checks during static initialisation, whatever order they start in.
std::vector<ScriptRunner::Check>& AfterLineChecks() {
    static std::vector<ScriptRunner::Check> checks;
    return checks;
}

// Words split on blanks; "double quotes" keep blanks inside one word.
bool Tokenize(const std::string& line, std::vector<std::string>& out, std::string& error) {
    // A quote opens a quoted word only at the start of a word; inside one it is an ordinary
    // character. For example, tap-text "Play now" gives two words, while a"b stays one word with
    // its quote. There is no escape for a quote inside quotes, and "" yields an empty word.
    out.clear();
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        if (i >= line.size()) break;
        std::string word;
        if (line[i] == '"') {
            size_t end = line.find('"', i + 1);
            if (end == std::string::npos) {
                error = "unclosed quote";
                return false;
            }
            word = line.substr(i + 1, end - i - 1);
            // Scanning resumes right after the closing quote, so text touching it starts a new
            // word: "a"b becomes a and b.
            i = end + 1;
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t') word += line[i++];
        }
        out.push_back(word);
    }
    return true;
}

// Everything after the command word, so texts may hold spaces without quotes.
std::string Rest(const ScriptRunner::Context& c) {
    if (c.args.size() == 1 && !c.args[0].empty()) return c.args[0];
    std::string joined;
    // Words are rejoined with a single blank, so a run of blanks shrinks: tap-text Play   now
    // looks for "Play now". Text that needs its exact spacing has to be quoted, which makes it one
    // argument.
    for (size_t i = 0; i < c.args.size(); ++i) joined += (i ? " " : "") + c.args[i];
    return joined;
}

// Checks a minimum only; further arguments are left to the command. It must come before any use of
// c.args[i], since indexing past the end is undefined.
bool Need(const ScriptRunner::Context& c, size_t n, std::string& error) {
    if (c.args.size() >= n) return true;
    error = "needs " + std::to_string(n) + " argument" + (n == 1 ? "" : "s");
    return false;
}

// Accepts 0 to 100000000 and leaves out untouched on failure. The whole string has to be consumed,
// so "12x" is refused. Since strtol clamps on overflow, a huge number still lands above the limit,
// and the limit keeps the cast to int in range.
bool ParseInt(const std::string& s, int& out) {
    char* end = nullptr;
    long v = std::strtol(s.c_str(), &end, 10);
    if (s.empty() || *end || v < 0 || v > 100000000) return false;
    out = static_cast<int>(v);
    return true;
}

// Negative values pass, as drag needs them; commands that take seconds test the sign themselves.
// Unlike ParseInt, this writes out even when it returns false, so callers must not use the value
// then.
bool ParseFloat(const std::string& s, float& out) {
    char* end = nullptr;
    out = std::strtof(s.c_str(), &end);
    return !s.empty() && !*end;
}

// Each command returns true on success, or fills e and returns false. The form "return e = ...,
// false" does both with the comma operator: it assigns the message, then yields false.
void RegisterBuiltins(std::map<std::string, Entry>& m) {
    using C = ScriptRunner::Context;
    m["frames"] = {"frames N", [](C& c, std::string& e) {
                       int n;
                       if (!Need(c, 1, e)) return false;
                       if (!ParseInt(c.args[0], n)) return e = "N must be a whole number", false;
                       c.harness.Step(n);
                       return true;
                   }};
    m["wait"] = {"wait SECONDS", [](C& c, std::string& e) {
                     float s;
                     if (!Need(c, 1, e)) return false;
                     if (!ParseFloat(c.args[0], s) || s < 0) return e = "SECONDS must be a number", false;
                     c.harness.Wait(s);
                     return true;
                 }};
    m["wait-for"] = {"wait-for PATH SECONDS", [](C& c, std::string& e) {
                         float s;
                         if (!Need(c, 2, e)) return false;
                         if (!ParseFloat(c.args[1], s) || s < 0) return e = "SECONDS must be a number", false;
                         // The path is looked up afresh each time, because the object may be
                         // created or destroyed between frames and a kept pointer could go stale.
                         auto found = [&c] {
                             GameObject* go = c.harness.Find(c.args[0]);
                             return go && go->activeInHierarchy();
                         };
                         // The deadline uses unscaled time, so slowing or pausing the game's
                         // scaled clock does not stretch the wait.
                         const double until = Time::unscaledTime() + s;
                         // The object is tested before the deadline, so one that is already active
                         // passes without running a frame, and one that appears in the last frame
                         // still counts. With SECONDS at 0 there is exactly one look and no step.
                         while (!found()) {
                             if (Time::unscaledTime() >= until) return e = "no active object at " + c.args[0], false;
                             c.harness.Step(1);
                         }
                         return true;
                     }};
    m["scene"] = {"scene NAME", [](C& c, std::string& e) {
                      if (!Need(c, 1, e)) return false;
                      if (!SceneManager::HasScene(c.args[0])) return e = "no scene named \"" + c.args[0] + "\"", false;
                      Harness::sceneLoader()(c.args[0]);
                      return true;
                  }};
    m["expect-scene"] = {"expect-scene NAME", [](C& c, std::string& e) {
                             if (!Need(c, 1, e)) return false;
                             if (c.harness.sceneName() == c.args[0]) return true;
                             e = "the scene is \"" + c.harness.sceneName() + "\"";
                             return false;
                         }};
    // Need runs first and short-circuits, so args[0] is read only when it exists. The harness gets
    // &e so that it can supply the reason for a failure.
    m["tap"] = {"tap PATH", [](C& c, std::string& e) { return Need(c, 1, e) && c.harness.Tap(c.args[0], &e); }};
    m["tap-text"] = {"tap-text TEXT", [](C& c, std::string& e) { return Need(c, 1, e) && c.harness.TapText(Rest(c), &e); }};
    m["drag"] = {"drag PATH DX DY", [](C& c, std::string& e) {
                     float dx, dy;
                     if (!Need(c, 3, e)) return false;
                     if (!ParseFloat(c.args[1], dx) || !ParseFloat(c.args[2], dy)) return e = "DX and DY must be numbers", false;
                     return c.harness.Drag(c.args[0], {dx, dy}, &e);
                 }};
    m["hold"] = {"hold PATH SECONDS", [](C& c, std::string& e) {
                     float s;
                     if (!Need(c, 2, e)) return false;
                     if (!ParseFloat(c.args[1], s) || s < 0) return e = "SECONDS must be a number", false;
                     return c.harness.Hold(c.args[0], s, &e);
                 }};
    m["key"] = {"key space   (one key-down, seen by the next frame, which runs)", [](C& c, std::string& e) {
                    if (!Need(c, 1, e)) return false;
                    if (c.args[0] != "space") return e = "the only key is space", false;
                    Input::QueueKeyDown(KeyCode::Space);
                    c.harness.Step(1);
                    return true;
                }};
    m["type"] = {"type PATH TEXT", [](C& c, std::string& e) {
                     if (!Need(c, 2, e)) return false;
                     std::string text;
                     // Joins from the second argument on, because the first is the path; Rest
                     // would include it. Unquoted runs of blanks shrink to one here too.
                     for (size_t i = 1; i < c.args.size(); ++i) text += (i > 1 ? " " : "") + c.args[i];
                     return c.harness.Type(c.args[0], text, &e);
                 }};
    m["expect-text"] = {"expect-text TEXT", [](C& c, std::string& e) {
                            if (!Need(c, 1, e)) return false;
                            if (c.harness.HasVisibleText(Rest(c))) return true;
                            e = "no visible text \"" + Rest(c) + "\"";
                            return false;
                        }};
    m["expect-no-text"] = {"expect-no-text TEXT", [](C& c, std::string& e) {
                               if (!Need(c, 1, e)) return false;
                               if (!c.harness.HasVisibleText(Rest(c))) return true;
                               e = "the text \"" + Rest(c) + "\" is visible";
                               return false;
                           }};
    m["expect-exists"] = {"expect-exists PATH", [](C& c, std::string& e) {
                              if (!Need(c, 1, e)) return false;
                              // Asks only whether Find returns an object and does not test
                              // activeInHierarchy, as wait-for does.
                              if (c.harness.Find(c.args[0])) return true;
                              e = "no object at \"" + c.args[0] + "\"";
                              return false;
                          }};
    m["expect-missing"] = {"expect-missing PATH", [](C& c, std::string& e) {
                               if (!Need(c, 1, e)) return false;
                               if (!c.harness.Find(c.args[0])) return true;
                               e = "\"" + c.args[0] + "\" exists";
                               return false;
                           }};
    m["dump"] = {"dump", [](C& c, std::string&) {
                     std::fputs(c.harness.DumpTree().c_str(), stdout);
                     std::fflush(stdout);
                     return true;
                 }};
    m["quit"] = {"quit", [](C&, std::string&) {
                     Application::Quit();
                     return true;
                 }};
}

// The built-ins go into a local map that becomes the static one. RegisterBuiltins must not call
// Commands() itself, as that would re-enter this initialiser. Since the built-ins are in place
// before any caller sees the map, a later registration under the same name replaces them.
std::map<std::string, Entry>& Commands() {
    static std::map<std::string, Entry> m = [] {
        std::map<std::string, Entry> init;
        RegisterBuiltins(init);
        return init;
    }();
    return m;
}

// A parsed line waiting to run: number counts from 1 and includes blank and comment lines, so it
// matches the file; text has its leading blanks removed; words[0] is the command.
struct Line {
    int number;
    std::string text;
    std::vector<std::string> words;
};
}  // namespace

// Gives the folder of a source file relative to the source root. If this file compiles as
// /w/engine/testing/ScriptRunner.cpp, the root is /w/, and /w/shop/Cmds.cpp gives "shop". When no
// root can be derived the path is kept whole, and a path without a slash gives an empty string.
std::string SourceFolder(const std::string& file) {
    // This file's own path gives the root the compiler saw.
    static const std::string root = [] {
        std::string self = __FILE__;
        const std::string tail = "engine/testing/ScriptRunner.cpp";
        return self.size() >= tail.size() && self.compare(self.size() - tail.size(), tail.size(), tail) == 0
                   ? self.substr(0, self.size() - tail.size())
                   : std::string();
    }();
    std::string path = file;
    if (!root.empty() && path.compare(0, root.size(), root) == 0) path = path.substr(root.size());
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

void ScriptRunner::RegisterCommand(const std::string& name, std::string usage, Command command, const char* file) {
    // A null file is turned into "" first, since building a std::string from a null pointer is
    // undefined; the folder is then empty.
    Commands()[name] = {std::move(usage), std::move(command), SourceFolder(file ? file : "")};
}

std::vector<ScriptRunner::CommandInfo> ScriptRunner::RegisteredCommands() {
    std::vector<CommandInfo> all;
    // The map is ordered, so the list comes out sorted by name.
    for (const auto& [name, entry] : Commands()) all.push_back({name, entry.usage, entry.folder});
    return all;
}

void ScriptRunner::RegisterAfterLineCheck(Check check) { AfterLineChecks().push_back(std::move(check)); }

int ScriptRunner::RunFile(const std::string& path) {
    std::string text, err;
    if (!Files::ReadFile(path, text, &err)) {
        std::fprintf(stdout, "script %s: cannot be read: %s\n", path.c_str(), err.c_str());
        return 2;
    }
    return RunText(text, path);
}

int ScriptRunner::RunText(const std::string& text, const std::string& name) {
    // Check every line before running any, so a typo at the end does not waste a long run.
    std::vector<Line> lines;
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    bool bad = false;
    while (std::getline(in, raw)) {
        ++number;
        // getline leaves the carriage return of CRLF files, which would otherwise become part of
        // the last word.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        size_t first = raw.find_first_not_of(" \t");
        // Only a line whose first non-blank character is '#' is a comment; a '#' further on
        // belongs to the text. Blank lines stop here too, so Tokenize always yields at least one
        // word and words[0] below exists.
        if (first == std::string::npos || raw[first] == '#') continue;
        Line l{number, raw.substr(first), {}};
        std::string error;
        if (!Tokenize(l.text, l.words, error)) {
            std::fprintf(stdout, "script %s:%d: %s\n  error: %s\n", name.c_str(), number, l.text.c_str(), error.c_str());
            // Parsing goes on after a bad line so that one run reports all of them.
            bad = true;
            continue;
        }
        if (!Commands().count(l.words[0])) {
            std::fprintf(stdout, "script %s:%d: %s\n  error: unknown command \"%s\"\n", name.c_str(), number,
                         l.text.c_str(), l.words[0].c_str());
            bad = true;
            continue;
        }
        lines.push_back(std::move(l));
    }
    if (bad) return 2;

    for (auto& l : lines) {
        // This test has to precede the quitRequested one: after the script's own quit line, the
        // remaining lines are skipped and the run passes instead of failing as a game that quit
        // early. RunText never resets quit_, so it carries over to later calls on the same runner.
        if (quit_) break;
        // Once the game itself has asked to quit, nothing more can happen: only a check that it
        // did may follow, and any other line fails rather than passing unseen.
        if (Application::quitRequested() && l.words[0] != "expect-quit") {
            std::fprintf(stdout, "script %s:%d: %s\n  failed: the game quit before this line\n", name.c_str(), l.number,
                         l.text.c_str());
            std::fflush(stdout);
            return 1;
        }
        Context ctx{h_, std::vector<std::string>(l.words.begin() + 1, l.words.end()), l.text, l.number};
        std::string error;
        // Taken by value, so the function stays alive even if the command registers a replacement
        // under its own name. The first pass has already proved the name exists, so operator[]
        // does not add an empty entry.
        Command fn = Commands()[l.words[0]].fn;
        if (!fn(ctx, error)) {
            std::fprintf(stdout, "script %s:%d: %s\n  %s: %s\n  usage: %s\n", name.c_str(), l.number, l.text.c_str(),
                         ctx.badScript ? "error" : "failed", error.c_str(), Commands()[l.words[0]].usage.c_str());
            std::fputs(h_.DumpTree().c_str(), stdout);
            std::fflush(stdout);
            return ctx.badScript ? 2 : 1;
        }
        // Runs in registration order, after the quit line as well, and the first check that fails
        // ends the run. A check must not register another one, because growing the vector would
        // invalidate this loop.
        for (const Check& check : AfterLineChecks()) {
            if (check(error)) continue;
            std::fprintf(stdout, "script %s:%d: %s\n  failed: %s\n", name.c_str(), l.number, l.text.c_str(),
                         error.c_str());
            std::fputs(h_.DumpTree().c_str(), stdout);
            std::fflush(stdout);
            return 1;
        }
        if (l.words[0] == "quit") quit_ = true;
    }
    std::fflush(stdout);
    return 0;
}

}  // namespace eng::testing
