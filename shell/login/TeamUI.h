#pragma once
// The team page of the title ("Login/loginTeam"), with its own music while it is open.
#include <string>

#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class TeamUI : public SingletonBase<TeamUI> {
public:
    inline static const std::string PanelPath = "Login/loginTeam";
    inline static const std::string Music = "gjg";

    eng::Ref<eng::GameObject> LoginTeamPanel;
    DecendantsBag LoginTeamPanelBag;

    void ShowTeamPanel();
    void AddListeners();
    void CareOur();
};
