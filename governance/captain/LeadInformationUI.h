#pragma once
// The captain's standing tab of the captain window: honours, title, nation, noble rank, the
// contribution to each nation (green, white or dark red), the arrest value, the first three cargo
// lines and, from baron up, the button to the developed ports.
#include <string>

#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class LeadInformationUI : public SingletonBase<LeadInformationUI> {
public:
    inline static const std::string PanelPath = "Common/Leadinformation/LeadInformation";

    eng::Ref<eng::GameObject> leadInformationUI;
    DecendantsBag LeadInformationUIDecendantsBag;

    static void InitLeadInformationUI();
    void InitData();
    static void ManagePort();
};
