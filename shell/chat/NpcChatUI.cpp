/*
 * Drives the NPC chat box on screen: it opens a record, draws its current line and puts option
 * panels over the frame. InitNpcChat takes a pause level, builds the box through ChatBox and
 * places the frame; InitUI paints the speaker and text of a line. The option methods only wire
 * buttons on the open box; closing it is left to the handlers, which read the offered side story
 * or rank task from the instance at the moment of the tap. A static installer also connects these
 * methods to hooks that other modules call.
 */
#include "shell/chat/NpcChatUI.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "data/TimePause.h"
#include "story/StoryHudHooks.h"
#include "data/player/DayEndHooks.h"
#include "engine/core/Utf8.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "battle/talk/BattleTalkControler.h"
#include "explore/DetailUI.h"
#include "data/player/UserData.h"
#include "fleet/ShipMainUI.h"
#include "governance/PalaceMainUI.h"
#include "port/wharf/WharfManager.h"
#include "shell/audio/AudioUtil.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/cache/SpritesDataManager.h"
#include "shell/chat/ChatLines.h"
#include "shell/chat/NpcChatControl.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/ReminderUI.h"
#include "shell/log/tLog.h"
#include "shell/say/ScreenSay.h"
#include "shell/ui/UIManager.h"
#include "story/CatUI.h"
#include "story/TaskBag.h"

namespace {
// The model closes this box, asks under it and offers the scavenge through these.
const StandInInstall kScreenSayBox([] {
    ScreenSay::closeChat = [] {
        if (!NpcChatUI::HasInstance()) return false;
        NpcChatUI::GetInstance()->DestroyNpcChat();
        return true;
    };
    ScreenSay::chatYesOrNo = [](Global::CallBack no, Global::CallBack yes) {
        return NpcChatUI::HasInstance() && NpcChatUI::GetInstance()->ShowYesOrNo(std::move(no), std::move(yes));
    };
    DayEndHooks::sailingShare = [] { NpcChatUI::GetInstance()->InitSailingShare(); };
    StoryHudHooks::showSideStoryConfirmPanel = [](const SideStory& s) { NpcChatControl::ShowSideStoryConfirmPanel(s); };
    StoryHudHooks::sideStoryBegin = [](const SideStory& s, std::function<void()> afterYes) {
        auto ui = NpcChatUI::GetInstance();
        // The story is copied into the instance before the panel is wired, because the yes handler
        // starts whatever sideStory holds when it is tapped.
        ui->sideStory = s;
        ui->InitSideStoryBegin(std::move(afterYes));
    };
    StoryHudHooks::rankTaskBegin = [](std::shared_ptr<RankTask> t) {
        auto ui = NpcChatUI::GetInstance();
        ui->ranktask = std::move(t);
        ui->InitRankTaskBegin();
    };
});
}  // namespace

namespace {
// Portraits of the small standard size go to the slot's "x" image.
constexpr float kSmallW = 1.28f, kSmallH = 1.5f, kTolerance = 0.001f;
}  // namespace

// Shifts y down by half of what the screen has beyond 420, in whole units. With a ScreenHeight of
// 1280 that is (1280 - 420) / 2 = 430, so y 420 gives -10 and y 400 gives -30.
int NpcChatUI::FrameY(int y) { return y - (Global::ScreenHeight - 420) / 2; }

bool NpcChatUI::InitNpcChat(NpcChatData data) {
    TimePause::Add();
    DetailUI::UpdateMoveUI();
    if (!OpenBox(std::move(data), true)) {
        // A failed open leaves no box whose buttons or callback could release the level taken
        // above, so it is given back here.
        TimePause::Reduce();
        return false;
    }
    if (eng::GameObject* bg = Part("bg")) bg->transform()->SetLocalPosition({0, static_cast<float>(FrameY(npcChatData->y)), 0});
    Refresh();
    return true;
}

