#pragma once
// The captain's window behind the head bar's "information": five tabs (gems, materials and fish,
// captain skills, the captain's standing, secret treasures), one toggle each, the tab panels
// pushed above the window the first time they are needed and gone with it.
#include <string>

#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class LeadInformationWindowUI : public SingletonBase<LeadInformationWindowUI> {
public:
    inline static const std::string PanelPath = "Common/Leadinformation/LeadInformationWindow";
    // What HeadUI::ClearLeadInfo pops from, upward.
    inline static const std::string PanelName = "LeadInformationWindow";

    eng::Ref<eng::GameObject> leadInformationWindowUI;
    DecendantsBag LeadInformationWindowUIDecendantsBag;

    static void InitLeadInformationWindowUI();
    // One per tab; each runs whenever its toggle changes, on and off.
    static void ShowBags();
    static void ShowMaterial();
    static void ShowSkill();
    static void ShowLeadInfo();
    static void ShowSecretTreasureInfo();
    // "skill_sign" follows Global::HasNewSkill; nothing while the window is closed.
    static void RefreshSkillSign();

    // The open window, or null.
    static LeadInformationWindowUI* Open();
    // Whether the toggle is on; false when the window or the toggle is missing.
    bool IsOn(const std::string& toggle) const;

private:
    // Shows the tab's panel and its title while its toggle is on, hides it otherwise.
    void ShowTab(const std::string& toggle, const std::string& title, eng::GameObject* panel);
};
