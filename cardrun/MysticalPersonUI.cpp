/*
 * Takes a street event from its kind number to its closing talk. ShowPanel loads the event's row
 * into rlCardEventConf, then one switch case puts up the background and hands control to the
 * kind's own panel object. Control comes back through ExecuteEvent or GiveUpEvent, which read
 * their texts from that same row, so ShowPanel has to run first and the row must still be the
 * opened event's. These endings leave the panels alone: they count, talk and redraw the street.
 */
#include "cardrun/MysticalPersonUI.h"

#include "cardrun/attributes/AddLittleByHp.h"
#include "cardrun/attributes/AddMaxHpUI.h"
#include "cardrun/attributes/AddPointUI.h"
#include "cardrun/weapons/BeginLifesecretweaponUI.h"
#include "cardrun/events/GiveCardUI.h"
#include "cardrun/weapons/GiveSecretweaponByCoinsUI.h"
#include "cardrun/weapons/GiveSecretweaponUI.h"
#include "cardrun/events/LevelUpCardUI.h"
#include "cardrun/events/LifecardUI.h"
#include "cardrun/weapons/LifesecretweaponUI.h"
#include "cardrun/events/RemoveCardUI.h"
#include "cardrun/heals/RestoreHpByCoinUI.h"
#include "cardrun/heals/RestoreHpOrLevelupUI.h"
#include "cardrun/events/SwithOneByTwoUI.h"
#include "cardrun/frame/RunMode.h"
#include "cards/CardEventChatUI.h"
#include "cards/CardLoseUI.h"
#include "data/player/UserData.h"
#include "port/PortSceneManager.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/chat/CardEventChatControl.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/ReminderUI.h"
#include "shell/log/tLog.h"
#include "shell/scene/PortSceneInitData.h"

namespace {
constexpr int kCardChat = 330;

// The closing talk of an event, then one button that closes the chat box.
void ClosingTalk(const std::string& talk, const std::string& title) {
    // The button is shown from the callback given to the chat, and the press runs the inner one.
    // Neither captures anything: each asks for the chat box anew when it runs, so no pointer is
    // held across the wait.
    CardEventChatControl::PlayNpcChat(
        talk, kCardChat, "", "",
        [] { CardEventChatUI::GetInstance()->ShowOneButton("Tid_1162", [] { CardEventChatUI::GetInstance()->DestroyNpcChat(); }); },
        true, 0, title);
}
}  // namespace

std::string MysticalPersonUI::CurrentPort() {
    // The live scene manager wins; the scene's start data is read when there is none, and with
    // neither set the result is an empty string.
    if (PortSceneManager* m = Grid::portSceneManager.get()) return m->portConf.id;
    return PortSceneInitData::portTypeId.value_or("");
}

void MysticalPersonUI::ShowPanel(SticalPersonEventType eventtype) {
    // The number serves as both row key and switch value: kind 4 loads "event_4" and opens
    // HpAddPoint, so enum values, row ids and cases must change together.
    const int kind = static_cast<int>(eventtype);
    rlCardEventConf = RoguelikecardeventConf::ById("event_" + std::to_string(kind), false);
    // This test stands before the switch, so a missing row leaves no background on screen and the
    // port is not marked done here.
    if (!rlCardEventConf) {
        tLog::LogError("card run: no event row for kind " + std::to_string(kind) + "; the event is not opened", "");
        return;
    }
    switch (kind) {
    case 1: SwithOneByTwo(); return;
    case 2: SwithOneBySix(); return;
    case 3: AddPoint(); return;
    case 4: HpAddPoint(); return;
    case 5: giveConstipation(); return;
    case 6: giveConstipationByCoin(); return;
    case 7: giveConstipationByHp(); return;
    case 8: InitRemoveCardByCoins(); return;
    case 9: RemoveCard(); return;
    case 10: RestoreHpOrLevelup(); return;
    case 11: RestoreHpByCoin(); return;
    case 12: LevelupCard(); return;
    case 13: addMaxHp(); return;
    case 14:
        AddCardBg();
        GiveCardUI::GetInstance()->ShowPanel();
        return;
    case 15: addCardByHp(); return;
    case 16: BeginGiveConstipationByHp(); return;
    default: break;
    }
    // A kind with a row but no case, say 17, gets this box. Its button marks the port done without
    // passing through GiveUpEvent, so that method's try count and talk are left out.
    ReminderUI::GetInstance()->InitReminderUI("<<" + LanguageUtil::get(rlCardEventConf->name) + ">>事件暂未开放", "放弃事件",
                                              [] { StreetRun::MarkDone(); });
}

