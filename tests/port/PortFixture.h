#pragma once
// The whole game on the shipped assets (the slots fixture: a kept server client and, when a test
// asks, a tidemark-server of its own), a new game in the home port, and helpers to arrive at a
// port as if from a given scene, to read the chat lines queued and to count autosave uploads.
#include <functional>
#include <string>
#include <vector>

#include "data/player/UserData.h"
#include "engine/core/Log.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Slider.h"
#include "port/PortSceneManager.h"
#include "port/PortSenceUI.h"
#include "port/TeamInfoUI.h"
#include "shell/chat/NpcChatUI.h"
#include "shell/core/Global.h"
#include "shell/dialogue/Role.h"
#include "shell/scene/CardSceneInitData.h"
#include "shell/scene/LoadingSceneInitData.h"
#include "shell/scene/PortSceneInitData.h"
#include "story/TaskBag.h"
#include "tests/shell/SlotsFixture.h"

class PortTest : public SlotsTest {
protected:
    void SetUp() override {
        SlotsTest::SetUp();
        Global::InPortCount = 0;
        PortSceneInitData::defeatedPort = false;
        PortSceneInitData::battleEvent = false;
        PortSceneInitData::isTransmit = false;
        PortSceneInitData::noTip = false;
        PortSceneInitData::portLocationType = PortBuildId::main;
        CardSceneInitData::cardBattleType = CardBattleType::NULL_;
    }
    // A new game in port whose story checks are recorded as "event:id:sub" in `stories`, not run.
    void NewGameInPortRecordingStories() {
        NewGameInPort();
        TaskBag::checkStory = [this](const std::string& event, const std::string& id, const std::string& sub,
                                     const std::function<void()>&, CountryType, bool) {
            stories.push_back(event + ":" + id + ":" + sub);
            return false;
        };
    }
    std::vector<std::string> stories;

    void TearDown() override {
        Global::InPortCount = 0;
        PortSceneInitData::battleEvent = false;
        PortSceneInitData::defeatedPort = false;
        SlotsTest::TearDown();
    }

    // An arrival at `port` as if the game came from scene `from` ("Main", "Battle", ...).
    PortSceneManager* Arrive(const std::string& from, const std::string& port = "32221") {
        PortSceneInitData::portTypeId = port;
        Grid::portSceneManager.reset();
        LoadingSceneManager::LoadingScene("Port");
        LoadingSceneInitData::preSceneName = from;
        if (!h->StepUntil([] { return static_cast<bool>(Grid::portSceneManager); }, 1200)) return nullptr;
        h->Step(2);
        return Grid::portSceneManager.get();
    }
    static PortSceneManager* Port() { return Grid::portSceneManager.get(); }
    static std::string Tx(const std::string& id) { return LanguageUtil::get(id); }
    int Run(const std::string& script) {
        eng::testing::ScriptRunner runner(*h);
        return runner.RunText(script, "port");
    }
    static UserData& User() { return *Grid::userData; }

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
    static bool Said(const std::string& textId) {
        const std::string shown = LanguageUtil::get(textId);
        for (const auto& l : ChatLines())
            if (l == shown) return true;
        return false;
    }
    static size_t Uploads(const eng::LogCapture& log) {
        size_t n = 0;
        for (size_t at = log.text().find("Update Player Save"); at != std::string::npos;
             at = log.text().find("Update Player Save", at + 1))
            ++n;
        return n;
    }

    // A part of the open main screen, the fleet bar or the head bar.
    static eng::GameObject* MainPart(const std::string& name) {
        return UIHelper::Get(PortSenceUI::GetInstance()->PortMainBag, name);
    }
    static eng::GameObject* BarPart(const std::string& name) {
        return UIHelper::Get(TeamInfoUI::GetInstance()->TeamInfoUIDecendantsBag, name);
    }
    static std::string BarText(const std::string& name) {
        eng::GameObject* g = BarPart(name);
        auto* t = g ? g->GetComponent<eng::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
    static float Slider(const std::string& name) {
        eng::GameObject* g = BarPart(name);
        auto* s = g ? g->GetComponent<eng::Slider>() : nullptr;
        return s ? s->value() : -1;
    }
};