// Draws the speaker of the current line, then its text. Only messageList bounds the index, so the
// icon, part and name lists must be as long as it is.
void NpcChatUI::InitUI(const std::string& message) {
    if (!npcChatData || currentIndex >= static_cast<int>(npcChatData->messageList.size())) return;
    const NpcChatData& d = *npcChatData;
    Show(Part("arrow_1"), false);
    Show(Part("arrow_2"), false);
    const std::string p = std::to_string(d.partList[currentIndex]);
    Show(Part("t_" + p), true);
    SetPartText("name_" + p, d.nameList[currentIndex]);
    if (auto sprite = SpritesDataManager::getSprite("icon/roleIcon/" + d.iconList[currentIndex])) {
        // Pixels divided by pixelsPerUnit give the size in units: a 128 by 150 sprite at 100
        // pixels per unit is 1.28 by 1.5 and counts as small. The tolerance absorbs float rounding
        // in that division.
        const float w = sprite->rect.width / sprite->pixelsPerUnit, h = sprite->rect.height / sprite->pixelsPerUnit;
        const bool small = std::fabs(w - kSmallW) < kTolerance && std::fabs(h - kSmallH) < kTolerance;
        eng::GameObject* shown = Part(small ? "npc_" + p + "x" : "npc_" + p);
        // The slot's other image is hidden, or a portrait left from an earlier line could show
        // beside the new one.
        Show(Part(small ? "npc_" + p : "npc_" + p + "x"), false);
        if (shown) {
            if (auto* img = shown->GetComponent<eng::Image>()) img->SetSprite(sprite);
            shown->SetActive(true);
        }
    }
    DrawLineText(p, message);
}

void NpcChatUI::DestroyNpcChat() { UIManager::PopSpecifiedUI("NpcChat"); }

void NpcChatUI::Destroy() {
    GrantGiftUnlessOptions();
    ResetBox();
}

// Takes whatever panel is on top, so handlers call it while the chat box is still there and before
// they open anything else.
void NpcChatUI::CloseTopPanel() {
    if (eng::GameObject* top = UIManager::PopUI()) eng::Object::Destroy(top);
}

// Looks up all the parts before changing one, so a failure leaves the panel as it was and no
// button wired. The handlers only run the given callbacks: closing the box and releasing its pause
// level are up to those, and an empty callback makes its button do nothing.
bool NpcChatUI::ShowYesOrNo(Global::CallBack no, Global::CallBack yes) {
    if (!NpcChat) return false;
    eng::GameObject* panel = Part("yesornotalk");
    eng::GameObject* bg = Part("bg");
    eng::Button* yesB = ButtonOf("YesBtn");
    eng::Button* noB = ButtonOf("NoBtn");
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

// Only the refusal is handled here; after a yes, callBack has to close the box and give back the
// level itself.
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
    if (ShowYesOrNo([] { CloseTopPanel(); }, std::move(CallBack))) SetOptionTexts("Tid_897", "Tid_898");
}

void NpcChatUI::SetOptionTexts(const std::string& noTextId, const std::string& yesTextId) {
    SetPartText("NoBtn_Text", LanguageUtil::get(noTextId));
    SetPartText("YesBtn_Text", LanguageUtil::get(yesTextId));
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
    eng::Button* escape = ButtonOf("BattleTalkBtn_2");
    eng::Button* fight = ButtonOf("BattleTalkBtn_3");
    eng::GameObject* b2 = escape ? escape->gameObject() : nullptr;
    eng::GameObject* b3 = fight ? fight->gameObject() : nullptr;
    if (!panel || !options || !bg || !yesBtn || !noBtn || !b1 || !escape || !fight) {
        tLog::LogError("NpcChat: the battle talk panel is incomplete; the choice is abandoned", "");
        return;
    }
    panel->SetActive(true);
    panel->transform()->SetPosition(bg->transform()->position());
    // YesBtn and NoBtn belong to this panel, so it is moved first: their x positions are read
    // below. It is not activated here.
    options->transform()->SetPosition(bg->transform()->position());
    b1->SetActive(false);
    // Each button takes the x of its yes/no twin and keeps its own height.
    auto moveX = [](eng::GameObject* b, eng::GameObject* to) {
        // With the twin at x 2 and the button at y 1, the button lands at (2, 1, 0).
        eng::Vec3 p = b->transform()->position();
        b->transform()->SetPosition({to->transform()->position().x, p.y, 0});
    };
    moveX(b2, noBtn);
    escape->onClick.Add([] { BattleTalkControler::EscapeBtn(); });
    if (BattleTalkControler::HasTreasure7())
        SetPartText("BattleTalkBtnText_5", std::to_string(80) + "%");
    moveX(b3, yesBtn);
    fight->onClick.Add([] { BattleTalkControler::BattleBtn(); });
}

