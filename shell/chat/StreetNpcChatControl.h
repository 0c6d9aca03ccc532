#pragma once
// The typing component of the street chat box (its first step comes 0.05 s after a line starts) and
// the statics through which the street, the port's people and the girls queue their chats.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/res/ComponentRegistry.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/core/Global.h"

class StreetNpcChatControl : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(StreetNpcChatControl)
public:
    using Json = JsonDataManager::Json;
    StreetNpcChatControl();

    void AddInvokeRepeating();
    void CancelInvokeRepeating();
    void SetInterval();
    void OnDestroy() override;

    // Row chatid of "GirlStory", its placeholders filled before the queue plays; once read, the girl's
    // raised panels close and her menu comes back.
    static void PlayNpcChat1(const std::string& chatid, const std::optional<std::string>& paramsA,
                             const std::optional<std::string>& paramsB = std::nullopt,
                             const std::optional<std::string>& paramsC = std::nullopt);
    static void PlayNpcChat(const std::string& chatid, int y, const std::string& gift, const std::string& id,
                            Global::CallBack callBack, bool stopDestory, int type, bool isSchedule);
    static void PlayNpcChat(const std::vector<std::string>& icon, const std::vector<int>& part,
                            const std::vector<std::string>& name, const std::vector<std::string>& messgae, int y,
                            const std::string& gift, const std::string& id, Global::CallBack callBack,
                            bool stopDestory, int type);
    static void PlayNpcChat(const Json& icon, const Json& part, const Json& name,
                            const std::vector<std::string>& messgae, int y, const std::string& gift,
                            const std::string& id, Global::CallBack callBack, bool stopDestory, int type);
    static void PlayNpcChat(const Json& icon, const Json& part, const Json& name, const Json& messgae, int y,
                            const std::string& gift, const std::string& id, Global::CallBack callBack,
                            bool stopDestory, int type);
    static void PlayNpcChat(const Json& talkItem, int y, const std::string& gift, const std::string& id,
                            Global::CallBack callBack, bool stopDestory, int type);
    // One line with the given speaker; no default callback.
    static void ShowNpcChat(const std::string& message, const std::string& icon, const std::string& name, int part,
                            Global::CallBack callBack, bool stopDestory);
};
