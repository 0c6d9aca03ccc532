#include "shell/chat/NpcChatUI.h"

#include <cmath>

#include "data/TimePause.h"
#include "engine/core/Utf8.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "battle/BattleTalkControler.h"
#include "explore/DetailUI.h"
#include "fleet/ShipMainUI.h"
#include "port/WharfManager.h"
#include "shell/audio/AudioUtil.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/cache/SpritesDataManager.h"
#include "shell/chat/ChatLines.h"
#include "shell/chat/NpcChatControl.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"
#include "story/TaskBag.h"

namespace {
// Portraits of the small standard size go to the slot's "x" image.
constexpr float kSmallW = 1.28f, kSmallH = 1.5f, kTolerance = 0.001f;

void SetShown(eng::GameObject* g, bool on) {
    if (g) g->SetActive(on);
}
}  // namespace

int NpcChatUI::FrameY(int y) { return y - (Global::ScreenHeight - 420) / 2; }

eng::GameObject* NpcChatUI::Part(const std::string& name) const {
    eng::GameObject* g = UIHelper::Get(NpcChatDecendantsBag, name);
    if (!g) tLog::LogError("UI resource " + PanelPath + " has no part \"" + name + "\"", "");
    return g;
}

const std::string& NpcChatUI::Line() const { return npcChatData->messageList[currentIndex]; }

int NpcChatUI::LineLength() const { return static_cast<int>(eng::Utf8::Count(Line())); }

bool NpcChatUI::InitNpcChat(NpcChatData data) {
    TimePause::Add();
    DetailUI::UpdateMoveUI();
    eng::GameObject* box = UIManager::PushUI(PanelPath, [] {
        if (NpcChatUI::HasInstance()) NpcChatUI::GetInstance()->Destroy();
    });
    if (!box) {
        tLog::LogError("UI resource " + PanelPath + " is missing; the chat is dropped", "");
        TimePause::Reduce();
        return false;
    }
    ++opened_;
    NpcChat = box;
    NpcChatDecendantsBag = UIHelper::BuildDecendantsBag(box, nullptr, false);
    npcChatData = std::move(data);
    currentIndex = 0;
    currentScheduleIndex = 1;
    npcChatControl = box->AddComponent<NpcChatControl>();
    if (eng::GameObject* b = Part("background_btn"))
        if (auto* button = b->GetComponent<eng::Button>()) button->onClick.Add([] { NpcChatUI::GetInstance()->Next(); });
    if (eng::GameObject* bg = Part("bg")) bg->transform()->SetLocalPosition({0, static_cast<float>(FrameY(npcChatData->y)), 0});
    Refresh();
    return true;
}

void NpcChatUI::Refresh() {
    if (!npcChatData) return;
    InitUI("");
    if (NpcChatControl* c = npcChatControl.get()) c->AddInvokeRepeating();
}

void NpcChatUI::InitUI(const std::string& message) {
    if (!npcChatData) return;
    const NpcChatData& d = *npcChatData;
    SetShown(Part("arrow_1"), false);
    SetShown(Part("arrow_2"), false);
    const std::string p = std::to_string(d.partList[currentIndex]);
    SetShown(Part("t_" + p), true);
    if (message == Line()) {
        SetShown(Part("arrow_" + p), true);
        AudioUtil::PlaySound("talk");
    }
    if (eng::GameObject* n = Part("name_" + p))
        if (auto* t = n->GetComponent<eng::Text>()) t->SetText(d.nameList[currentIndex]);
    if (auto sprite = SpritesDataManager::getSprite("icon/roleIcon/" + d.iconList[currentIndex])) {
        const float w = sprite->rect.width / sprite->pixelsPerUnit, h = sprite->rect.height / sprite->pixelsPerUnit;
        const bool small = std::fabs(w - kSmallW) < kTolerance && std::fabs(h - kSmallH) < kTolerance;
        eng::GameObject* shown = Part(small ? "npc_" + p + "x" : "npc_" + p);
        SetShown(Part(small ? "npc_" + p : "npc_" + p + "x"), false);
        if (shown) {
            if (auto* img = shown->GetComponent<eng::Image>()) img->SetSprite(sprite);
            shown->SetActive(true);
        }
    }
    std::string text = ChatText::NewLines(message);
    if (eng::GameObject* t = Part("talk_" + p))
        if (auto* txt = t->GetComponent<eng::Text>()) txt->SetText(text);
}

void NpcChatUI::RefreshChat() {
    // A repeating call may still fire in the frame its box closed.
    if (!npcChatData) return;
    if (ChatText::TypeStep(Line(), currentScheduleIndex, [this](const std::string& shown) { InitUI(shown); }))
        if (NpcChatControl* c = npcChatControl.get()) c->CancelInvokeRepeating();
}

void NpcChatUI::Next() {
    if (!npcChatData) return;
    // The callback may close the box and drop this singleton; keep it alive until we return.
    auto self = shared_from_this();
    if (currentScheduleIndex < LineLength()) {
        currentScheduleIndex = LineLength();
        InitUI(Line());
        if (NpcChatControl* c = npcChatControl.get()) c->CancelInvokeRepeating();
        return;
    }
    if (currentIndex + 1 < static_cast<int>(npcChatData->messageList.size())) {
        InitUI(Line());
        currentScheduleIndex = 1;
        ++currentIndex;
        Refresh();
        return;
    }
    const unsigned box = opened_;
    // Moved out first: the callback may close the box and free the record; it runs only once.
    Global::CallBack cb = std::move(npcChatData->callBack);
    npcChatData->callBack = nullptr;
    if (cb) {
        cb();
        if (!npcChatData || opened_ != box) return;
    }
    if (!npcChatData->stopDestory) DestroyNpcChat();
}

