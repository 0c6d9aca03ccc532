#pragma once
// Stand-in for the store platform's sign-in and analytics SDK. The desktop build talks to no
// store: a sign-in completes in a later frame with whatever tests or the script runner have set up
// (a player who signs in, cancels, or fails), signed in as a fixed test user otherwise.
// The client id, token and server address come from settings, never from code.
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "engine/time/Coroutine.h"

namespace eng {

struct StoreProfile {
    std::string openId;
    std::string nickname;
};

struct StoreLoginResult {
    int code = 2;        // StoreSdk::kResultSuccess, kResultCancel or kResultFail
    int errorCode = 0;   // the SDK's error: kErrorCancelled when the player backed out
    std::string message;
    StoreProfile profile;  // filled on success
    bool ok() const { return code == 0; }
};

class StoreSdk {
public:
    static constexpr int kResultSuccess = 0;
    static constexpr int kResultCancel = 1;
    static constexpr int kResultFail = 2;
    static constexpr int kErrorCancelled = 80002;
    static constexpr int kErrorFailed = 80001;       // what a scripted failure reports unless told otherwise
    static constexpr int kErrorNotInitialised = -1;

    // From the settings "storeSdk.clientId", "storeSdk.clientToken" and "storeSdk.serverAddress".
    static bool Init();
    static bool Init(const std::string& clientId, const std::string& clientToken, const std::string& serverAddress);
    static bool initialized();
    // Analytics are only logged.
    static void EnableAnalytics(const std::string& channel, const std::string& version);
    static void AnalyticsEvent(const std::string& name, const std::string& detail = "");

    // Empty when nobody is signed in.
    static const std::string& currentAccessToken();
    static std::optional<StoreProfile> profile();
    // Sign-in through the store app; completes in a later frame, never during the call.
    static Future<StoreLoginResult> Login(std::function<void(const StoreLoginResult&)> callback = {});
    static void Logout();

    // --- scripting (tests, the runner's `sdk-result`) --------------------------------------------
    enum class Outcome { Ok, Cancel, Fail };
    // Queues what the next sign-in does; each sign-in takes one. Empty names keep the test user's.
    static void SetNextLoginResult(Outcome outcome, std::string openId = {}, std::string nickname = {},
                                   int errorCode = 0);
    static int loginCount();  // sign-ins asked for since the last reset
};

}  // namespace eng
