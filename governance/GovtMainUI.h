#pragma once
// The government of the current port: the greeter, the title step and rank task in a port of the
// player's nation, the story's visit, the offer to settle a hostile standing, and the ways on to
// the reports, the investment and an attack on the port.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class BasePortWelcome;
class PortSceneManager;

class GovtMainUI : public SingletonBase<GovtMainUI> {
public:
    inline static const std::string PanelPath = "Port/govt/govtUI";

    eng::Ref<eng::GameObject> GovtPanel;
    DecendantsBag GovtUIDecendantsBag;
    std::shared_ptr<BasePortWelcome> talkInfo;
    PortSceneManager* port = nullptr;

    // Every call runs the whole opening again, standing checks and offer included.
    static void InitGovtPanel();
    // The investment panel calls it after an investment; the government shows nothing it changes.
    static void Refresh() {}
    void AttackPort();
    void ReportDiscovery();
    void InvestPort();
};
