#include "story/GirlUI.h"

#include "data/fleet/CheckedInt.h"
#include "data/player/UserData.h"
#include "shell/chat/ChatLines.h"
#include "port/PortSenceUI.h"
#include "shell/chat/StreetNpcChatControl.h"
#include "shell/chat/StreetNpcChatData.h"
#include "shell/chat/StreetNpcChatUI.h"
#include "shell/core/Grid.h"
#include "shell/dialogue/Role.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIHelper.h"
#include "shell/ui/UIManager.h"
#include "story/Girl.h"
#include "story/girls/GirlGiftDialog.h"

namespace {

const std::string& Greeting(const GirlConf& c, Relation r) {
    switch (r) {
        case Relation::Favorable: return c.kindS;
        case Relation::Love: return c.likeS;
        case Relation::Infatuation: return c.loveS;
        default: return c.normalS;
    }
}

const std::string& RelationChat(const GirlConf& c, Relation r) {
    switch (r) {
        case Relation::Favorable: return c.kindc;
        case Relation::Love: return c.likec;
        case Relation::Infatuation: return c.lovec;
        default: return c.normalc;
    }
}

void ShowBackdropButton(bool on) {
    if (!GirlUI::HasInstance()) return;
    eng::GameObject* bg = GirlUI::GetInstance()->girlGiftDialogBackGround.get();
    if (!bg || !UIManager::GetSpecifiedUI(GirlUI::BackGroundName)) return;
    if (eng::GameObject* b = bg->FindDeep("backBtn")) b->SetActive(on);
}

// The answer's chat has been read: the event counts as answered.
void Answered(const GirlEvent& e, bool a) {
    Girl* g = GirlUI::GetInstance()->girl();
    if (!g) return;
    const int32_t num = a ? e.chooseAnum : e.chooseBnum;
    g->AddEventFriendly(num, e.index);
    tLog::Log(std::string(a ? "增加事件好感度，A选项: " : "增加事件好感度，B选项: ") + std::to_string(num), "", 1);
}

void Answer(const GirlEvent& e, bool a) {
    StreetNpcChatUI::GetInstance()->DestroyNpcChat();
    GirlUI::Say(
        a ? e.chooseAtalk : e.chooseBtalk, 420, true, 0, false,
        [e, a] {
            Answered(e, a);
            StreetNpcChatUI::GetInstance()->ShowShare();
        },
        [e, a] {
            Answered(e, a);
            GirlUI::ClearGirlUpUI();
            GirlUI::SeeChat(true);
        });
}

}  // namespace

Girl* GirlUI::girl() const {
    if (girlId.empty() || !Grid::userData) return nullptr;
    for (Girl& g : Grid::userData->allGirls)
        if (g.id == girlId) return &g;
    return nullptr;
}

void GirlUI::Say(const std::string& chatid, int y, bool stopDestory, int type, bool isSchedule,
                 Global::CallBack callBack, Global::CallBack onMissing) {
    if (!Grid::role) return;
    if (!StreetNpcChatData::InitNpcChatData(chatid, y, "", "", std::move(callBack), stopDestory, type, isSchedule)) {
        tLog::LogError("girl \"" + GetInstance()->girlId + "\": her line \"" + chatid + "\" cannot be shown; skipped", "");
        if (onMissing) onMissing();
        return;
    }
    Grid::role->PlayStreetNpcChat();
}

void GirlUI::InitGirlUI(Girl& girl) {
    // No rows, no visit: the record stays as it is.
    if (!girl.GetConf()) return;
    GetInstance()->girlId = girl.id;
    ShowBG();
    if (girl.GetLastTime().empty()) SeeFristChat();
    SeeChat(false);
    // After the lines are queued: the first meeting is known by its empty contact time.
    girl.RecordLastTime();
}

void GirlUI::ShowBG() {
    GetInstance()->girlGiftDialogBackGround = UIManager::PushUI(BackGroundPath);
}

void GirlUI::SeeFristChat() {
    Girl* g = GetInstance()->girl();
    if (!g || !g->GetConf()) return;
    Say(g->GetConf()->talkId, 420, false, 0, false, nullptr, nullptr);
}

void GirlUI::SeeChat(bool isScdule) {
    Girl* g = GetInstance()->girl();
    if (!g || !g->GetConf()) return;
    const Relation r = g->GetRelation();
    if (r == Relation::Infatuation && !isScdule) SendLoveSupGift();
    // Without a greeting there is no menu to come back to: the visit ends.
    Say(Greeting(*g->GetConf(), r), 420, true, 1, isScdule, [] { GirlUI::ShowThreeBtn(); }, [] { GirlUI::BackBtnFun(); });
}

