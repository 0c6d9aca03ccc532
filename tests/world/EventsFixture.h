#pragma once
// World-event tests: the calendar fixture's headless game with the sample's dated events back in
// place and no stand-in in front of the event popups.
#include <memory>
#include <string>

#include "explore/SailEventUI.h"
#include "shell/ui/UIManager.h"
#include "tests/world/EconomyFixture.h"
#include "world/EventUtil.h"
#include "world/events/BattleEvent.h"

class EventsTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        RealEvents();
    }
    // After a boot: the tables' own dates, and the real sea-event popup.
    static void RealEvents() {
        EventUtil::Forget();
        SailEventUI::start = nullptr;
    }

    // A war of the sample's first row that broke out on `date`.
    static std::shared_ptr<BattleEvent> War(const std::string& date) {
        auto war = std::make_shared<BattleEvent>("battleevent_1");
        war->triggerTime = date;
        return war;
    }
    // Presses the shared event panel's button; false when it is not open.
    bool PressEventPanel() {
        eng::GameObject* panel = UIManager::GetSpecifiedUI("FloatEvent");
        if (!panel) return false;
        h->Tap("UI/FloatEvent(Clone)/frame/button_3");
        h->Step(2);
        return true;
    }
};
