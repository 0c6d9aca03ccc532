#pragma once
// The store platform's sign-in and analytics, over the engine's store SDK (settings "storeSdk.*").
// No token is ever logged or kept here: only the signed-in user's open id and nickname.
#include <string>

#include "engine/time/Coroutine.h"

class StoreLoginMgr {
public:
    StoreLoginMgr() = delete;

    static constexpr int ResultCode_Success = 0;
    static constexpr int ResultCode_Cancel = 1;
    static constexpr int ResultCode_Fail = 2;

    inline static std::string StoreUserUID;
    inline static std::string StoreUserNAME;
    inline static std::string StoreUserOPENID;

    // The SDK once per process, with analytics on the channel AnalyticsChannel().
    static void Init();
    // "2_PRE": the user channel and the server client's sub-channel.
    static std::string AnalyticsChannel();
    // 0 signed in (StoreUserUID and StoreUserNAME set), 1 cancelled by the player, 2 failed. Always
    // completes in a later frame or at once when a user is already signed in.
    static eng::Future<int> StoreLogin();
    static void StoreLogOut();
};
