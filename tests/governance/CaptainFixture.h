#pragma once
// A new game on the sample world with the HUD built, in port or at sea, and helpers to open the
// captain's window through its button and to read and tap the parts of its panels.
#include <string>
#include <vector>

#include "data/TimePause.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Toggle.h"
#include "governance/HeadUI.h"
#include "governance/captain/LeadInformationWindowUI.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/chat/NpcChatUI.h"
#include "shell/core/Global.h"
#include "shell/dialogue/Role.h"
#include "shell/ui/UIManager.h"
#include "tests/explore/HudFixture.h"

class CaptainTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        TaskBag::checkStory = [this](const std::string& event, const std::string&, const std::string&,
                                     const std::function<void()>&, CountryType, bool) {
            stories.push_back(event);
            return false;
        };
    }
    void TearDown() override {
        TaskBag::checkStory = nullptr;
        HudTest::TearDown();
    }
    std::vector<std::string> stories;

    static UserData& User() { return *Grid::userData; }
    static std::string Tx(const std::string& id) { return LanguageUtil::get(id); }

    void InPort() {
        LoadingSceneManager::LoadingScene("Port");
        ASSERT_TRUE(h->StepUntil([&] { return h->sceneName() == "Port" && HeadUI::HasInstance() && HeadUI::GetInstance()->headUI; }, 1200));
        h->Step(2);
    }
    void AtSea() {
        ASSERT_TRUE(Enter());
        h->Step(2);
    }

    static eng::GameObject* HeadPart(const std::string& part) {
        return HeadUI::HasInstance() ? UIHelper::Get(HeadUI::GetInstance()->HeadUIDecendantsBag, part) : nullptr;
    }
    static eng::Button* Information() {
        eng::GameObject* g = HeadPart("information");
        return g ? g->GetComponent<eng::Button>() : nullptr;
    }
    // A tap on the head bar's captain button, as the player makes it.
    void TapInformation() {
        eng::GameObject* g = HeadPart("information");
        ASSERT_TRUE(g);
        ASSERT_TRUE(h->Tap(g->path()));
        h->Step(1);
    }
    static bool WindowOpen() { return LeadInformationWindowUI::Open() != nullptr; }
    void Back() {
        eng::GameObject* back = UIManager::GetSpecifiedUI("BackBtn");
        ASSERT_TRUE(back);
        ASSERT_TRUE(h->Tap(back->FindDeep("backBtn")->path()));
        h->Step(1);
    }
    void Toggle(const std::string& name) {
        eng::GameObject* w = UIManager::GetSpecifiedUI("LeadInformationWindow");
        ASSERT_TRUE(w);
        ASSERT_TRUE(h->Tap(w->FindDeep(name)->path()));
        h->Step(1);
    }
    // A part of the open panel `panel` (its resource's last name), its text and whether it shows.
    static eng::GameObject* Part(const std::string& panel, const std::string& part) { return PartOf(panel, part); }
    static std::string Text(const std::string& panel, const std::string& part) { return TextOf(panel, part); }
    static eng::Color Colour(const std::string& panel, const std::string& part) {
        eng::GameObject* g = PartOf(panel, part);
        return g ? g->GetComponent<eng::Text>()->color : eng::Color{};
    }
    static bool Clickable(const std::string& panel, const std::string& part) {
        eng::GameObject* g = PartOf(panel, part);
        auto* b = g ? g->GetComponent<eng::Button>() : nullptr;
        return b && b->IsInteractable();
    }
    void Press(const std::string& panel, const std::string& part) {
        ASSERT_TRUE(Shown(panel, part)) << panel << "/" << part;
        ASSERT_TRUE(TapPart(panel, part)) << panel << "/" << part;
    }

    // Every line of the open NPC chat and of those queued behind it, as shown.
    static std::vector<std::string> ChatLines() {
        std::vector<std::string> out;
        if (NpcChatUI::HasInstance() && NpcChatUI::GetInstance()->npcChatData)
            for (const auto& m : NpcChatUI::GetInstance()->npcChatData->messageList) out.push_back(LanguageUtil::get(m));
        if (Grid::role)
            for (const auto& d : Grid::role->npcChatDataList)
                for (const auto& m : d.messageList) out.push_back(LanguageUtil::get(m));
        return out;
    }
    static bool Said(const std::string& line) {
        for (const auto& l : ChatLines())
            if (l == line) return true;
        return false;
    }
};