void GirlUI::SendLoveSupGift() {
    Girl* g = GetInstance()->girl();
    if (!g || !g->GetConf() || g->isLoveSupGift) return;
    Say(g->GetConf()->loveSup, 330, false, 0, false, [] { GirlUI::PopGiftMes(); }, [] { GirlUI::PopGiftMes(); });
}

void GirlUI::PopGiftMes() {
    Girl* g = GetInstance()->girl();
    if (!g || !g->GetConf() || !Grid::userData) return;
    // Marked first: a second call (a second visit's line) must not give the year's gift again.
    if (g->isLoveSupGift) return;
    g->isLoveSupGift = true;
    const std::string id = g->id;
    const rows::Dict<float> effects = g->GetConf()->infatuationEffect;
    for (const auto& entry : effects) {
        const std::string& key = entry.first;
        if (key == "1") {
            if (auto pack = GirlConf::GetRandomMaterial()) Grid::userData->AddMaterialByDic(*pack, false);
        } else if (key == "2" || key == "3" || key == "4") {
            // Passive: hiring and ship stats read them.
        } else {
            Grid::userData->ChangeMaterialNum(key, fleetnum::Trunc<int32_t>(entry.second, "girl " + id + " gift " + key),
                                              false);
        }
    }
}

void GirlUI::ShowThreeBtn() {
    ShowBackdropButton(false);
    GirlGiftDialog::Show();
    GirlGiftDialog::ShowBtn();
    eng::GameObject* back = PortSenceUI::GetInstance()->InitBackBtn();
    GetInstance()->BackBtn = back;
    if (back)
        DialogParts::OnClick(UIHelper::BuildDecendantsBag(back, nullptr, true), PortSenceUI::BackBtnPath, "backBtn",
                             [] { GirlUI::BackBtnFun(); });
}

void GirlUI::ClearGirlUpUI() {
    if (UIManager::GetSpecifiedUI(BoxName)) UIManager::PopSpecifiedUIAndUpper(BoxName);
    if (Grid::role) Grid::role->streetFlag = false;
    ShowBackdropButton(true);
}

void GirlUI::BackBtnFun() {
    if (UIManager::GetSpecifiedUI(BackGroundName)) UIManager::PopSpecifiedUIAndUpper(BackGroundName);
    if (Grid::role) Grid::role->streetFlag = false;
    if (HasInstance()) {
        GetInstance()->BackBtn = nullptr;
        GetInstance()->girlGiftDialogBackGround = nullptr;
    }
}

void GirlUI::Gossip() {
    Girl* g = GetInstance()->girl();
    if (!g || !g->GetConf()) return;
    g->RecordLastTime();
    if (std::optional<GirlEvent> event = g->CheckTalkEvent()) {
        const GirlEvent e = *event;
        Say(
            e.chatid, 420, true, 0, false,
            [e] {
                StreetNpcChatUI::GetInstance()->InitTwoBtn([e] { Answer(e, true); }, e.chooseA,
                                                           [e] { Answer(e, false); }, e.chooseB, false);
            },
            [] {
                GirlUI::ClearGirlUpUI();
                GirlUI::SeeChat(true);
            });
        return;
    }
    Say(
        RelationChat(*g->GetConf(), g->GetRelation()), 330, false, 0, false,
        [] {
            StreetNpcChatUI::GetInstance()->DestroyNpcChat();
            GirlUI::SeeChat(true);
        },
        [] { GirlUI::SeeChat(true); });
}

const std::vector<std::pair<std::string, std::vector<DialogParts::Part>>>& GirlUI::RequiredParts() {
    using K = DialogParts::Part::Kind;
    static const auto parts = [] {
        std::vector<std::pair<std::string, std::vector<DialogParts::Part>>> out;
        out.emplace_back(BackGroundPath, std::vector<DialogParts::Part>{{"backBtn", K::Object}});
        for (auto& p : GirlGiftDialog::RequiredParts()) out.push_back(p);
        return out;
    }();
    return parts;
}

void GirlUI::PlayReply(const std::string& reply, const std::string& name) {
    if (!ChatRows::FindRow(reply, {"GirlStory"})) {
        SeeChat(true);
        return;
    }
    StreetNpcChatControl::PlayNpcChat1(reply, name);
}
