#pragma once
// The pub's officer panel: one free sailor at a time, a drink to win him over, an invitation,
// and the recruitment panel once he says yes. Its panels have no destroy callback, so the
// singleton (and what the sailor said last) lasts across a recruit duel.
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "governance/pub/RecruitCrewManager.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class RecruitCrewUI : public SingletonBase<RecruitCrewUI> {
public:
    inline static const std::string PanelPath = "Port/Pub/RecruitCrew/PreRecruitCrew";
    inline static const std::string GotPath = "Port/Pub/GotSeaMan";
    // The parts sit under the panel's frame, looked up by path: "Text_1" is also the drink price
    // inside "Button_1".
    inline static const std::string kFrame = "frame/";

    RecruitCrewManager recruitCrewManager;
    eng::Ref<eng::GameObject> GetSailor;
    eng::Ref<eng::GameObject> PreRecruitCrew;
    const std::vector<std::string> PreRecruitCrewChildNames{
        "title_text_1", "Button_1", "Button_2", "npc",    "npc_text", "npc_talk", "item0",  "item1",  "item2",
        "item3",        "Text",     "Text_1",   "Text_2", "Text_3",   "Text_4",   "Text_5", "Text_6", "Text_7"};
    std::map<std::string, eng::Ref<eng::GameObject>> PreRecruitCrewChild;
    std::vector<eng::Ref<eng::GameObject>> Items;

    void InitRecruitCrew();
    void InitPreRecruitCrew();
    eng::GameObject* PreRecruitCrewGetChild(const std::string& name);
    void RefreshPreRecruitCrew();
    void RefreshSailorInfo();
    void InitNpcChat(int curNum);
    void Treat();
    void Invite();
    void cardBattle(const std::string& battleID, const std::string& sailorIcon);
    void RecruitSuc();

private:
    void SetChildText(const std::string& name, const std::string& text);
    // A tap on a panel that has closed since (or a sailor no longer offered) does nothing.
    bool Live(const char* op);
};
