/*
 * Pays out a won battle, offers a card after stronger enemies, and leads through the enemy's talk
 * out of the battle. Init builds the panel and a separate button row; taking a card or leaving
 * detaches the buttons, pays once and ends in Out, which picks the way back by run mode. The paid_
 * flag is shared by both endings and lets only the first one count. Out can also be called without
 * Init, so it works out the mode and the enemy for itself.
 */
#include "cards/results/NewCardGamewinUI.h"

#include "cardrun/RoadTrialInitData.h"
#include "cards/RogueLikeCardBag.h"
#include "cards/battle/ui/NewCardUIHelper.h"
#include "cards/chat/CardEventChatUI.h"
#include "cards/chat/CardRunMode.h"
#include "cards/chat/CardTalk.h"
#include "cards/view/CardView.h"
#include "data/player/UserData.h"
#include "data/rows/cards/RLcardskillconf.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "shell/audio/AudioUtil.h"
#include "shell/cache/AnimUtil.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/dialogs/PopBox.h"
#include "shell/dialogs/ReminderUI.h"
#include "shell/log/tLog.h"
#include "shell/scene/LoadingSceneManager.h"
#include "shell/scene/RogueLikeCardSceneInitData.h"
#include "shell/ui/UIManager.h"

namespace {
// The scene's enemy id comes first, then the row of the last battle. With neither, the id is empty
// and the callers have to cope with a missing row.
std::string BeatenEnemy() {
    if (RogueLikeCardSceneInitData::enemyId) return *RogueLikeCardSceneInitData::enemyId;
    const Roguelikecardbattleconf* row = cardrunmode::LastBattleRow();
    return row ? row->id : std::string();
}

// The beaten enemy's row from the table of the battle's mode; none (logged by the row) when missing.
std::optional<Roguelikecardbattleconf> EnemyRow(bool trial) { return Roguelikecardbattleconf::ById(BeatenEnemy(), trial); }

eng::Button* ButtonIn(const DecendantsBag& bag, const std::string& resource, const std::string& part) {
    eng::GameObject* g = DialogParts::Find(bag, resource, part);
    return g ? g->GetComponent<eng::Button>() : nullptr;
}

void LoadPort() { LoadingSceneManager::LoadingScene("Port"); }
}  // namespace

// The order of the two relic checks matters, because the second overrides the first. An enemy
// worth 50 gives 100 with "secretweapon_2", and 0 as soon as "secretweapon_3" is held, with or
// without the other. A null run gives the plain 50.
int NewCardGamewinUI::Coins(const Roguelikecardbattleconf& enemy, const RogueLikeCardBag* run) {
    int money = enemy.money;
    if (run && run->CheckSecretWeapon("secretweapon_2")) money *= 2;
    if (run && run->CheckSecretWeapon("secretweapon_3")) money = 0;
    return money;
}