void MysticalPersonUI::SwithOneByTwo() {
    AddCardBg();
    SwithOneByTwoUI::GetInstance()->TwoShowPanel();
}
// Uses the same panel object as SwithOneByTwo; the entry method alone tells the two exchanges
// apart.
void MysticalPersonUI::SwithOneBySix() {
    AddCardBg();
    SwithOneByTwoUI::GetInstance()->SixShowPanel();
}
void MysticalPersonUI::AddPoint() {
    AddCardBg();
    AddPointUI::GetInstance()->ShowAddPointPanel();
}
void MysticalPersonUI::HpAddPoint() {
    AddCardBg();
    AddLittleByHp::GetInstance()->ShowAddPointPanel();
}
void MysticalPersonUI::giveConstipation() {
    AddCardBg();
    GiveSecretweaponUI::GetInstance()->InitGiveSecretweaponUI();
}
void MysticalPersonUI::giveConstipationByCoin() {
    AddCardBg();
    GiveSecretweaponByCoinsUI::GetInstance()->InitGiveSecretweaponUI();
}
void MysticalPersonUI::giveConstipationByHp() {
    AddCardBg();
    LifesecretweaponUI::GetInstance()->InitGiveSecretweaponUI();
}
void MysticalPersonUI::InitRemoveCardByCoins() {
    AddCardBg();
    RemoveCardUI::GetInstance()->InitRemoveCardByCoins();
}
void MysticalPersonUI::RemoveCard() {
    AddCardBg();
    RemoveCardUI::GetInstance()->InitRemoveCard();
}
void MysticalPersonUI::RestoreHpOrLevelup() {
    AddCardBg();
    RestoreHpOrLevelupUI::GetInstance()->InitRestoreHpOrLevelPanle();
}
void MysticalPersonUI::RestoreHpByCoin() {
    AddCardBg();
    RestoreHpByCoinUI::GetInstance()->InitRestoreHpByCoinsPanle();
}
void MysticalPersonUI::LevelupCard() {
    AddCardBg();
    LevelUpCardUI::GetInstance()->InitLevelUpCardPanel();
}
void MysticalPersonUI::addMaxHp() {
    AddCardBg();
    AddMaxHpUI::GetInstance()->InitAddMaxHpUI();
}
void MysticalPersonUI::addCardByHp() {
    AddCardBg();
    LifecardUI::GetInstance()->InitLifecardUI();
}
void MysticalPersonUI::BeginGiveConstipationByHp() {
    AddCardBg();
    BeginLifesecretweaponUI::GetInstance()->InitGiveSecretweaponUI();
}

void MysticalPersonUI::GameOver() { CardLoseUI::GetInstance()->Lose(); }

void MysticalPersonUI::ExecuteEvent() {
    auto bag = StreetRun::Bag();
    if (!bag || !Grid::userData) {
        tLog::LogError("card event: no street run to finish the event of", "");
        return;
    }
    // Has to stay above the counters: at curhp 0 the method leaves with neither raised, no talk
    // and no redraw, while at 1 it goes on.
    if (bag->curhp <= 0) {
        GameOver();
        return;
    }
    Grid::userData->AddTrainNum(1);
    // A declined event raises this number alone. Two events carried out and one declined therefore
    // add 2 to the first counter and 3 to this one.
    Grid::userData->AddTryTrainNum(1);
    if (rlCardEventConf) ClosingTalk(rlCardEventConf->eventafter, rlCardEventConf->id);
    else tLog::LogError("card event: no event row; the after-talk is skipped", "");
    StreetRun::Redraw();
}

void MysticalPersonUI::GiveUpEvent() {
    if (!Grid::userData) return;
    Grid::userData->AddTryTrainNum(1);
    if (rlCardEventConf) ClosingTalk(rlCardEventConf->eventgiveup, rlCardEventConf->id);
    else tLog::LogError("card event: no event row; the give-up talk is skipped", "");
    StreetRun::Redraw();
}