void NpcChatUI::InitSideStoryBegin(Global::CallBack CallBack) {
    // Either answer closes the box and gives back the level it took.
    ShowYesOrNo([] {
                    NpcChatUI::GetInstance()->sideStory.reset();
                    CloseTopPanel();
                    TimePause::Reduce();
                },
                [CallBack] {
                    auto self = NpcChatUI::GetInstance();
                    // Emptied once the story has begun, so a second run of this handler would
                    // start nothing.
                    if (self->sideStory) {
                        TaskBag::BeginNewSideStory(*self->sideStory);
                        self->sideStory.reset();
                    }
                    // Closing with the option panel up grants nothing, so the gift goes here.
                    if (self->npcChatData) TaskBag::SetGift(self->npcChatData->gift);
                    CloseTopPanel();
                    TimePause::Reduce();
                    // Runs last, with the box gone and its level returned: a panel it opened
                    // sooner would be the one CloseTopPanel pops.
                    if (CallBack) CallBack();
                });
}

void NpcChatUI::InitAverageSailor() {
    ShowYesOrNo([] { CloseTopPanel(); }, [] { ShipMainUI::ShoAverageOver(); });
}

void NpcChatUI::InitRankTaskBegin() {
    // Either answer closes the box and gives back the level it took.
    ShowYesOrNo([] {
                    // RejectDiag closes the box but leaves the pause count alone, so the level is
                    // released here.
                    TimePause::Reduce();
                    NpcChatUI::GetInstance()->RejectDiag();
                },
                [] {
                    auto self = NpcChatUI::GetInstance();
                    if (self->ranktask) {
                        Global::NewBlackStroy = true;
                        CatUI::RefreshBlackSign();
                        // The user data takes the task over before the instance lets go of it;
                        // without user data the offer is simply dropped.
                        if (Grid::userData) Grid::userData->task.ranktask = self->ranktask;
                        self->ranktask.reset();
                    }
                    CloseTopPanel();
                    TimePause::Reduce();
                });
}

void NpcChatUI::RejectDiag() {
    // Taken out first: giving up may show toasts, and the offer is over either way.
    std::shared_ptr<RankTask> offered = std::move(ranktask);
    ranktask.reset();
    if (offered) offered->GiveUpTask();
    // The box goes before the palace speaks, since CloseTopPanel removes whichever panel is on
    // top.
    CloseTopPanel();
    PalaceMainUI::GetInstance()->ShowRejectDiag();
}

void NpcChatUI::InitSailingShare() {
    if (!NpcChat) return;
    eng::GameObject* panel = Part("sailingsharetalk");
    eng::GameObject* bg = Part("bg");
    eng::Button* yesB = ButtonOf("YesBtn_sailingsharetalk");
    eng::Button* noB = ButtonOf("NoBtn_sailingsharetalk");
    if (!panel || !bg || !yesB || !noB) {
        tLog::LogError("NpcChat: the scavenge panel is incomplete; the offer is abandoned", "");
        return;
    }
    panel->SetActive(true);
    SetPartText("YesBtn_Text_sailingsharetalk", "搜刮");
    panel->transform()->SetPosition(bg->transform()->position());
    noB->onClick.Add([] {
        TimePause::Reduce();
        UIManager::PopSpecifiedUI("NpcChat");
    });
    // No was wired above, so a player who has used the year's share can still leave; yes is
    // disabled and gets no listener.
    if (Grid::userData && Grid::userData->shareOneYear) {
        yesB->interactable = false;
        SetPartText("YesBtn_Text_sailingsharetalk_2", LanguageUtil::get("不可搜刮"));
        return;
    }
    // The box stays open and its level held under both reminders; the callback of the second one,
    // in OnShareSuccess, releases them.
    yesB->onClick.Add([] {
        ReminderUI::GetInstance()->InitReminderUI("你搜刮了船员的个人储备，找到一些食物！", "获取",
                                                  [] { NpcChatUI::GetInstance()->OnShareSuccess(); });
    });
}

void NpcChatUI::OnShareSuccess() {
    ReminderUI::GetInstance()->InitReminderUI("Tid_1112", "", [] {
        if (UserData* u = Grid::userData.get()) {
            u->shareOneYear = true;
            // Caps a 64-bit amount before narrowing: 3000000000 becomes 2147483647, where a plain
            // cast would turn it negative.
            auto to32 = [](int64_t n) { return static_cast<int32_t>(std::min<int64_t>(n, INT32_MAX)); };
            u->ChangeMaterialNum("6091", to32(u->team.getMaxWaterNum(-1)), false);
            u->ChangeMaterialNum("6092", to32(u->team.getMaxFoodNum(-1)), false);
        }
        // Closed by name, since reminders were opened over the box and it need not be the top
        // panel.
        UIManager::PopSpecifiedUI("NpcChat");
        TimePause::Reduce();
    });
}