void NewCardGamewinUI::Init() {
    // The open panel marks a reward in progress; a second call would reset paid_ and allow another
    // payment.
    if (gamewinUI) return;
    tLog::Log("胜利音效", "", 1);
    AudioUtil::PlayMusic("m_win", false);
    trial_ = cardrunmode::ByBattle() == CardRunMode::Trial;
    enemy_ = EnemyRow(trial_);
    if (!enemy_) {
        // No row to reward from: straight to the talk and the way back.
        tLog::LogError("card reward: no battle row " + BeatenEnemy() + "; no reward", "");
        // Leaves through Out and not Leave, because no coins have been worked out yet and nothing
        // is to be paid.
        Out();
        return;
    }
    // Closing the panel destroys the instance, and with it the offer, the selection and paid_, so
    // the next win starts fresh.
    eng::GameObject* panel = UIManager::PushUI(PanelPath, [] { NewCardGamewinUI::DestroyInstance(); });
    if (!panel) {
        tLog::LogError("UI resource " + PanelPath + " is missing; no reward panel", "");
        Out();
        return;
    }
    gamewinUI = panel;
    gamewinUIBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
    rogueLikeCardBag = cardrunmode::Run(trial_ ? CardRunMode::Trial : CardRunMode::Street);
    paid_ = false;

    // Fixed here so that PayOnce pays exactly the sum the panel shows, even if the run's relics
    // change in between.
    money_ = Coins(*enemy_, rogueLikeCardBag.get());
    DialogParts::SetText(gamewinUIBag, PanelPath, "text_money_2", std::to_string(money_));
    if (trial_)
        for (const char* part : {"text_money_2", "text_money_1", "Image_money"}) DialogParts::SetActive(gamewinUIBag, PanelPath, part, false);
    DialogParts::SetText(gamewinUIBag, PanelPath, "talkBgText", LanguageUtil::get("cardeventinfo_17"));

    // A type "1" enemy drops no card: nothing is drawn, rlCardConf stays empty, and the single
    // button can only lead to Leave.
    if (enemy_->type == "1") {
        DialogParts::SetActive(gamewinUIBag, PanelPath, "cardselect", false);
        eng::GameObject* row = UIManager::PushUI(OneButtonPath);
        oneButton_ = row;
        // With no row there is no button to press, so Leave runs at once; the coins are still paid
        // and the talk follows.
        if (!row) {
            tLog::LogError("UI resource " + OneButtonPath + " is missing; the reward goes on by itself", "");
            Leave();
            return;
        }
        DecendantsBag bag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(row, nullptr, true);
        DialogParts::SetText(bag, OneButtonPath, "Text2", LanguageUtil::get("Tid_24"));
        DialogParts::OnClick(bag, OneButtonPath, "Button2", [] { NewCardGamewinUI::GetInstance()->Leave(); });
        return;
    }

    DialogParts::SetActive(gamewinUIBag, PanelPath, "cardselect", true);
    // Must be settled before the draw and RefreshUI, as num is the number of cards drawn and also
    // part of the view names.
    num = rogueLikeCardBag && rogueLikeCardBag->CheckSecretWeapon("secretweapon_8") ? 3 : 2;
    DialogParts::SetActive(gamewinUIBag, PanelPath, "cardlayout2", num == 2);
    DialogParts::SetActive(gamewinUIBag, PanelPath, "cardlayout3", num == 3);
    GetCardConfList(*enemy_);
    // Selects the first card before the buttons exist, so "Button2" has something to take unless
    // the draw was empty.
    RefreshUI();

    eng::GameObject* row = UIManager::PushUI(TwoButtonPath);
    twoButton_ = row;
    // The fallback skips the card offer: Leave pays the coins but adds no card to the deck.
    if (!row) {
        tLog::LogError("UI resource " + TwoButtonPath + " is missing; the reward goes on by itself", "");
        Leave();
        return;
    }
    DecendantsBag bag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(row, nullptr, true);
    DialogParts::SetText(bag, TwoButtonPath, "Text2", LanguageUtil::get("Tid_1116"));
    DialogParts::OnClick(bag, TwoButtonPath, "Button2", [] { NewCardGamewinUI::GetInstance()->TakeSelected(); });
    DialogParts::SetText(bag, TwoButtonPath, "Text1", LanguageUtil::get("Tid_1176"));
    DialogParts::OnClick(bag, TwoButtonPath, "Button1", [] { NewCardGamewinUI::GetInstance()->Leave(); });
}

void NewCardGamewinUI::GetCardConfList(const Roguelikecardbattleconf& enemy) { cardConfList = enemy.GetDropCard(num); }

eng::GameObject* NewCardGamewinUI::CardViewObject(int k) const {
    // The name holds the layout size and a position counted from 1: with num 3 and k 2 it is
    // "playercard3_2".
    return DialogParts::Find(gamewinUIBag, PanelPath, "playercard" + std::to_string(num) + "_" + std::to_string(k));
}

