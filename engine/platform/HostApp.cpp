/*
 * Records the game's calls to its host by method name and answers them from handlers, fixed query
 * answers or an on-screen prompt. Answers to the game go through one queue: a prompt button or a
 * script calls `SendToGame`, and the update step delivers the entry by object and method name in a
 * later frame. Handlers, answers, records and the queue are wiped by an engine reset, while the
 * registered prompts live in a separate object that survives it.
 */
#include "engine/platform/HostApp.h"

#include <any>
#include <deque>
#include <map>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/DebugGui.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Engine.h"
#include "engine/time/Time.h"

namespace eng {
namespace {

constexpr size_t kMaxRecords = 256;  // enough for any test; a long session must not grow without end

// `frame` is the frame in which the callback was queued, which holds it back until a later one.
struct Callback {
    std::string object, method, arg;
    uint64_t frame;
};

struct State {
    std::map<std::string, HostApp::Handler> handlers;
    std::map<std::string, std::string> answers;
    std::vector<HostApp::CallRecord> calls;
    std::deque<Callback> callbacks;
    std::string openPrompt;
    int promptWindow = 0;
};

State& S() {
    static State* s = new State;
    return *s;
}

struct Prompt {
    std::string title;
    std::vector<HostApp::Answer> answers;
};

// What the host offers is the process's, like the game's own registrations: an engine restart
// between tests keeps it.
struct Prompts {
    std::map<std::string, Prompt> byMethod;
    bool shown = false;
};

Prompts& P() {
    static Prompts* p = new Prompts;
    return *p;
}

// Does nothing when no box is open, so callers need not check first.
void ClosePrompt() {
    State& st = S();
    if (st.promptWindow) DebugGui::RemoveWindow(st.promptWindow);
    st.promptWindow = 0;
    st.openPrompt.clear();
}

// The box sits in the upper part of the screen, clear of the game's centred message boxes.
void OpenPrompt(const std::string& method, const Prompt& prompt) {
    State& st = S();
    // A repeated call to the same method leaves its open box alone; a call to another method
    // replaces the box, so at most one is open.
    if (st.openPrompt == method) return;
    ClosePrompt();
    st.openPrompt = method;
    st.promptWindow = DebugGui::AddWindow([method, prompt] {
        const Vec2 screen = Renderer::screenSize();
        const float w = 520, h = 250, x = (screen.x - w) / 2, y = 150;
        DebugGui::Begin(prompt.title);
        DebugGui::Box({x, y, w, h});
        DebugGui::Label(prompt.title, {x + 24, y + 14, w - 48, 40});
        DebugGui::Label("the game called " + method, {x + 24, y + 60, w - 48, 40});
        const size_t n = prompt.answers.size();
        // The gaps at both ends and between buttons are equal. Two answers give (520 - 72) / 2 =
        // 224 per button, at 24 and 272 from the box's left edge.
        const float gap = 24, bw = n ? (w - gap * static_cast<float>(n + 1)) / static_cast<float>(n) : 0;
        std::optional<HostApp::Answer> chosen;
        for (size_t i = 0; i < n; ++i) {
            const HostApp::Answer& a = prompt.answers[i];
            if (DebugGui::Button(a.label, {x + gap + static_cast<float>(i) * (bw + gap), y + h - 96, bw, 64}))
                chosen = a;
        }
        DebugGui::End();
        if (!chosen) return;
        Log::Info("HostApp: the stand-in answers ", method, " with \"", chosen->label, "\"");
        // The window goes away while its own draw function runs; the debug GUI calls a copy, so
        // the captured method and prompt outlive the removal.
        ClosePrompt();
        HostApp::SendToGame(chosen->object, chosen->method, chosen->arg);
    });
}

void Deliver() {
    State& st = S();
    const uint64_t frame = Time::frameCount();
    // Callbacks queued by these callbacks wait for the next frame.
    std::vector<Callback> due;
    // Entries are stamped with the current frame as they are queued, so the oldest is in front and
    // the loop can stop at the first one that is too young. One queued in frame 10 goes out in
    // frame 11.
    while (!st.callbacks.empty() && st.callbacks.front().frame < frame) {
        due.push_back(std::move(st.callbacks.front()));
        st.callbacks.pop_front();
    }
    for (auto& c : due) {
        GameObject* go = GameObject::Find(c.object);
        // The target is looked up at delivery, not when queued. If it cannot be found, the
        // callback is dropped and not tried again.
        if (!go) {
            Log::Warning("HostApp: callback ", c.method, " for \"", c.object, "\": no such active object");
            continue;
        }
        Log::Debug("HostApp: callback ", c.object, ".", c.method);
        go->SendMessage(c.method, std::any(c.arg), true);
    }
}

void Hook() {
    static const bool once = (Engine::AddModule(FramePhase::Update, Deliver, [] { S() = State{}; }), true);
    (void)once;
}

}  // namespace

bool HostApp::Call(const std::string& method, const std::string& arg) {
    Hook();
    State& st = S();
    if (st.calls.size() >= kMaxRecords) st.calls.erase(st.calls.begin());
    st.calls.push_back({method, arg});
    Log::Info("HostApp: call ", method);
    auto it = st.handlers.find(method);
    // An empty handler counts as none, so setting one lets the prompt answer again.
    if (it == st.handlers.end() || !it->second) {
        if (P().shown)
            if (auto p = P().byMethod.find(method); p != P().byMethod.end()) OpenPrompt(method, p->second);
        return true;
    }
    Handler h = it->second;  // the handler may replace itself
    bool ok = h(arg);
    if (!ok) Log::Info("HostApp: ", method, " failed");
    return ok;
}

// Queries share the record list with calls, and with it the size limit. An answer set to an empty
// string still counts as an answer.
std::optional<std::string> HostApp::Query(const std::string& method, const std::string& arg) {
    Hook();
    State& st = S();
    if (st.calls.size() >= kMaxRecords) st.calls.erase(st.calls.begin());
    st.calls.push_back({method, arg});
    auto it = st.answers.find(method);
    if (it == st.answers.end()) {
        Log::Info("HostApp: query ", method, " has no answer on this platform");
        return std::nullopt;
    }
    return it->second;
}

void HostApp::SendToGame(const std::string& object, const std::string& method, const std::string& arg) {
    Hook();
    S().callbacks.push_back({object, method, arg, Time::frameCount()});
}

void HostApp::SetHandler(const std::string& method, Handler handler) {
    Hook();
    S().handlers[method] = std::move(handler);
}

void HostApp::SetQueryAnswer(const std::string& method, std::string answer) {
    Hook();
    S().answers[method] = std::move(answer);
}

// A box already open keeps the copy it was opened with; new text and answers show the next time it
// opens.
void HostApp::SetPrompt(const std::string& method, std::string title, std::vector<Answer> answers) {
    P().byMethod[method] = Prompt{std::move(title), std::move(answers)};
}

void HostApp::ShowPrompts(bool on) {
    P().shown = on;
    if (!on) ClosePrompt();
}

void HostApp::Withdraw(const std::string& method) {
    if (S().openPrompt == method) ClosePrompt();
}

const std::string& HostApp::openPrompt() { return S().openPrompt; }

// Once the list is full the oldest record makes room for a new one, so an index does not stay with
// its record.
const std::vector<HostApp::CallRecord>& HostApp::calls() { return S().calls; }
size_t HostApp::pendingCallbacks() { return S().callbacks.size(); }

}  // namespace eng
