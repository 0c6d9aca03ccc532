#pragma once
// A new game in the home port with a fleet put in a known state: every ship crewed and whole,
// every key room manned, 100 storage at a half share, 25 crew eating one unit of each a day.
#include <string>

#include "data/fleet/Team.h"
#include "port/wharf/PortwharfUI.h"
#include "shell/dialogs/JudgeUI.h"
#include "shell/dialogs/ReminderUI.h"
#include "shell/ui/UIManager.h"
#include "tests/port/PortFixture.h"

class WharfTest : public PortTest {
protected:
    void SetUp() override {
        PortTest::SetUp();
        NewGameInPort();
        ReadyFleet();
    }
    static Team& T() { return User().team; }
    void ReadyFleet() {
        for (const ShipPtr& s : T().ships) {
            s->sailorNum = s->sailorNeed;
            s->hp = s->maxHP;
            for (const RoomPtr& r : s->rooms)
                if (r->sailorId.empty()) r->sailorId = "crew";
        }
        T().totalSailorNum = 25;
        T().totalMaxSailorNum = 30;
        T().totalHP = T().totalMaxHP = 500;
        T().totalStorageNum = 100;
        T().maxSupplyPercent = 0.5f;
        T().lossPer = 0;
        T().totalFood = T().totalWater = 25;
        T().remainStorageNum.clear();
    }
    // Opens the wharf as the main screen's button does.
    void OpenWharf() {
        UIManager::Clear();
        PortSenceUI::GetInstance()->InitPortwharf();
        h->Step(1);
    }
    eng::GameObject* WharfPart(const std::string& name) const {
        return UIHelper::Get(PortwharfUI::GetInstance()->PortwharfUIDecendantsBag, name);
    }
    // The open reminder's text, or "" when none is open.
    static std::string Reminder() {
        if (!ReminderUI::HasInstance() || !ReminderUI::GetInstance()->reminderUI) return "";
        eng::GameObject* t = UIHelper::Get(ReminderUI::GetInstance()->ReminderUIDecendantsBag, "reminder_box_text");
        auto* text = t ? t->GetComponent<eng::Text>() : nullptr;
        return text ? text->text() : "<no text part>";
    }
    static void CloseReminder() {
        if (ReminderUI::HasInstance() && ReminderUI::GetInstance()->reminderUI)
            UIManager::PopSpecifiedUI(ReminderUI::GetInstance()->reminderUI.get());
    }
    static std::string JudgeText() {
        if (!JudgeUI::HasInstance() || !JudgeUI::GetInstance()->GetJudgeUI()) return "";
        eng::GameObject* t = UIHelper::Get(JudgeUI::GetInstance()->JudgeUIDecendantsBag, "judge_box_text");
        auto* text = t ? t->GetComponent<eng::Text>() : nullptr;
        return text ? text->text() : "<no text part>";
    }
    bool JudgeYes() { return h->Tap(JudgeUI::GetInstance()->GetJudgeUI()->FindDeep("judge_button_yes")->path()); }
};