void NewCardGamewinUI::RefreshUI() {
    for (int k = 1; k <= num; ++k) {
        eng::GameObject* view = CardViewObject(k);
        if (!view) continue;
        // A draw that came up short leaves its last views empty.
        if (k > static_cast<int>(cardConfList.size())) {
            view->SetActive(false);
            continue;
        }
        view->SetActive(true);
        CardView* face = view->GetComponent<CardView>();
        if (!face) face = view->AddComponent<CardView>();
        face->RefreshCardView(std::make_shared<RogueLikeCard>(cardConfList[k - 1]));
        if (auto* b = view->GetComponent<eng::Button>()) {
            // Old listeners go first, so refreshing again does not make one click select several
            // times.
            b->onClick.Clear();
            b->onClick.Add([k] {
                auto ui = NewCardGamewinUI::GetInstance();
                // The size is checked again at click time, since the list may have been drawn anew
                // after the listener was added.
                if (k <= static_cast<int>(ui->cardConfList.size())) ui->Onclick(ui->cardConfList[k - 1], k);
            });
        }
    }
    // Preselects the first offer through the same path as a click, which also fills the skill
    // texts.
    if (!cardConfList.empty()) Onclick(cardConfList[0], 1);
}

void NewCardGamewinUI::Onclick(const RogueLikeCardConf& cardconf, int index) {
    // Keeps a copy of the row, so the selection does not dangle if cardConfList is replaced.
    rlCardConf = cardconf;
    // Walks all the views, not just the clicked one, so that exactly one card can look selected at
    // a time.
    for (int k = 1; k <= num; ++k) {
        eng::GameObject* view = CardViewObject(k);
        CardView* face = view ? view->GetComponent<CardView>() : nullptr;
        if (!face) continue;
        if (k == index) face->SelecteState();
        else face->HideSelectedState();
    }
    RefreshSkill();
}

void NewCardGamewinUI::RefreshSkill() {
    // No selection, or a card without a skill, empties both texts instead of leaving those of the
    // previous card.
    const RLcardskillconf* skill = rlCardConf ? rlCardConf->skill.get() : nullptr;
    DialogParts::SetText(gamewinUIBag, PanelPath, "ExplainText1", skill ? LanguageUtil::get(skill->skill) : "");
    DialogParts::SetText(gamewinUIBag, PanelPath, "ExplainText2", skill ? LanguageUtil::get(skill->skillinfo) : "");
}

bool NewCardGamewinUI::TakeSelected() {
    // Refuses when the reward is already settled, when nothing is selected, or when there is no
    // run to put the card in.
    if (paid_ || !rlCardConf || !rogueLikeCardBag) return false;
    auto card = std::make_shared<RogueLikeCard>(*rlCardConf);
    // The deck is asked before anything is detached or paid, so a refusal leaves the panel as it
    // was, with both buttons working.
    if (!rogueLikeCardBag->GetNewCard(card)) {
        // The deck is full: the offer stays, and the player may still skip.
        ReminderUI::GetInstance()->InitReminderUI("Tid_1165", "", nullptr);
        return false;
    }
    // From here the reward is settled. The buttons go dead before the effect starts, because the
    // panel stays on screen while it plays.
    DetachButtons();
    PopBox::GetInstance()->PopMessage(rlCardConf->IsLevelled() ? "25" : "23", card->id, 1);
    PayOnce();
    // The talk waits for the effect's end; paid_ is already set, so a Leave in the meantime
    // returns at once.
    AddEffect([] { NewCardGamewinUI::GetInstance()->Out(); });
    return true;
}

void NewCardGamewinUI::Leave() {
    // Covers a press after the card was taken or the coins were paid: without it the talk would
    // start a second time.
    if (paid_) return;
    DetachButtons();
    PayOnce();
    Out();
}

void NewCardGamewinUI::PayOnce() {
    if (paid_) return;
    // Marked before the money changes, so a call made from within the change cannot pay again. A
    // trial is marked as paid too, but gets no coins.
    paid_ = true;
    if (!trial_ && Grid::userData) Grid::userData->ChangeMoney(money_, false);
}

