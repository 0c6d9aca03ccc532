/*
 * Login settles a sign-in's result at once, from the scripted queue or the test user, but only
 * parks it in a pending list. Deliver, run by the engine in the Update phase, hands it over in a
 * later frame, and only then do the token and profile change. Everything lives in the one State
 * that S() returns, which the module's reset callback replaces with a fresh one. Init has to come
 * before Login, or the sign-in is delivered as a failure.
 */
#include "engine/platform/StoreSdk.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Engine.h"
#include "engine/time/Time.h"

namespace eng {
namespace {

// Empty names and a zero errorCode mean "not given"; Login puts the defaults in their place.
struct Scripted {
    StoreSdk::Outcome outcome;
    std::string openId, nickname;
    int errorCode;
};

// A sign-in whose result stands but has not been told yet. `frame` is the frame Login was called
// in, which Deliver compares against.
struct PendingLogin {
    Promise<StoreLoginResult> promise;
    std::function<void(const StoreLoginResult&)> callback;
    StoreLoginResult result;
    uint64_t frame;
};

// Kept in one struct so that assigning State{} clears all of it together, the script queue and
// sign-ins still waiting included.
struct State {
    bool initialized = false;
    std::string clientId, serverAddress;  // the token is kept by nobody: the stand-in needs none
    std::string accessToken;
    std::optional<StoreProfile> profile;
    std::deque<Scripted> script;
    std::vector<PendingLogin> pending;
    // `logins` goes up with each Login call, whatever comes of it; `issued` goes up only when a
    // success is delivered, and numbers the tokens.
    int logins = 0;
    int issued = 0;
};

// Allocated once and not deleted, so it outlives the other statics; a reset assigns into the same
// object, so references to it stay valid.
State& S() {
    static State* s = new State;
    return *s;
}

// A test user for runs that script nothing.
const char* kTestOpenId = "store-test-user";
const char* kTestNickname = "测试玩家";

// Due sign-ins are moved out of the pending list before any callback runs: a callback may call
// Login again, which appends to that list and would invalidate the iterator.
void Deliver() {
    State& st = S();
    const uint64_t frame = Time::frameCount();
    std::vector<PendingLogin> due;
    for (auto it = st.pending.begin(); it != st.pending.end();) {
        // Strictly later: a Login in frame 10 is still held when this runs in frame 10 and goes
        // out in frame 11 at the earliest.
        if (frame > it->frame) {
            due.push_back(std::move(*it));
            it = st.pending.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& p : due) {
        const StoreLoginResult& r = p.result;
        // The state changes before the promise and callback fire, so code they wake already sees
        // the new token and profile. A cancelled or failed sign-in leaves an earlier token and
        // profile as they were.
        if (r.ok()) {
            st.accessToken = "stand-in-token-" + std::to_string(++st.issued);
            st.profile = r.profile;
            Log::Info("StoreSdk: signed in as ", r.profile.nickname);
        } else if (r.code == StoreSdk::kResultCancel) {
            Log::Info("StoreSdk: sign-in cancelled (", r.errorCode, ")");
        } else {
            Log::Warning("StoreSdk: sign-in failed (", r.errorCode, "): ", r.message);
        }
        p.promise.Set(r);
        if (p.callback) p.callback(r);
    }
}

// The static registers the module once per process, however often Init, Login and
// SetNextLoginResult come through here.
void Hook() {
    static const bool once = (Engine::AddModule(FramePhase::Update, Deliver, [] { S() = State{}; }), true);
    (void)once;
}

// Defaults go in before each Settings::Init, which the harness runs right after Engine::Shutdown.
const bool kDefaultsHooked = [] {
    Engine::AddResetHook([] {
        Settings::AddDefaults({{"storeSdk", {{"clientId", ""}, {"clientToken", ""}, {"serverAddress", ""}}}});
    });
    return true;
}();

}  // namespace

bool StoreSdk::Init() {
    return Init(Settings::GetString("storeSdk.clientId"), Settings::GetString("storeSdk.clientToken"),
                Settings::GetString("storeSdk.serverAddress"));
}

bool StoreSdk::Init(const std::string& clientId, const std::string& clientToken, const std::string& serverAddress) {
    Hook();
    State& st = S();
    // A repeated Init succeeds but keeps the first values; new ones are taken only after the state
    // has been reset.
    if (st.initialized) return true;
    // Nothing is sent anywhere, so missing values only earn a note; the real SDK would refuse.
    if (clientId.empty() || clientToken.empty())
        Log::Info("StoreSdk: storeSdk.clientId or storeSdk.clientToken is not set in the settings");
    st.clientId = clientId;
    st.serverAddress = serverAddress;
    st.initialized = true;
    Log::Info("StoreSdk: initialised (stand-in, no store is contacted)");
    return true;
}

bool StoreSdk::initialized() { return S().initialized; }

void StoreSdk::EnableAnalytics(const std::string& channel, const std::string& version) {
    Log::Info("StoreSdk: analytics on, channel ", channel, ", version ", version);
}

void StoreSdk::AnalyticsEvent(const std::string& name, const std::string& detail) {
    Log::Info("StoreSdk: analytics ", name, detail.empty() ? "" : " ", detail);
}

// Refers into the shared state, so the text changes with the next sign-in, Logout or reset; copy
// it to keep it.
const std::string& StoreSdk::currentAccessToken() { return S().accessToken; }

std::optional<StoreProfile> StoreSdk::profile() { return S().profile; }

Future<StoreLoginResult> StoreSdk::Login(std::function<void(const StoreLoginResult&)> callback) {
    Hook();
    State& st = S();
    ++st.logins;
    PendingLogin p;
    p.callback = std::move(callback);
    p.frame = Time::frameCount();
    StoreLoginResult& r = p.result;
    // This failure takes the same pending route as the others, so the caller hears of it in a
    // later frame too, and it uses up no scripted entry.
    if (!st.initialized) {
        Log::Error("StoreSdk: Login before Init");
        r.code = kResultFail;
        r.errorCode = kErrorNotInitialised;
        r.message = "the SDK is not initialised";
    } else {
        Scripted s{Outcome::Ok, {}, {}, 0};
        if (!st.script.empty()) {
            s = std::move(st.script.front());
            st.script.pop_front();
        }
        switch (s.outcome) {
            case Outcome::Ok:
                r.code = kResultSuccess;
                r.profile = {s.openId.empty() ? kTestOpenId : s.openId, s.nickname.empty() ? kTestNickname : s.nickname};
                break;
            case Outcome::Cancel:
                r.code = kResultCancel;
                // A scripted 0 becomes 80002 here, while a scripted 5 is reported as 5; Fail does
                // the same with 80001.
                r.errorCode = s.errorCode ? s.errorCode : kErrorCancelled;
                r.message = "the player cancelled the sign-in";
                break;
            case Outcome::Fail:
                r.code = kResultFail;
                r.errorCode = s.errorCode ? s.errorCode : kErrorFailed;
                r.message = "the store refused the sign-in";
                break;
        }
    }
    // The future has to be taken first, since the next line moves the promise into the pending
    // list.
    Future<StoreLoginResult> f = p.promise.future();
    st.pending.push_back(std::move(p));
    return f;
}

void StoreSdk::Logout() {
    State& st = S();
    // The token tells whether anyone is signed in. A sign-in still pending is not dropped, and
    // sets a new token when it is delivered.
    if (st.accessToken.empty()) return;
    Log::Info("StoreSdk: signed out ", st.profile ? st.profile->nickname : std::string());
    st.accessToken.clear();
    st.profile.reset();
}

void StoreSdk::SetNextLoginResult(Outcome outcome, std::string openId, std::string nickname, int errorCode) {
    // Hooked here as well, so entries queued before any Init or Login are still cleared by the
    // reset.
    Hook();
    S().script.push_back({outcome, std::move(openId), std::move(nickname), errorCode});
}

int StoreSdk::loginCount() { return S().logins; }

}  // namespace eng
