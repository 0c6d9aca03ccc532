/*
 * Tests the form of an ID number through the shared rules and hands name and number to the server
 * client for the real verification. The local checks answer at once, while the server's answer
 * comes through the callback.
 */
#include "shell/age/IDValidation.h"

#include "common/IdRules.h"
#include "shell/log/tLog.h"
#include "shell/net/NetMessager.h"

using tidemark::IdRules::IdCheck;

bool IDValidation::CheckIDCard(const std::string& idNumber) {
    // size() counts bytes, so a full-width digit in UTF-8 counts as three and the number fails on
    // length.
    if (idNumber.size() == 18) return CheckIDCard18(idNumber);
    if (idNumber.size() == 15) return CheckIDCard15(idNumber);
    return false;
}

bool IDValidation::CheckIDCard18(const std::string& idNumber) {
    return tidemark::IdRules::Check18(idNumber) == IdCheck::Ok;
}

bool IDValidation::CheckIDCard15(const std::string& idNumber) {
    switch (tidemark::IdRules::Check15(idNumber)) {
        case IdCheck::Ok: return true;
        case IdCheck::BadRegion: tLog::Log("省份校验出错！", "", 1); return false;
        case IdCheck::BadDate: tLog::Log("生日校验出错！", "", 1); return false;
        default: tLog::Log("数字校验出错！", "", 1); return false;
    }
}

std::string IDValidation::GetBirthDay(const std::string& idNumber) { return tidemark::IdRules::BirthDay(idNumber); }

void IDValidation::TrueNetVerify(const std::string& id, const std::string& name, Global::HttpCallback callback) {
    NetMessager* net = Global::netMsger.get();
    if (!net) {
        // Answered as a refusal, so whoever waits (and its busy overlay) is not left hanging.
        tLog::LogError("IDValidation::TrueNetVerify: no server client", "");
        if (callback) callback(nlohmann::json(), false);
        return;
    }
    // The name goes first here but second in this method's own parameters; both are strings, so
    // the compiler would not notice a swap.
    net->SendVerifyMsg(name, id, std::move(callback));
}
