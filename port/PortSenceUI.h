#pragma once
// The port's main screen "Port/PortMain": a button per building, the title bar with the port's
// particulars, and the checks run whenever it is built (the greeting after the teleport gate, a
// side-task duel's outcome, the side-story marker). Also the fleet picture and the back button
// that every inner panel of the port reuses, and the capture of a port won by attack.
#include <array>
#include <memory>
#include <string>

#include "data/rows/world/PortConf.h"
#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class PortInfo;

class PortSenceUI : public SingletonBase<PortSenceUI> {
public:
    inline static const std::string MainPath = "Port/PortMain";
    inline static const std::string LittleShipPath = "Port/PortLittleShip";
    inline static const std::string BackBtnPath = "Port/BackBtn";

    eng::Ref<eng::GameObject> PortLittleShip;
    eng::Ref<eng::GameObject> PortMain;
    eng::Ref<eng::GameObject> schoolBtn;
    eng::Ref<eng::GameObject> BackBtn;
    PortConf portConf;
    std::shared_ptr<PortInfo> portInfo;
    DecendantsBag PortMainBag;

    // The building buttons by name, with the building number the side-story marker uses.
    struct BuildingButton {
        const char* name;
        int building;
    };
    static const std::array<BuildingButton, 11>& Buttons();

    void InitUI();
    void InitPortLittleShip();
    // The back button panel; the caller binds its "backBtn" (as a rule with BackPortMainBtn).
    eng::GameObject* InitBackBtn();
    void InitPortwharf();
    void InitArchivesroom();
    void UpdateProtTitleUI();
    void ButtonState(const PortConf& conf);
    void CheckTransmit();
    void CheckCardTaskData();
    void CheckSideStory();
    // The name of the goods the fleet carries most of ("chatId_22" with an empty hold); of two
    // stacks of one size the later wins.
    static std::string GetMaxGoodss();
    void BuildBtnFun();
    // The capture: contribution to the player's nation and from the former owner, the count of
    // occupied ports, the port in confusion under the player's nation.
    void Win();
    // The capture talk, row "else_4" of "elsetalk".
    void ShowDiag();
    std::shared_ptr<PortInfo> GetPortInfo() const { return portInfo; }

private:
    void AddMainBtnScripts();
    eng::GameObject* Part(const std::string& name) const;
    void SetTitle(const std::string& part, const std::string& text);
};
