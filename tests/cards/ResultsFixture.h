#pragma once
// The card run's result panels and its chat on the shipped panels and tables, booted into a test
// scene under the name the panels decide by ("Port", "TryTrainScene" or the battle's
// "RogueLikeCard"), with a bare battle manager when a test needs the battle's timed calls.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "cards/RogueLikeCardBag.h"
#include "cards/RogueLikeCardSceneManager.h"
#include "cards/TryTrainbag.h"
#include "cards/chat/CardEventChatUI.h"
#include "cards/results/CardLoseUI.h"
#include "cards/results/CardWindowsUI.h"
#include "cards/results/GamePassUI.h"
#include "cards/results/LockUI.h"
#include "cards/results/NewCardGamewinUI.h"
#include "cardrun/MysticalPersonUI.h"
#include "cardrun/SeaCardMysticalPersonUI.h"
#include "cards/TrialHooks.h"
#include "data/player/UserData.h"
#include "data/rows/cards/Roguelikecardbattleconf.h"
#include "engine/core/Log.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/ReminderUI.h"
#include "shell/dialogue/Role.h"
#include "shell/scene/PortSceneInitData.h"
#include "shell/scene/RogueLikeCardSceneInitData.h"
#include "shell/ui/UIManager.h"
#include "tests/engine/TestAssets.h"
#include "world/Map.h"
#include "tests/shell/ShellFixture.h"
#include "tests/shell/UseAssets.h"

class ResultsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        assets_ = std::make_unique<TestAssets>("tidemark-results-");
        assets_->LinkGame({"Prefabs", "Anim", "Sprites", "sound", "Settings"}).LinkFiles("assets/JsonData", "JsonData");
        Reset();
    }
    void TearDown() override {
        h.reset();
        eng::testing::Harness::SetGame(nullptr, "");
        Reset();
        assets_.reset();
        ForgetReadAssets();
        EngineTest::TearDown();
    }
    static void Reset() {
        ForgetReadAssets();
        Grid::role = std::make_shared<Role>();
        Grid::userData.reset();
        Grid::tryTrainbag.reset();
        Grid::map.reset();
        Grid::rogueLikeCardSceneManager = nullptr;
        Grid::lastRoguelikecardbattleconf.reset();
        Global::PortBuildPeople = {"", ""};
        RogueLikeCardSceneInitData::enemyId.reset();
        RogueLikeCardSceneInitData::cardBattleType = RogueLikeCardBattleType::None;
        RogueLikeCardSceneInitData::addHp = false;
        RogueLikeCardSceneInitData::recoveryHp = false;
        PortSceneInitData::NewCardEnd = false;
        PortSceneInitData::NewCardWin = false;
        PortSceneInitData::portLocationType = PortBuildId::main;
        PortSceneInitData::portTypeId.reset();
        TrialHooks::uploadTrial = nullptr;
        for (auto drop : {&CardEventChatUI::DestroyInstance, &CardLoseUI::DestroyInstance, &GamePassUI::DestroyInstance,
                          &LockUI::DestroyInstance, &NewCardGamewinUI::DestroyInstance, &CardWindowsUI::DestroyInstance,
                          &MysticalPersonUI::DestroyInstance, &SeaCardMysticalPersonUI::DestroyInstance,
                          &ReminderUI::DestroyInstance})
            drop();
    }

    // A table of this test's copy, changed by `change` (the link replaced by a file of its own).
    template <class F> void Edit(const std::string& table, F change) {
        const std::filesystem::path p = std::filesystem::path(assets_->path()) / "JsonData" / (table + ".json");
        nlohmann::ordered_json j;
        {
            std::ifstream in(p);
            in >> j;
        }
        change(j);
        std::filesystem::remove(p);
        std::ofstream(p) << j.dump(1);
        ForgetReadAssets();
    }

    // The game booted straight into a test scene of that name, with a player state and a street
    // run (and a trial state with its run when `trialToo`).
    void Boot(const std::string& scene) {
        eng::testing::Harness::SetGame(
            [](const eng::testing::BootOptions&) {
                LoadingSceneManager::Register();
                for (const char* n : {"Login", "Port", "TryTrainScene", "RogueLikeCard"}) {
                    std::string name = n;
                    eng::SceneManager::RegisterScene(name, [name](eng::Scene&) {
                        eng::GameObject::Create(name + "Manager")->AddComponent<TestSceneManager>()->scene = name;
                    });
                }
            },
            scene);
        eng::testing::BootOptions o;
        o.assetsDir = assets_->path();
        o.startScene = scene;
        h = std::make_unique<eng::testing::Harness>(o);
        h->Step(2);
        Grid::role = std::make_shared<Role>();
        Grid::userData = std::make_shared<UserData>();
        Grid::userData->money = 1000;
        run = NewRun(false);
        Grid::userData->rogueLikeCardBag = run;
        Grid::tryTrainbag = std::make_shared<TryTrainbag>();
    }
    static std::shared_ptr<RogueLikeCardBag> NewRun(bool trial) {
        auto bag = std::make_shared<RogueLikeCardBag>();
        EXPECT_TRUE(bag->Init(trial));
        return bag;
    }
    std::shared_ptr<RogueLikeCardBag> TrialRun() {
        trial = NewRun(true);
        Grid::tryTrainbag->rogueLikeCardBag = trial;
        return trial;
    }

    // The battle just won or lost against `enemy` in that mode: its row kept as the battle keeps
    // it, and a bare battle manager that runs the timed calls.
    void Fought(const std::string& enemy, RogueLikeCardBattleType type) {
        RogueLikeCardSceneInitData::enemyId = enemy;
        RogueLikeCardSceneInitData::cardBattleType = type;
        // The reward is drawn with the seed of the port the battle was entered from, in its area.
        PortSceneInitData::portTypeId = RogueLikeCardBag::kFirstPort;
        Grid::map = std::make_shared<Map>();
        Grid::map->mapConf.area = RogueLikeCardBag::AreaOfPort(RogueLikeCardBag::kFirstPort);
        auto row = Roguelikecardbattleconf::ById(enemy, type == RogueLikeCardBattleType::RoadTrial);
        ASSERT_TRUE(row) << enemy;
        Grid::lastRoguelikecardbattleconf = std::make_shared<Roguelikecardbattleconf>(*row);
        auto* m = eng::GameObject::Create("RogueLikeCardSceneManager")->AddComponent<RogueLikeCardSceneManager>();
        m->SkipEntry();
        m->roguelikecardbattleconf = *row;
        Grid::rogueLikeCardSceneManager = m;
        // Its start clears the panel stack, as a scene entry does: before the test opens any.
        h->Step(1);
    }

    // The full path of part `part` of the open panel `panel` ("CardEvent", "gameover", ...).
    std::string P(const std::string& panel, const std::string& part) const {
        eng::GameObject* root = h->Find("UI/" + panel + "(Clone)");
        eng::GameObject* g = root ? (part.empty() ? root : root->FindDeep(part)) : nullptr;
        if (!g) return "UI/" + panel + "(Clone)/<no " + part + ">";
        std::string path;
        for (eng::Transform* t = g->transform(); t; t = t->parent()) path = t->gameObject()->name + (path.empty() ? "" : "/") + path;
        return path;
    }
    eng::GameObject* Find(const std::string& path) const { return h->Find(path); }
    std::string TextAt(const std::string& path) const {
        eng::GameObject* g = h->Find(path);
        auto* t = g ? g->GetComponent<eng::Text>() : nullptr;
        return t ? t->text() : std::string("<no text at " + path + ">");
    }
    float SliderAt(const std::string& path) const {
        eng::GameObject* g = h->Find(path);
        auto* s = g ? g->GetComponent<eng::Slider>() : nullptr;
        return s ? s->value() : -1.0f;
    }
    bool Usable(const std::string& path) const {
        eng::GameObject* g = h->Find(path);
        auto* b = g ? g->GetComponent<eng::Button>() : nullptr;
        return b && b->interactable;
    }
    bool Shown(const std::string& path) const {
        eng::GameObject* g = h->Find(path);
        return g && g->activeInHierarchy();
    }
    void Tap(const std::string& path) {
        std::string why;
        EXPECT_TRUE(h->Tap(path, &why)) << path << ": " << why;
        h->Step(1);
    }
    // Taps the chat through every line: each tap completes a line, the next moves on.
    void TapThroughChat(int taps = 12) {
        for (int i = 0; i < taps && CardEventChatUI::HasInstance() && CardEventChatUI::GetInstance()->npcChatData &&
                        CardEventChatUI::GetInstance()->npcChatData->callBack;
             ++i)
            Tap(Chat("background_btn"));
    }
    std::string Chat(const std::string& part) const { return P("CardEvent", part); }

    std::unique_ptr<TestAssets> assets_;
    std::unique_ptr<eng::testing::Harness> h;
    std::shared_ptr<RogueLikeCardBag> run;
    std::shared_ptr<RogueLikeCardBag> trial;
};
