#pragma once
// The investment panel over the government or the fort: once per port, in a peaceful port of the
// player's nation, for the port's investment sum; the port pays a share of goods every quarter.
#include <string>

#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class PortSceneManager;

class InvestUI : public SingletonBase<InvestUI> {
public:
    inline static const std::string PanelPath = "Port/govt/investUI";

    PortSceneManager* port = nullptr;
    eng::Ref<eng::GameObject> investPanel;
    DecendantsBag investPanelBag;
    eng::Ref<eng::GameObject> investBtn;
    eng::Ref<eng::GameObject> investTxt;
    eng::Ref<eng::GameObject> canInvest;

    static void Init(PortSceneManager* port);
    void InitTxtAndButton();
    void InitExrtaProduct();
    void Invest();
    // Closes this panel, wherever it stands on the stack.
    void Cancel();
};
