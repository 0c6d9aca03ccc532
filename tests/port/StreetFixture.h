#pragma once
// A new game in the home port (32221, plots "0", "1091", "0", "-1", "-0") and helpers to open its
// street, read what the street people and the mate say, finish a street line, and give the player
// what a build needs.
#include <string>
#include <vector>

#include "data/TimePause.h"
#include "port/buildings/BuildingUI.h"
#include "port/street/PortBuildingUI.h"
#include "shell/chat/StreetNpcChatUI.h"
#include "shell/dialogs/JudgeUI.h"
#include "shell/dialogs/ReminderUI.h"
#include "shell/ui/UIManager.h"
#include "story/TaskBag.h"
#include "tests/port/PortFixture.h"
#include "world/PortInfo.h"

class StreetTest : public PortTest {
protected:
    void SetUp() override {
        PortTest::SetUp();
        NewGameInPortRecordingStories();
    }

    static std::shared_ptr<PortInfo> Here() { return Port()->portInfo; }
    static PortBuildingUI& Street() { return *PortBuildingUI::GetInstance(); }
    void OpenStreet(bool arriving = true) {
        PortBuildingUI::PortBuildPanel(Here(), arriving);
        h->Step(2);
    }
    static eng::GameObject* Part(const std::string& name) { return UIHelper::Get(Street().buildPanelBag, name); }
    static bool Shown(eng::GameObject* g) { return g && g->activeInHierarchy(); }
    static std::string TextOf(eng::GameObject* g) {
        auto* t = g ? g->GetComponent<eng::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }

    // Every street line open or queued, as shown.
    static std::vector<std::string> StreetLines() {
        std::vector<std::string> out;
        if (StreetNpcChatUI::HasInstance() && StreetNpcChatUI::GetInstance()->npcChatData)
            for (const auto& m : StreetNpcChatUI::GetInstance()->npcChatData->messageList) out.push_back(LanguageUtil::get(m));
        if (Grid::role)
            for (const auto& d : Grid::role->streetNpcChatList)
                for (const auto& m : d.messageList) out.push_back(LanguageUtil::get(m));
        return out;
    }
    static bool StreetSaid(const std::string& textOrId) {
        const std::string shown = LanguageUtil::get(textOrId);
        for (const auto& l : StreetLines())
            if (l == shown) return true;
        return false;
    }
    // The open street line read to its end: its callback runs (and the box closes unless kept).
    void FinishStreetLine() {
        auto box = StreetNpcChatUI::GetInstance();
        if (box->npcChatControl) box->npcChatControl->CancelInvokeRepeating();
        box->Next();
        box->Next();
        h->Step(2);
    }
    void CloseStreetChat() {
        if (StreetNpcChatUI::HasInstance()) StreetNpcChatUI::GetInstance()->DestroyNpcChat();
        if (Grid::role) Grid::role->streetNpcChatList.clear();
        h->Step(2);
    }
    bool TapYes() { return h->Tap(UIManager::GetSpecifiedUI("marketNPC3")->FindDeep("YesBtn")->path()); }
    bool TapNo() { return h->Tap(UIManager::GetSpecifiedUI("marketNPC3")->FindDeep("NoBtn")->path()); }
    // Mate lines are NPC chats; drop them all.
    void CloseMate() {
        if (NpcChatUI::HasInstance() && NpcChatUI::GetInstance()->NpcChat) NpcChatUI::GetInstance()->DestroyNpcChat();
        if (Grid::role) Grid::role->npcChatDataList.clear();
        TimePause::Clear();
        h->Step(2);
    }

    static std::string Reminder() {
        if (!ReminderUI::HasInstance() || !ReminderUI::GetInstance()->reminderUI) return "";
        eng::GameObject* t = UIHelper::Get(ReminderUI::GetInstance()->ReminderUIDecendantsBag, "reminder_box_text");
        auto* text = t ? t->GetComponent<eng::Text>() : nullptr;
        return text ? text->text() : "<no text part>";
    }
    static bool PanelOpen(const std::string& name) { return UIManager::GetSpecifiedUI(name) != nullptr; }

    void Develop() {
        User().rank.nobility = NobilityRank::Baron;
        User().portsInvested = {"32221"};
        Here()->AddDevelopedPort();
    }
    // Exactly what a building row asks, money included.
    void GiveExactly(const std::string& rowId) {
        User().money = 0;
        User().materialBag.clear();
        for (const auto& [id, n] : PortBuild(rowId).GetRequirement()) User().ChangeMaterialNum(id, n, true);
    }
    static int Held(const std::string& id) { return User().GetMaterialNum(id); }

};
