#pragma once
// A new game in the home port (32221, a palace of the player's own nation 31005), with the story
// hook recorded, and helpers to arrive at the sample's government (32222, of 31001) and fort (32223,
// of 31002), read the panels' parts, and count what the rank task's entries were asked.
#include <string>
#include <vector>

#include "data/TimePause.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "governance/FortMainUI.h"
#include "governance/GovtMainUI.h"
#include "governance/PalaceMainUI.h"
#include "shell/dialogs/JudgeUI.h"
#include "shell/dialogs/ReminderUI.h"
#include "shell/ui/UIManager.h"
#include "story/RankTask.h"
#include "story/TaskBag.h"
#include "tests/port/PortFixture.h"
#include "world/PortInfo.h"

class GovernanceTest : public PortTest {
protected:
    void SetUp() override {
        PortTest::SetUp();
        NewGameInPortRecordingStories();
        TaskBag::rankTaskTrigger = [this] { ++rankTriggers; };
        RankTask::countInvestPort = [this] { ++investCounts; };
    }
    int rankTriggers = 0;
    int investCounts = 0;

    // An arrival at `port` with the story still recorded.
    void ArriveAt(const std::string& port) {
        // A failed ASSERT here leaves only this helper; the calling test goes on with its next
        // line.
        ASSERT_TRUE(Arrive("Main", port));
        CloseChats();
    }
    // Asks Port() anew on each call, so after ArriveAt it gives the new port's state, and writes
    // through it reach the live object.
    static std::shared_ptr<PortInfo> Here() { return Port()->portInfo; }
    static Rank& Standing() { return User().rank; }
    // The enum's number as text, the form PortConf::nation is given in the country tests.
    static std::string Nation(CountryType c) { return std::to_string(static_cast<int32_t>(c)); }

    static eng::GameObject* Part(const DecendantsBag& bag, const std::string& name) { return UIHelper::Get(bag, name); }
    static std::string TextOf(const DecendantsBag& bag, const std::string& name) {
        eng::GameObject* g = Part(bag, name);
        auto* t = g ? g->GetComponent<eng::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
    // A missing part reads as hidden, so a false result does not show that the part exists.
    static bool Shown(const DecendantsBag& bag, const std::string& name) {
        eng::GameObject* g = Part(bag, name);
        return g && g->activeSelf();
    }
    // Looks at the button's own interactable flag; a missing part or button counts as disabled.
    static bool Enabled(const DecendantsBag& bag, const std::string& name) {
        eng::GameObject* g = Part(bag, name);
        auto* b = g ? g->GetComponent<eng::Button>() : nullptr;
        return b && b->interactable;
    }
    static eng::Color ColorOf(const DecendantsBag& bag, const std::string& name) {
        eng::GameObject* g = Part(bag, name);
        auto* t = g ? g->GetComponent<eng::Text>() : nullptr;
        return t ? t->color : eng::Color{};
    }
    // Some line open or queued contains `text`.
    static bool SaidPart(const std::string& text) {
        for (const auto& l : ChatLines())
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
    // The open box goes first, then the queue behind it, and only then do the two frames run, with
    // nothing left queued and no pause held.
    void CloseChats() {
        if (NpcChatUI::HasInstance() && NpcChatUI::GetInstance()->NpcChat) NpcChatUI::GetInstance()->DestroyNpcChat();
        if (Grid::role) Grid::role->npcChatDataList.clear();
        TimePause::Clear();
        h->Step(2);
    }
    // An empty result means no box is open, so a box without a readable text part gets a marker of
    // its own and cannot pass for a closed one.
    static std::string JudgeText() {
        if (!JudgeUI::HasInstance() || !JudgeUI::GetInstance()->GetJudgeUI()) return "";
        eng::GameObject* t = UIHelper::Get(JudgeUI::GetInstance()->JudgeUIDecendantsBag, "judge_box_text");
        auto* text = t ? t->GetComponent<eng::Text>() : nullptr;
        return text ? text->text() : "<no text part>";
    }
    static std::string Reminder() {
        if (!ReminderUI::HasInstance() || !ReminderUI::GetInstance()->reminderUI) return "";
        eng::GameObject* t = UIHelper::Get(ReminderUI::GetInstance()->ReminderUIDecendantsBag, "reminder_box_text");
        auto* text = t ? t->GetComponent<eng::Text>() : nullptr;
        return text ? text->text() : "<no text part>";
    }
};
