#pragma once
// The captain skills tab of the captain window: the 24 skills in id order, each marked learnt or
// not, and the detail panel of one skill with its price and its learn button.
#include <string>

#include "data/rows/research/CharacterSkillConf.h"
#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class LeadSkillUI : public SingletonBase<LeadSkillUI> {
public:
    inline static const std::string PanelPath = "Common/Leadinformation/LeadSkill";
    static constexpr int kButtons = 24;

    eng::Ref<eng::GameObject> leadSkillUI;
    DecendantsBag LeadSkillUIDecendantsBag;

    static void InitLeadSkillUI();
    void Refresh();
    void InitItem(eng::GameObject* btn, int skillNum);
    static void InitPanel(const CharacterSkillConf& conf);
    // "Tid_794" for ids above 12, else "Tid_795".
    static std::string GroupTitle(int32_t skillId);
};

class SkillInfoUI : public SingletonBase<SkillInfoUI> {
public:
    // Shared with the street's ancestor science, which shows its own parts of it.
    inline static const std::string PanelPath = "Common/Leadinformation/SkillInfo";

    eng::Ref<eng::GameObject> skillInfoUI;
    DecendantsBag SkillInfoUIDecendantsBag;

    static void InitLeadSkillUI(int skillId);
    void InitData(int skillId);
    void ShowRequirement(const CharacterSkillConf& conf);
    void LearnSkill(int skillId);
    // Pops this very panel, whatever lies above it.
    void Close();
};
