#pragma once
// The ship interior with a second ship on view that holds every room kind, and helpers to read
// the room panels, the strip, the crew list and the card.
#include <memory>
#include <string>

#include "data/fleet/Sailor.h"
#include "engine/ui/Graphic.h"
#include "fleet/ShowSailorUI.h"
#include "fleet/crew/RoleInfoUI.h"
#include "fleet/rooms/LvUpUI.h"
#include "fleet/rooms/RoomPanels.h"
#include "shell/dialogs/ReminderUI.h"
#include "tests/fleet/ShipBodyFixture.h"

class RoomsTest : public ShipBodyTest {
protected:
    void SetUp() override {
        ShipBodyTest::SetUp();
        AddShips({"2130"});
        ASSERT_TRUE(Enter());
        M().GetShipByIndex(1);
        ASSERT_EQ(M().ship->shipConf.id, "2130");
    }
    static Ship& S() { return *M().ship; }
    // The nth room of a kind on the ship on view.
    template <class Kind> static std::shared_ptr<Kind> RoomOf(RoomTypeId kind, int nth = 0) {
        // The count drops on a match alone, since && stops early: with nth = 1 the first match
        // lowers it to 0 and the second is returned.
        for (const auto& r : S().rooms)
            if (r->roomTypeId == kind && nth-- == 0) return std::dynamic_pointer_cast<Kind>(r);
        return nullptr;
    }
    static SailorPtr Hire(const std::string& id) {
        User().AddSailor(id);
        return User().sailorBag.back();
    }
    static eng::GameObject* Part(const DecendantsBag& bag, const std::string& part) { return UIHelper::Get(bag, part); }
    static std::string Text(const DecendantsBag& bag, const std::string& part) {
        eng::GameObject* g = Part(bag, part);
        auto* t = g ? g->GetComponent<eng::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
    static bool Shown(const DecendantsBag& bag, const std::string& part) {
        eng::GameObject* g = Part(bag, part);
        return g && g->activeSelf();
    }
    static eng::Color ColorOf(const DecendantsBag& bag, const std::string& part) {
        eng::GameObject* g = Part(bag, part);
        auto* t = g ? g->GetComponent<eng::Text>() : nullptr;
        return t ? t->color : eng::Color{};
    }
    static const DecendantsBag& Strip() { return LvUpUI::GetInstance()->LvUpUIDecendantsBag; }
    // Empty means no box is open, which tests read as "not refused".
    static std::string Reminder() {
        if (!ReminderUI::HasInstance() || !ReminderUI::GetInstance()->reminderUI) return "";
        return Text(ReminderUI::GetInstance()->ReminderUIDecendantsBag, "reminder_box_text");
    }
    static void DropReminder() {
        if (ReminderUI::HasInstance() && ReminderUI::GetInstance()->reminderUI)
            UIManager::PopSpecifiedUI(ReminderUI::GetInstance()->reminderUI.get());
    }
};
