#pragma once
// The fort of the current port: as the government (without the offer and the attack), plus
// developing the port or giving it up.
#include <memory>
#include <string>

#include "data/rows/world/PortConf.h"
#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class BasePortWelcome;
class PortSceneManager;

class FortMainUI : public SingletonBase<FortMainUI> {
public:
    // The fort shares the palace's resource.
    inline static const std::string PanelPath = "Port/palace/palaceUI";

    eng::Ref<eng::GameObject> fortPanel;
    DecendantsBag fortPanelBag;
    std::shared_ptr<BasePortWelcome> talkInfo;
    PortConf portConf;
    PortSceneManager* port = nullptr;

    static void InitFortPanel();
    void InitData();
    // The development label; nothing while no fort panel is open.
    static void Refresh();
    void ManagerPort();
    void FeteCallBack();
    void RemoveDevelopedPort();
    void ReportDiscovery();
};
