#pragma once
// A new game in the home port with a fleet put in a known state: every ship crewed and whole,
// every key room manned, 100 storage at a half share, 25 crew eating one unit of each a day.
#include <filesystem>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "data/fleet/Team.h"
#include "port/wharf/PortwharfUI.h"
#include "shell/dialogs/JudgeUI.h"
#include "shell/dialogs/ReminderUI.h"
#include "shell/ui/UIManager.h"
#include "engine/core/Files.h"
#include "tests/engine/TestAssets.h"
#include "tests/port/PortFixture.h"
#include "tests/shell/UseAssets.h"

class WharfTest : public PortTest {
protected:
    void SetUp() override {
        PortTest::SetUp();
        NewGameInPort();
        ReadyFleet();
    }
    static Team& T() { return User().team; }
    void ReadyFleet() {
        for (const ShipPtr& s : T().ships) {
            s->sailorNum = s->sailorNeed;
            s->hp = s->maxHP;
            for (const RoomPtr& r : s->rooms)
                if (r->sailorId.empty()) r->sailorId = "crew";
        }
        T().totalSailorNum = 25;
        T().totalMaxSailorNum = 30;
        T().totalHP = T().totalMaxHP = 500;
        T().totalStorageNum = 100;
        T().maxSupplyPercent = 0.5f;
        T().lossPer = 0;
        T().totalFood = T().totalWater = 25;
        T().remainStorageNum.clear();
    }
    // Opens the wharf as the main screen's button does.
    void OpenWharf() {
        UIManager::Clear();
        PortSenceUI::GetInstance()->InitPortwharf();
        h->Step(1);
    }
    eng::GameObject* WharfPart(const std::string& name) const {
        return UIHelper::Get(PortwharfUI::GetInstance()->PortwharfUIDecendantsBag, name);
    }
    // The open reminder's text, or "" when none is open.
    static std::string Reminder() {
        if (!ReminderUI::HasInstance() || !ReminderUI::GetInstance()->reminderUI) return "";
        eng::GameObject* t = UIHelper::Get(ReminderUI::GetInstance()->ReminderUIDecendantsBag, "reminder_box_text");
        auto* text = t ? t->GetComponent<eng::Text>() : nullptr;
        return text ? text->text() : "<no text part>";
    }
    static void CloseReminder() {
        if (ReminderUI::HasInstance() && ReminderUI::GetInstance()->reminderUI)
            UIManager::PopSpecifiedUI(ReminderUI::GetInstance()->reminderUI.get());
    }
    static std::string JudgeText() {
        if (!JudgeUI::HasInstance() || !JudgeUI::GetInstance()->GetJudgeUI()) return "";
        eng::GameObject* t = UIHelper::Get(JudgeUI::GetInstance()->JudgeUIDecendantsBag, "judge_box_text");
        auto* text = t ? t->GetComponent<eng::Text>() : nullptr;
        return text ? text->text() : "<no text part>";
    }
    bool JudgeYes() { return h->Tap(JudgeUI::GetInstance()->GetJudgeUI()->FindDeep("judge_button_yes")->path()); }
};

// The shipped assets with their tables and dock pieces copied, so a test can break a few rows or
// take a piece away; the game reads them from there until the next test points it back.
class BrokenAssets {
public:
    using OJson = nlohmann::ordered_json;
    BrokenAssets() {
        assets_.LinkGame({"Anim", "MapData", "Settings", "Sprites", "sound"}).CopyFiles("assets/JsonData", "JsonData");
        assets_.LinkFiles("assets/Prefabs", "Prefabs");
        std::filesystem::remove(std::filesystem::path(assets_.path()) / "Prefabs/dock");
        assets_.LinkFiles("assets/Prefabs/dock", "Prefabs/dock");
    }
    // Table `table` changed by `change`; the game reads the copy from now on.
    void Edit(const std::string& table, const std::function<void(OJson&)>& change) {
        const std::string path = assets_.path() + "/JsonData/" + table + ".json";
        std::string text;
        ASSERT_TRUE(eng::Files::ReadFile(path, text)) << path;
        OJson j = OJson::parse(text);
        change(j);
        ASSERT_TRUE(eng::Files::WriteFileAtomic(path, j.dump(1))) << path;
        UseAssetsAt(assets_.path());
    }
    // The prefab below Prefabs/ (such as "dock/2107") gone; the game reads the copy from now on.
    void Remove(const std::string& prefab) {
        ASSERT_TRUE(std::filesystem::remove(std::filesystem::path(assets_.path()) / ("Prefabs/" + prefab + ".json")))
            << prefab;
        UseAssetsAt(assets_.path());
    }

private:
    TestAssets assets_{"tidemark-wharf-"};
};
