#include "shell/chat/StreetNpcChatUI.h"

#include "engine/core/Utf8.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "explore/DetailUI.h"
#include "shell/audio/AudioUtil.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/cache/SpritesDataManager.h"
#include "shell/chat/ChatLines.h"
#include "shell/chat/StreetNpcChatControl.h"
#include "shell/dialogue/Role.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"
#include "story/TaskBag.h"

namespace {
void SetShown(eng::GameObject* g, bool on) {
    if (g) g->SetActive(on);
}
eng::Text* TextOf(eng::GameObject* g) { return g ? g->GetComponent<eng::Text>() : nullptr; }

const bool kOpener = [] {
    Role::streetOpener = [](StreetNpcChatData d) { return StreetNpcChatUI::GetInstance()->InitNpcChat(std::move(d)); };
    return true;
}();
}  // namespace

int StreetNpcChatUI::SlotOf(const std::string& icon, int part) {
    const std::string head = icon.substr(0, 4);
    return head == "Girl" || head == "6053" ? 3 : part;
}

eng::GameObject* StreetNpcChatUI::Part(const std::string& name) const {
    eng::GameObject* g = UIHelper::Get(NpcChatDecendantsBag, name);
    if (!g) tLog::LogError("UI resource " + PanelPath + " has no part \"" + name + "\"", "");
    return g;
}

std::string StreetNpcChatUI::Line() const {
    // Past the last line (schedule mode) the line reads as empty.
    if (!npcChatData || currentIndex >= static_cast<int>(npcChatData->messageList.size())) return "";
    return npcChatData->messageList[currentIndex];
}

int StreetNpcChatUI::LineLength() const { return static_cast<int>(eng::Utf8::Count(Line())); }