void NewCardGamewinUI::DetachButtons() {
    // Init opens one of the two rows at most, so the other reference is empty and its branch is
    // skipped.
    if (eng::GameObject* row = oneButton_.get()) {
        DecendantsBag bag = UIHelper::BuildDecendantsBag(row, nullptr, false);
        if (auto* b = ButtonIn(bag, OneButtonPath, "Button2")) b->onClick.Clear();
    }
    if (eng::GameObject* row = twoButton_.get()) {
        DecendantsBag bag = UIHelper::BuildDecendantsBag(row, nullptr, false);
        for (const char* part : {"Button1", "Button2"})
            if (auto* b = ButtonIn(bag, TwoButtonPath, part)) b->onClick.Clear();
    }
}

// Shows the taken card in the obtain effect and runs the callback after it. The wait is the length
// of the "CardObtainTX" clip; with no window or no clip it is 0, so the callback is still
// scheduled and the player is not stuck.
void NewCardGamewinUI::AddEffect(Global::CallBack callback) {
    eng::GameObject* fx = UIManager::PushUI(ObtainPath);
    AudioUtil::PlaySound("GetCard");
    float length = 0.0f;
    if (fx) {
        DecendantsBag bag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(fx, nullptr, false);
        if (eng::GameObject* view = DialogParts::Find(bag, ObtainPath, "NewCard")) {
            CardView* face = view->GetComponent<CardView>();
            if (!face) face = view->AddComponent<CardView>();
            if (rlCardConf) face->RefreshCardView(std::make_shared<RogueLikeCard>(*rlCardConf));
        }
        auto clip = AnimUtil::GetAnimationClip(fx->GetComponent<eng::Animator>(), "CardObtainTX");
        length = clip ? clip->length : 0.0f;
    } else {
        tLog::LogError("UI resource " + ObtainPath + " is missing; the new card is not shown", "");
    }
    NewCardUIHelper::PlayMAndDoSomeThing(length, [callback] {
        UIManager::PopSpecifiedUI("CardObtainTX");
        if (callback) callback();
    });
}

// Picks the closing button now but shows it only after the talk: a trial goes back to its map, a
// street win to the port. Mode and enemy are read afresh because CardWindowsUI::Win calls this for
// plain trial enemies without Init.
void NewCardGamewinUI::Out() {
    const bool trial = cardrunmode::ByBattle() == CardRunMode::Trial;
    const CardRunMode mode = cardrunmode::ByBattle();
    std::optional<Roguelikecardbattleconf> enemy = EnemyRow(trial);
    Global::PortBuildPeople = {"6053", enemy ? enemy->name : std::string()};
    Global::CallBack after;
    if (mode == CardRunMode::Trial) {
        after = [] {
            CardEventChatUI::GetInstance()->ShowOneButton("确定", [] {
                RoadTrialInitData::RoadTrialId = ::RoadTrialId::map;
                LoadingSceneManager::LoadingScene("TryTrainScene");
            });
        };
    } else {
        if (mode != CardRunMode::Street)
            tLog::LogError("card reward: the battle has no run mode; the talk ends with the way to the port", "");
        const Roguelikecardbattleconf* fought = cardrunmode::LastBattleRow();
        // The share button needs a street battle whose row has share "1"; every other case outside
        // the trial gets the plain button. Both lead to the port.
        const bool share = mode == CardRunMode::Street && fought && fought->share == "1";
        after = [share] {
            if (share) CardEventChatUI::GetInstance()->ShowShareButton(LoadPort);
            else CardEventChatUI::GetInstance()->ShowOneButton("Tid_1162", LoadPort);
        };
    }
    // With no enemy row the talk gets an empty id, and the way out is still handed over.
    CardTalk::Play(enemy ? enemy->battlewin : std::string(), "event_20", std::move(after));
}
