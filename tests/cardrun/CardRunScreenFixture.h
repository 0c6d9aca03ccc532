#pragma once
// The street run on the screen: a new game arrived at port "32229" (the run's first port, with the
// NPC), its street open, and helpers to start a run, open an event, read and finish the card chat,
// tap a part of the event's panels and read the panel stack.
#include <memory>
#include <string>
#include <vector>

#include "cardrun/MysticalPersonUI.h"
#include "cards/CardEventChatUI.h"
#include "cards/RogueLikeCardBag.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "shell/ui/UIManager.h"
#include "tests/port/StreetFixture.h"

class CardRunScreenTest : public StreetTest {
protected:
    void SetUp() override {
        StreetTest::SetUp();
        // The arrival's autosave goes to a stand-in server; its busy box and any answer box go.
        FakeServer();
        ASSERT_EQ(Run("goto-port 32229"), 0);
        Settle();
        ASSERT_TRUE(Until([] { return !BusyUp(); }));
        h->Step(2);
        if (ReminderUI::HasInstance() && ReminderUI::GetInstance()->reminderUI) ReminderUI::GetInstance()->DestroyReminderUI();
        h->Step(2);
        Global::PortBuildPeople = {"", ""};
        OpenStreet();
    }
    void TearDown() override {
        Global::isTest = false;
        Global::freeBattle = false;
        Grid::tryTrainbag.reset();
        StreetTest::TearDown();
    }
    std::shared_ptr<RogueLikeCardBag> NewRun() {
        auto bag = std::make_shared<RogueLikeCardBag>();
        EXPECT_TRUE(bag->Init(false));
        User().rogueLikeCardBag = bag;
        return bag;
    }
    static MysticalPersonUI& Frame() { return *MysticalPersonUI::GetInstance(); }
    static RogueLikeCardBag& Bag() { return *User().rogueLikeCardBag; }
    static bool Done() { return Bag().IsDone("32229"); }

    // The card chat open now: its title and lines, "" and none without one.
    static std::string CardTitle() {
        auto box = CardEventChatUI::HasInstance() ? CardEventChatUI::GetInstance() : nullptr;
        return box && box->npcChatData ? box->npcChatData->title : "";
    }
    static std::vector<std::string> CardLines() {
        std::vector<std::string> out;
        auto box = CardEventChatUI::HasInstance() ? CardEventChatUI::GetInstance() : nullptr;
        if (box && box->npcChatData)
            for (const auto& m : box->npcChatData->messageList) out.push_back(LanguageUtil::get(m));
        return out;
    }
    // Taps the street chat past its last line.
    void ReadStreetChat() {
        h->Step(2);
        auto box = StreetNpcChatUI::GetInstance();
        for (int i = 0; i < 30 && box->npcChatData && box->npcChatData->callBack; ++i) box->Next();
        h->Step(2);
    }
    // Taps the card chat past its last line.
    void FinishCardChat() {
        h->Step(2);
        auto box = CardEventChatUI::GetInstance();
        for (int i = 0; i < 30 && box->npcChatData && box->npcChatData->callBack; ++i) box->Next();
        h->Step(2);
    }
    void CloseCardChat() {
        if (Grid::role) Grid::role->cardNpcChatList.clear();
        if (CardEventChatUI::HasInstance()) CardEventChatUI::GetInstance()->DestroyNpcChat();
        h->Step(2);
    }
    // Taps the card chat's button whose label reads `label`'s text.
    bool TapChatButton(const std::string& label) {
        auto box = CardEventChatUI::GetInstance();
        for (const char* b : {"Button_1", "Button_2", "Button_3"}) {
            eng::GameObject* g = UIHelper::Get(box->NpcChatDecendantsBag, b);
            if (!g || !g->activeInHierarchy()) continue;
            eng::GameObject* t = UIHelper::Get(box->NpcChatDecendantsBag, std::string(b) + "_Text");
            if (TextOf(t) == LanguageUtil::get(label)) {
                bool ok = h->Tap(g->path());
                h->Step(2);
                return ok;
            }
        }
        return false;
    }
    // A part of the event row pushed last, or of another bag.
    static eng::GameObject* RowPart(const std::string& name) { return UIHelper::Get(Frame().buttonbag, name); }
    bool TapObject(eng::GameObject* g) {
        if (!g) return false;
        bool ok = h->Tap(g->path());
        h->Step(2);
        return ok;
    }
    bool TapRow(const std::string& name) { return TapObject(RowPart(name)); }
    static std::vector<std::string> Stack() { return UIManager::StackNames(); }
    static bool OnStack(const std::string& name) {
        for (const auto& n : Stack())
            if (n == name) return true;
        return false;
    }
    // Game seconds go by.
    void Seconds(float s) {
        h->Wait(s);
        h->Step(1);
    }
};
