#pragma once
// The real sea map entered on the sample world, with the sea HUD on it, and helpers to read the
// HUD's parts and to tap through chat boxes.
#include <string>

#include "data/TimePause.h"
#include "engine/ui/Graphic.h"
#include "explore/DetailUI.h"
#include "explore/ExploreSceneManager.h"
#include "shell/chat/NpcChatUI.h"
#include "shell/scene/LoadingSceneManager.h"
#include "shell/ui/UIManager.h"
#include "story/TaskBag.h"
#include "tests/explore/SeaFixture.h"

class HudTest : public SeaTest {
protected:
    void SetUp() override {
        SeaTest::SetUp();
        Grid::GameStartInit();
    }
    ExploreSceneManager* Enter() {
        Grid::exploreSceneManager.reset();
        LoadingSceneManager::LoadingScene("Main");
        if (!h->StepUntil([] { return static_cast<bool>(Grid::exploreSceneManager) && DetailUI::Open(); }, 400))
            return nullptr;
        return Grid::exploreSceneManager.get();
    }
    // A part of an open panel by name; null when the panel or the part is missing.
    static eng::GameObject* PartOf(const std::string& panel, const std::string& part) {
        eng::GameObject* p = UIManager::GetSpecifiedUI(panel);
        return p ? p->FindDeep(part) : nullptr;
    }
    static std::string TextOf(const std::string& panel, const std::string& part) {
        eng::GameObject* g = PartOf(panel, part);
        auto* t = g ? g->GetComponent<eng::Text>() : nullptr;
        return t ? t->text() : "<missing " + panel + "/" + part + ">";
    }
    static bool Shown(const std::string& panel, const std::string& part) {
        eng::GameObject* g = PartOf(panel, part);
        return g && g->activeInHierarchy();
    }
    // Taps the open NPC chat box until it has closed (or `taps` run out).
    void TapThroughChat(int taps = 12) {
        for (int i = 0; i < taps && UIManager::GetSpecifiedUI("NpcChat"); ++i) {
            h->Tap("UI/NpcChat(Clone)/background_btn");
            h->Step(2);
        }
    }
    bool TapPart(const std::string& panel, const std::string& part) {
        eng::GameObject* g = PartOf(panel, part);
        if (!g) return false;
        bool ok = h->Tap(g->path());
        h->Step(1);
        return ok;
    }
};
