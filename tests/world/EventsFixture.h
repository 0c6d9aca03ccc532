#pragma once
// World-event tests: the calendar fixture's headless game with the sample's dated events back in
// place and no stand-in in front of the event popups.
#include <memory>
#include <string>

#include "explore/events/SailEventUI.h"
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
    // Presses the event popup's button through its three steps (the picture, the closing text,
    // the close); false when it is not open.
    bool PressEventPanel() {
        if (!UIManager::GetSpecifiedUI("FloatEvent")) return false;
        for (int press = 0; press < 3 && UIManager::GetSpecifiedUI("FloatEvent"); ++press) {
            h->Tap("UI/FloatEvent(Clone)/frame/button_3");
            h->Step(2);
        }
        return true;
    }
};
