#include "cards/CardEventChatUI.h"

#include "engine/core/Utf8.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "shell/audio/AudioUtil.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/cache/SpritesDataManager.h"
#include "shell/chat/CardEventChatControl.h"
#include "shell/chat/ChatLines.h"
#include "shell/dialogue/Role.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"

namespace {
const bool kOpener = [] {
    Role::cardOpener = [](CardNpcChatData d) { return CardEventChatUI::GetInstance()->InitNpcChat(std::move(d)); };
    return true;
}();
}  // namespace

bool CardEventChatUI::InitNpcChat(CardNpcChatData data) {
    if (!OpenBox(std::move(data), true)) return false;
    SetPartText("title", LanguageUtil::get(npcChatData->title));
    Refresh();
    return true;
}

void CardEventChatUI::InitUI(const std::string& message) {
    if (!npcChatData || currentIndex >= static_cast<int>(npcChatData->messageList.size())) return;
    const CardNpcChatData& d = *npcChatData;
    const std::string p = std::to_string(d.partList[currentIndex]);
    Show(Part("arrow_1"), false);
    Show(Part("arrow_2"), false);
    Show(Part("t_" + p), true);
    SetPartText("name_" + p, d.nameList[currentIndex]);
    if (auto sprite = SpritesDataManager::getSprite("icon/roleIcon/" + d.iconList[currentIndex]))
        if (eng::GameObject* portrait = Part("npc_" + p)) {
            if (auto* img = portrait->GetComponent<eng::Image>()) img->SetSprite(sprite);
            portrait->SetActive(true);
        }
    DrawLineText(p, message);
}

void CardEventChatUI::DestroyNpcChat() {
    if (eng::GameObject* box = NpcChat.get()) UIManager::PopSpecifiedUI(box);
}

// No gift: the card run's event panels hand out their own rewards.
void CardEventChatUI::Destroy() { ResetBox(); }
