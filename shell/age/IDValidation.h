#pragma once
// The real-name panel's local check of a national ID number's form, over the rules the server
// checks with too (common/IdRules). The number itself is never logged: the 15-character form logs
// only the reason it failed.
#include <string>

#include "shell/core/Global.h"

class IDValidation {
public:
    IDValidation() = delete;

    // 15 characters go to CheckIDCard15, 18 to CheckIDCard18; any other length is invalid.
    static bool CheckIDCard(const std::string& idNumber);
    static bool CheckIDCard18(const std::string& idNumber);
    static bool CheckIDCard15(const std::string& idNumber);
    // "yyyy-MM-dd" from an 18-character number, "19yy-MM-dd" from any other; empty when too short.
    static std::string GetBirthDay(const std::string& idNumber);
    // Has the game server verify name and number ("VerifyId"); nothing happens without the client.
    static void TrueNetVerify(const std::string& id, const std::string& name, Global::HttpCallback callback);
};