void NpcChatUI::DestroyNpcChat() { UIManager::PopSpecifiedUI("NpcChat"); }

void NpcChatUI::Destroy() {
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

void NpcChatUI::CloseTopPanel() {
    if (eng::GameObject* top = UIManager::PopUI()) eng::Object::Destroy(top);
}

bool NpcChatUI::ShowYesOrNo(Global::CallBack no, Global::CallBack yes) {
    if (!NpcChat) return false;
    eng::GameObject* panel = Part("yesornotalk");
    eng::GameObject* bg = Part("bg");
    eng::GameObject* yesBtn = Part("YesBtn");
    eng::GameObject* noBtn = Part("NoBtn");
    auto* yesB = yesBtn ? yesBtn->GetComponent<eng::Button>() : nullptr;
    auto* noB = noBtn ? noBtn->GetComponent<eng::Button>() : nullptr;
    if (!panel || !bg || !yesB || !noB) {
        tLog::LogError("NpcChat: the option panel is incomplete; the choice is abandoned", "");
        return false;
    }
    panel->transform()->SetPosition(bg->transform()->position());
    panel->SetActive(true);
    yesB->onClick.Add([yes] {
        if (yes) yes();
    });
    noB->onClick.Add([no] {
        if (no) no();
    });
    return true;
}

void NpcChatUI::InitStartFishing(Global::CallBack callBack) {
    ShowYesOrNo(
        [] {
            TimePause::Reduce();
            CloseTopPanel();
        },
        std::move(callBack));
}

void NpcChatUI::InitRecruitSailor(Global::CallBack callBack) { ShowYesOrNo([] { CloseTopPanel(); }, std::move(callBack)); }

void NpcChatUI::InitMFleetGoods(Global::CallBack CallBack) {
    if (!ShowYesOrNo([] { CloseTopPanel(); }, std::move(CallBack))) return;
    for (auto [part, id] : {std::pair{"NoBtn_Text", "Tid_897"}, std::pair{"YesBtn_Text", "Tid_898"}})
        if (eng::GameObject* g = Part(part))
            if (auto* t = g->GetComponent<eng::Text>()) t->SetText(LanguageUtil::get(id));
}

void NpcChatUI::InitOutPort() { ShowYesOrNo([] { CloseTopPanel(); }, [] { WharfManager::ExitPortYesBtn(); }); }

void NpcChatUI::InitBattleTalk() {
    if (!NpcChat) return;
    eng::GameObject* panel = Part("battletalk");
    eng::GameObject* options = Part("yesornotalk");
    eng::GameObject* bg = Part("bg");
    eng::GameObject* yesBtn = Part("YesBtn");
    eng::GameObject* noBtn = Part("NoBtn");
    eng::GameObject* b1 = Part("BattleTalkBtn_1");
    eng::GameObject* b2 = Part("BattleTalkBtn_2");
    eng::GameObject* b3 = Part("BattleTalkBtn_3");
    auto* escape = b2 ? b2->GetComponent<eng::Button>() : nullptr;
    auto* fight = b3 ? b3->GetComponent<eng::Button>() : nullptr;
    if (!panel || !options || !bg || !yesBtn || !noBtn || !b1 || !escape || !fight) {
        tLog::LogError("NpcChat: the battle talk panel is incomplete; the choice is abandoned", "");
        return;
    }
    panel->SetActive(true);
    panel->transform()->SetPosition(bg->transform()->position());
    options->transform()->SetPosition(bg->transform()->position());
    b1->SetActive(false);
    // Each button takes the x of its yes/no twin and keeps its own height.
    auto moveX = [](eng::GameObject* b, eng::GameObject* to) {
        eng::Vec3 p = b->transform()->position();
        b->transform()->SetPosition({to->transform()->position().x, p.y, 0});
    };
    moveX(b2, noBtn);
    escape->onClick.Add([] { BattleTalkControler::EscapeBtn(); });
    if (BattleTalkControler::HasTreasure7())
        if (eng::GameObject* t5 = Part("BattleTalkBtnText_5"))
            if (auto* t = t5->GetComponent<eng::Text>()) t->SetText(std::to_string(80) + "%");
    moveX(b3, yesBtn);
    fight->onClick.Add([] { BattleTalkControler::BattleBtn(); });
}

void NpcChatUI::InitSideStoryBegin(Global::CallBack CallBack) {
    ShowYesOrNo([] { CloseTopPanel(); },
                [CallBack] {
                    auto self = NpcChatUI::GetInstance();
                    if (self->sideStory) {
                        TaskBag::BeginNewSideStory(*self->sideStory);
                        self->sideStory.reset();
                    }
                    // Closing with the option panel up grants nothing, so the gift goes here.
                    if (self->npcChatData) TaskBag::SetGift(self->npcChatData->gift);
                    CloseTopPanel();
                    if (CallBack) CallBack();
                });
}

void NpcChatUI::InitAverageSailor() {
    ShowYesOrNo([] { CloseTopPanel(); }, [] { ShipMainUI::ShoAverageOver(); });
}