bool StreetNpcChatUI::InitNpcChat(StreetNpcChatData data) {
    DetailUI::UpdateMoveUI();
    eng::GameObject* box = UIManager::PushUI(PanelPath, [] {
        if (StreetNpcChatUI::HasInstance()) StreetNpcChatUI::GetInstance()->Destroy();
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
    npcChatControl = nullptr;
    if (eng::GameObject* b = Part("background_btn"))
        if (auto* button = b->GetComponent<eng::Button>())
            button->onClick.Add([] { StreetNpcChatUI::GetInstance()->Next(); });
    if (npcChatData->isSchedule) {
        RefreshUINoRepeating();
    } else {
        npcChatControl = box->AddComponent<StreetNpcChatControl>();
        Refresh();
    }
    return true;
}

void StreetNpcChatUI::Refresh() {
    if (!npcChatData) return;
    InitUI("");
    if (StreetNpcChatControl* c = npcChatControl.get()) c->AddInvokeRepeating();
}

void StreetNpcChatUI::InitUI(const std::string& message) {
    if (!npcChatData || currentIndex >= static_cast<int>(npcChatData->messageList.size())) return;
    const StreetNpcChatData& d = *npcChatData;
    const std::string& icon = d.iconList[currentIndex];
    const int slot = SlotOf(icon, d.partList[currentIndex]);
    const std::string p = std::to_string(slot);
    for (const char* a : {"arrow_1", "arrow_2", "arrow_3"}) SetShown(Part(a), false);
    if (slot == 3) {
        SetShown(Part("t_1"), false);
        SetShown(Part("t_3"), true);
    } else if (slot == 2) {
        SetShown(Part("t_2"), true);
    } else {
        SetShown(Part("t_1"), true);
        SetShown(Part("t_3"), false);
    }
    if (message == d.messageList[currentIndex]) {
        SetShown(Part("arrow_" + p), true);
        AudioUtil::PlaySound("talk");
    }
    if (auto* t = TextOf(Part("name_" + p))) t->SetText(LanguageUtil::get(d.nameList[currentIndex]));
    if (eng::GameObject* portrait = Part("npc_" + p)) {
        auto sprite = SpritesDataManager::getSprite("icon/roleIcon/" + icon);
        // Without a sprite the image would draw as a blank box: keep it hidden instead.
        portrait->SetActive(sprite != nullptr);
        if (auto* img = portrait->GetComponent<eng::Image>()) img->SetSprite(std::move(sprite));
    }
    std::string text = ChatText::NewLines(message);
    if (auto* t = TextOf(Part("talk_" + p))) t->SetText(text);
}

void StreetNpcChatUI::RefreshChat() {
    if (!npcChatData) return;
    if (ChatText::TypeStep(Line(), currentScheduleIndex, [this](const std::string& shown) { InitUI(shown); }))
        if (StreetNpcChatControl* c = npcChatControl.get()) c->CancelInvokeRepeating();
}

void StreetNpcChatUI::Next() {
    if (!npcChatData) return;
    auto self = shared_from_this();
    const int lines = static_cast<int>(npcChatData->messageList.size());
    if (currentIndex < lines && currentScheduleIndex < LineLength()) {
        currentScheduleIndex = LineLength();
        InitUI(Line());
        if (StreetNpcChatControl* c = npcChatControl.get()) c->CancelInvokeRepeating();
        return;
    }
    if (currentIndex + 1 < lines) {
        InitUI(Line());
        currentScheduleIndex = 1;
        ++currentIndex;
        if (npcChatControl) Refresh();
        else InitUI("");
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

void StreetNpcChatUI::RefreshUINoRepeating() {
    if (!npcChatData) return;
    const int lines = static_cast<int>(npcChatData->messageList.size());
    const int k = std::min(2, lines);
    for (currentIndex = lines - k; currentIndex < lines; ++currentIndex) InitUI(npcChatData->messageList[currentIndex]);
    currentIndex = lines;
    Next();
}

void StreetNpcChatUI::DestroyNpcChat() {
    if (eng::GameObject* box = NpcChat.get()) UIManager::PopSpecifiedUI(box);
}

void StreetNpcChatUI::Destroy() {
    if (npcChatData) {
        eng::GameObject* options = UIHelper::Get(NpcChatDecendantsBag, "yesornotalk");
        if (!(options && options->activeInHierarchy())) TaskBag::SetGift(npcChatData->gift);
    }
    NpcChatDecendantsBag.clear();
    currentIndex = 0;
    npcChatData.reset();
    npcChatControl = nullptr;
    NpcChat = nullptr;
    currentScheduleIndex = 0;
}

void StreetNpcChatUI::InitTitlePanel(const std::string& title) {
    if (!NpcChat) return;
    SetShown(UIHelper::Get(NpcChatDecendantsBag, "titleBg"), true);
    if (auto* t = TextOf(UIHelper::Get(NpcChatDecendantsBag, "title"))) t->SetText(title);
}

void StreetNpcChatUI::InitTwoBtn(Global::CallBack no, const std::string& noTxt, Global::CallBack yes,
                                 const std::string& yesTxt, bool destoryUI) {
    if (!NpcChat) return;
    eng::GameObject* panel = Part("yesornotalk");
    eng::GameObject* yesBtn = Part("YesBtn");
    eng::GameObject* noBtn = Part("NoBtn");
    if (!panel || !yesBtn || !noBtn) return;
    if (!noTxt.empty())
        if (auto* t = TextOf(Part("NoBtn_Text"))) t->SetText(LanguageUtil::get(noTxt));
    if (!yesTxt.empty())
        if (auto* t = TextOf(Part("YesBtn_Text"))) t->SetText(LanguageUtil::get(yesTxt));
    panel->SetActive(true);
    auto wire = [destoryUI](eng::GameObject* btn, Global::CallBack cb) {
        if (auto* b = btn->GetComponent<eng::Button>())
            b->onClick.Add([destoryUI, cb] {
                if (destoryUI) StreetNpcChatUI::GetInstance()->DestroyNpcChat();
                if (cb) cb();
            });
    };
    wire(yesBtn, std::move(yes));
    wire(noBtn, std::move(no));
}

void StreetNpcChatUI::InitOneBtn(const std::string& btnName, Global::CallBack callback) {
    if (!NpcChat) return;
    eng::GameObject* back = Part("exitBtnback");
    eng::GameObject* btn = Part("exitBtn");
    if (!back || !btn) return;
    back->SetActive(true);
    if (!btnName.empty())
        if (auto* t = TextOf(Part("Btn_text_2"))) t->SetText(btnName);
    if (auto* b = btn->GetComponent<eng::Button>())
        b->onClick.Add([callback] {
            StreetNpcChatUI::GetInstance()->DestroyNpcChat();
            if (callback) callback();
        });
}

void StreetNpcChatUI::SetYesBtnIsInteractableFalse() {
    if (!NpcChat) return;
    if (eng::GameObject* y = UIHelper::Get(NpcChatDecendantsBag, "YesBtn"))
        if (auto* b = y->GetComponent<eng::Button>()) b->interactable = false;
}
