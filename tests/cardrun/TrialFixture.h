#pragma once
// The card trial booted in its own scene on the shipped assets, with a run whose area, entries,
// done and shown ports a test lays out, and a scripted stand-in of the server for slot "6".
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cardrun/CardMainInterfaceUI.h"
#include "cardrun/CardMapUI.h"
#include "cardrun/RoadTrialInitData.h"
#include "cards/TryTrainbag.h"
#include "data/save/SaveText.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Selectable.h"
#include "shell/dialogs/JudgeUI.h"
#include "tests/shell/SlotsFixture.h"

class TrialTest : public SlotsTest {
protected:
    using L = std::vector<std::string>;

    void SetUp() override {
        SlotsTest::SetUp();
        SLGameManager::miniSaveData6.reset();
        RoadTrialInitData::RoadTrialId = RoadTrialId::main;
    }
    void TearDown() override {
        SLGameManager::miniSaveData6.reset();
        SlotsTest::TearDown();
    }

    // The trial's scene on its main menu.
    void Hub() {
        RoadTrialInitData::RoadTrialId = RoadTrialId::main;
        Go("TryTrainScene");
    }

    // A run in `area` holding exactly `entries` on the area's ports (40101… for "16", 32229 and
    // 40001… for "15"), the first `done` of them done, `shown` of the rest shown, every port on a cell.
    TryTrainbag& Run(const std::string& area, const L& entries, size_t done = 0, L shown = {}) {
        auto trial = std::make_shared<TryTrainbag>();
        auto bag = std::make_shared<RogueLikeCardBag>();
        EXPECT_TRUE(bag->Init(true));
        bag->eventDic.clear();
        ports_.clear();
        for (size_t i = 0; i < entries.size(); ++i) {
            const std::string port = Port(area, i);
            ports_.push_back(port);
            bag->eventDic[port] = entries[i];
        }
        trial->rogueLikeCardBag = bag;
        trial->curAreaId = area;
        trial->SetEventPos();
        for (size_t i = 0; i < done; ++i) bag->RemoveEventPortList.push_back(ports_[i]);
        trial->curExecuteEvent = std::move(shown);
        Grid::tryTrainbag = trial;
        return *trial;
    }
    static std::string Port(const std::string& area, size_t i) {
        if (area == "15") return i == 0 ? "32229" : "400" + std::string(i < 10 ? "0" : "") + std::to_string(i);
        return "401" + std::string(i + 1 < 10 ? "0" : "") + std::to_string(i + 1);
    }
    const std::string& P(size_t i) const { return ports_.at(i); }
    static void Shown(L ports) { Grid::tryTrainbag->curExecuteEvent = std::move(ports); }

    static CardMapUI& Map() { return *CardMapUI::GetInstance(); }
    // The ports with a point on the map, in creation order.
    static L Points() { return Map().PointPorts(); }
    static std::string StateOf(const std::string& port) {
        eng::GameObject* p = Map().PointOf(port);
        eng::GameObject* b = p ? p->FindDeep("MonsterPoint0") : nullptr;
        auto* a = b ? b->GetComponent<eng::Animator>() : nullptr;
        if (!a) return "";
        for (const char* s : {"MonsterPoint0", "MonsterPoint1", "MonsterPoint3", "MonsterPoint4"})
            if (a->GetCurrentAnimatorStateInfo().IsName(s)) return s;
        return "?";
    }
    static eng::Selectable* ButtonOf(const std::string& port) {
        eng::GameObject* p = Map().PointOf(port);
        eng::GameObject* b = p ? p->FindDeep("MonsterPoint0") : nullptr;
        return b ? b->GetComponent<eng::Selectable>() : nullptr;
    }
    static bool MaskUp() { return Map().mask.get() != nullptr; }
    static bool Interactable(const std::string& panel, const std::string& child) {
        eng::GameObject* p = UIManager::GetSpecifiedUI(panel);
        eng::GameObject* c = p ? p->FindDeep(child) : nullptr;
        auto* s = c ? c->GetComponent<eng::Selectable>() : nullptr;
        return s && s->interactable;
    }
    bool NextShown() const {
        eng::GameObject* n = Map().nextBtn.get();
        eng::GameObject* b = n ? n->FindDeep("Button_5") : nullptr;
        return b && b->activeSelf();
    }
    // Opens the map and lets its placing finish.
    void OpenMap(bool animated) {
        Map().InitCardMapUI(animated);
        h->Wait(4);
    }

    // ---- slot "6" on the stand-in ----
    static std::string StateText(const TryTrainbag& t) {
        std::string error;
        return *SaveText::WriteTryTrainbag(t, error);
    }
    static std::string MiniText(bool inherit, const char* area) {
        CardMiniSave m;
        m.inherit = inherit;
        if (area) m.area = area;
        std::string error;
        return *SaveText::WriteRecord(m, error);
    }
    // The stand-in answers downloads with `saveText`/`miniText` and uploads with 100.
    void Stand(std::string saveText, std::string miniText) {
        FakeServer();
        fake->SetScript([this, saveText, miniText](const FakeGameServer::Request& r) {
            if (r.message == "DownloadSaves")
                return FakeGameServer::Answer{200, fake->Reply(100, {{"saveStr", saveText}, {"miniStr", miniText}, {"slot", "6"}})};
            return FakeGameServer::Answer{200, fake->Reply(100)};
        });
    }
    int Count(const std::string& message) {
        int n = 0;
        if (fake)
            for (const auto& r : fake->requests()) n += r.message == message;
        return n;
    }

    std::vector<std::string> ports_;
};
