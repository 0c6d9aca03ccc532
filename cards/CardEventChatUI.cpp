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
void SetShown(eng::GameObject* g, bool on) {
    if (g) g->SetActive(on);
}
eng::Text* TextOf(eng::GameObject* g) { return g ? g->GetComponent<eng::Text>() : nullptr; }

const bool kOpener = [] {
    Role::cardOpener = [](CardNpcChatData d) { return CardEventChatUI::GetInstance()->InitNpcChat(std::move(d)); };
    return true;
}();
}  // namespace

eng::GameObject* CardEventChatUI::Part(const std::string& name) const {
    eng::GameObject* g = UIHelper::Get(NpcChatDecendantsBag, name);
    if (!g) tLog::LogError("UI resource " + PanelPath + " has no part \"" + name + "\"", "");
    return g;
}

const std::string& CardEventChatUI::Line() const { return npcChatData->messageList[currentIndex]; }

int CardEventChatUI::LineLength() const { return static_cast<int>(eng::Utf8::Count(Line())); }

bool CardEventChatUI::InitNpcChat(CardNpcChatData data) {
    eng::GameObject* box = UIManager::PushUI(PanelPath, [] {
        if (CardEventChatUI::HasInstance()) CardEventChatUI::GetInstance()->Destroy();
    });
    if (!box) {
        tLog::LogError("UI resource " + PanelPath + " is missing; the chat is dropped", "");
        return false;
    }
    ++opened_;
    NpcChat = box;
    NpcChatDecendantsBag = UIHelper::BuildDecendantsBag(box, nullptr, false);
    npcChatData = std::move(data);
    currentIndex = 0;
    currentScheduleIndex = 1;
    npcChatControl = box->AddComponent<CardEventChatControl>();
    if (eng::GameObject* b = Part("background_btn"))
        if (auto* button = b->GetComponent<eng::Button>())
            button->onClick.Add([] { CardEventChatUI::GetInstance()->Next(); });
    if (auto* t = TextOf(Part("title"))) t->SetText(LanguageUtil::get(npcChatData->title));
    InitUI("");
    npcChatControl->AddInvokeRepeating();
    return true;
}

void CardEventChatUI::InitUI(const std::string& message) {
    if (!npcChatData) return;
    const CardNpcChatData& d = *npcChatData;
    const std::string p = std::to_string(d.partList[currentIndex]);
    SetShown(Part("arrow_1"), false);
    SetShown(Part("arrow_2"), false);
    SetShown(Part("t_" + p), true);
    if (message == Line()) {
        SetShown(Part("arrow_" + p), true);
        AudioUtil::PlaySound("talk");
    }
    if (auto* t = TextOf(Part("name_" + p))) t->SetText(d.nameList[currentIndex]);
    if (auto sprite = SpritesDataManager::getSprite("icon/roleIcon/" + d.iconList[currentIndex]))
        if (eng::GameObject* portrait = Part("npc_" + p)) {
            if (auto* img = portrait->GetComponent<eng::Image>()) img->SetSprite(sprite);
            portrait->SetActive(true);
        }
    std::string text = ChatText::NewLines(message);
    if (auto* t = TextOf(Part("talk_" + p))) t->SetText(text);
}

void CardEventChatUI::RefreshChat() {
    if (!npcChatData) return;
    if (ChatText::TypeStep(Line(), currentScheduleIndex, [this](const std::string& shown) { InitUI(shown); }))
        if (CardEventChatControl* c = npcChatControl.get()) c->CancelInvokeRepeating();
}

void CardEventChatUI::Next() {
    if (!npcChatData) return;
    auto self = shared_from_this();
    if (currentScheduleIndex < LineLength()) {
        currentScheduleIndex = LineLength();
        InitUI(Line());
        if (CardEventChatControl* c = npcChatControl.get()) c->CancelInvokeRepeating();
        return;
    }
    if (currentIndex + 1 < static_cast<int>(npcChatData->messageList.size())) {
        InitUI(Line());
        currentScheduleIndex = 1;
        ++currentIndex;
        InitUI("");
        if (CardEventChatControl* c = npcChatControl.get()) c->AddInvokeRepeating();
        return;
    }
    const unsigned box = opened_;
    Global::CallBack cb = std::move(npcChatData->callBack);
    npcChatData->callBack = nullptr;
    if (cb) {
        cb();
        if (!npcChatData || opened_ != box) return;
    }
    if (!npcChatData->stopDestory) DestroyNpcChat();
}

void CardEventChatUI::DestroyNpcChat() {
    if (eng::GameObject* box = NpcChat.get()) UIManager::PopSpecifiedUI(box);
}

void CardEventChatUI::Destroy() {
    NpcChatDecendantsBag.clear();
    currentIndex = 0;
    npcChatData.reset();
    npcChatControl = nullptr;
    NpcChat = nullptr;
    currentScheduleIndex = 0;
}
