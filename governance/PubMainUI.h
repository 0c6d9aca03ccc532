#pragma once
// The pub of the current port: the bartender, the free sailors, crew hiring and the card wager.
#include <optional>
#include <string>

#include "data/rows/world/PortConf.h"
#include "engine/core/GameObject.h"
#include "shell/core/Global.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class PubManager;

class PubMainUI : public SingletonBase<PubMainUI> {
public:
    inline static const std::string PanelPath = "Port/Pub/PubMain";
    // The pub opens a screen of its own: its button empties the panel stack first.
    static constexpr bool kOpensPanel = true;

    eng::Ref<eng::GameObject> PubMain;
    DecendantsBag PubMainUIDecendantsBag;
    eng::Ref<PubManager> pubManager;
    PortConf conf;

    static void InitPubMainUI();
    void InitPubMainData();
    // Back from a recruit duel: the challenger's win or lose talk. The hand-over records are reset
    // whatever happened.
    void CheckShowSailorCard();
    // Back from a wager: the line the duel left, the talk row before the plain chat.
    void CheckPubCard();
    static void ShowNpcChat(const std::string& message, const std::string& name, const std::string& icon,
                            Global::CallBack callBack);
    static void RecruitSailor();
    // Enough money for the largest stake and a full duel deck; otherwise the refusal chat.
    static bool CheckShowPrepareCard();
    static void InitPrepareCard();
};
