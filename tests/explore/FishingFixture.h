#pragma once
// A new game on the sample world with the fishing panel opened over it (no sea scene, so the days
// end when the test says so), and helpers to cast, end days and read the panel.
#include <string>
#include <vector>

#include "data/TimePause.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "explore/fishing/FishingManager.h"
#include "explore/fishing/FishingUI.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/chat/NpcChatUI.h"
#include "shell/ui/UIManager.h"
#include "shell/util/MathUtil.h"
#include "tests/explore/SeaFixture.h"

class FishingTest : public SeaTest {
protected:
    void SetUp() override {
        SeaTest::SetUp();
        Grid::GameStartInit();
        Team& team = Grid::userData->team;
        team.totalFood = team.getMaxFoodNum(-1);
        team.totalWater = team.getMaxWaterNum(-1);
        TimePause::Clear();
    }
    void TearDown() override {
        FishingUI::DestroyInstance();
        SeaTest::TearDown();
    }
    // Opens the panels as the start-fishing choice does and lets the panel start.
    FishingManager* Open(FishingRank rank = FishingRank::A, std::vector<std::string> fish = {"fish_2", "fish_3"}) {
        FishingUI::GetInstance()->Init(static_cast<int>(rank), fish);
        h->Step(2);
        return FishingUI::GetInstance()->fishingManager.get();
    }
    eng::GameObject* Part(const std::string& name) {
        eng::GameObject* panel = UIManager::GetSpecifiedUI("FishingUI");
        return panel ? panel->FindDeep(name) : nullptr;
    }
    std::string TextOf(const std::string& name) {
        eng::GameObject* g = Part(name);
        auto* t = g ? g->GetComponent<eng::Text>() : nullptr;
        return t ? t->text() : "<missing " + name + ">";
    }
    bool Tap(const std::string& name) {
        eng::GameObject* g = Part(name);
        std::string why;
        bool ok = g && h->Tap(g->path(), &why);
        EXPECT_TRUE(ok) << name << ": " << why;
        h->Step(1);
        return ok;
    }
    // Steps `seconds` of game time.
    void Wait(float seconds) { h->Step(static_cast<int>(seconds / h->options().frameTime) + 2); }
    // The cast, and the frames until its clip has played and the line is in the water.
    void Cast(FishingManager* m) {
        ASSERT_TRUE(Tap("Btn1_2"));
        ASSERT_EQ(m->fishingState, FishingState::fallingnet);
        ASSERT_TRUE(h->StepUntil([m] { return m->fishingState == FishingState::wait; }, 600));
    }
    // Days end as the sea scene reports them, one a frame.
    void EndDays(FishingManager* m, int n) {
        for (int i = 0; i < n; ++i) {
            m->UpdateFrameCounter(true);
            h->Step(1);
        }
    }
    // The open NPC chat shows `textId`'s text once typed.
    bool ChatSays(const std::string& textId) {
        h->StepUntil([&] { return h->HasVisibleText(LanguageUtil::get(textId)); }, 400);
        return UIManager::GetSpecifiedUI("NpcChat") && h->HasVisibleText(LanguageUtil::get(textId));
    }
    void TapThroughChat(int taps = 12) {
        for (int i = 0; i < taps && UIManager::GetSpecifiedUI("NpcChat"); ++i) {
            h->Tap("UI/NpcChat(Clone)/background_btn");
            h->Step(2);
        }
    }
};
