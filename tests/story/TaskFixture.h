#pragma once
// The story fixture with the chat box read line by line: the lines of the box on top, its yes/no
// row, and the tasks' money and contribution.
#include <string>
#include <vector>

#include "tests/story/StoryFixture.h"

class TaskTest : public StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        User().rank.countryType = CountryType::Country_PengLai;
        User().rank.InitContribution();
        User().rank.nobility = NobilityRank::Baron;  // the sample offers want a baron
    }
    // The open box's lines, or none.
    std::vector<std::string> Lines() const {
        auto ui = NpcChatUI::GetInstance();
        return BoxOpen() && ui->npcChatData ? ui->npcChatData->messageList : std::vector<std::string>{};
    }
    // Reads the lines of the box on top only; true when its yes/no row is up afterwards.
    bool ReadBox() {
        auto ui = NpcChatUI::GetInstance();
        if (!BoxOpen() || !ui->npcChatData) return false;
        if (NpcChatControl* c = ui->npcChatControl.get()) c->CancelInvokeRepeating();
        const size_t lines = ui->npcChatData->messageList.size();
        for (size_t k = 0; k < 2 * lines && ui->npcChatData; ++k) ui->Next();
        h->Step(1);
        eng::GameObject* row = h->Find("UI/NpcChat(Clone)/yesornotalk");
        return row && row->activeInHierarchy();
    }
    void Answer(bool yes) {
        std::string why;
        ASSERT_TRUE(h->Tap(std::string("UI/NpcChat(Clone)/yesornotalk/") + (yes ? "YesBtn" : "NoBtn"), &why)) << why;
        h->Step(1);
    }
    int32_t Contribution() const { return User().rank.GetContribution(CountryType::Country_PengLai); }
    static std::vector<std::string> Ids(const std::vector<SideStory>& list) {
        std::vector<std::string> ids;
        for (const SideStory& s : list) ids.push_back(s.id);
        return ids;
    }
    static bool Has(const std::vector<SideStory>& list, const std::string& id) {
        for (const SideStory& s : list)
            if (s.id == id) return true;
        return false;
    }
};
