#include "cardrun/events/LevelUpPanels.h"

#include "cardrun/MysticalPersonUI.h"
#include "cardrun/SeaCardMysticalPersonUI.h"
#include "cardrun/events/CardLevelUpUI.h"
#include "cardrun/events/EventParts.h"
#include "cardrun/events/LevelUpCardUI.h"
#include "cardrun/heals/RestoreHpOrLevelupUI.h"
#include "cardrun/events/SeaCardCardLevelUpUI.h"
#include "cardrun/events/SeaCardLevelUpCardUI.h"
#include "cardrun/heals/SeaCardRestoreHpOrLevelupUI.h"
#include "cardrun/frame/RunMode.h"
#include "cards/view/EffectCallback.h"
#include "shell/audio/AudioUtil.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/dialogs/PopBox.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"

// ---- the list ----

template <class Mode, class Self, class View, class Choice>
std::vector<std::shared_ptr<RogueLikeCard>> LevelUpListPanel<Mode, Self, View, Choice>::CheckLevelUpCard() {
    std::vector<std::shared_ptr<RogueLikeCard>> out;
    if (auto bag = Mode::Bag())
        for (const auto& c : bag->cardBag)
            if (c && c->IsCardLevelUp()) out.push_back(c);
    return out;
}

template <class Mode, class Self, class View, class Choice> void LevelUpListPanel<Mode, Self, View, Choice>::publicUI() {
    this->allCard = CheckLevelUpCard();
    this->OpenList(PanelPath);
}

template <class Mode, class Self, class View, class Choice> bool LevelUpListPanel<Mode, Self, View, Choice>::Open() {
    if constexpr (Mode::kTrial) static_cast<Self&>(*this).rogueLikeCardBag = Mode::Bag();
    if (!Mode::Bag()) {
        tLog::LogError("card level-up: no run to level a card in", "");
        Mode::GetFrame()->CloseAllEventPanels();
        return false;
    }
    publicUI();
    if (!this->listPanel) {
        Mode::GetFrame()->CloseAllEventPanels();
        return false;
    }
    return true;
}

template <class Mode, class Self, class View, class Choice>
void LevelUpListPanel<Mode, Self, View, Choice>::HideConfirmWhenEmpty() {
    if (this->data) return;
    tLog::Log("card level-up: no card of the deck can be levelled; only the way back is offered", "", 1);
    if (eng::GameObject* b = UIHelper::Get(Mode::GetFrame()->buttonbag, "Button2")) b->SetActive(false);
}

template <class Mode, class Self, class View, class Choice>
void LevelUpListPanel<Mode, Self, View, Choice>::InitLevelUpCardPanel() {
    if (!Open()) return;
    Mode::GetFrame()->AddTwoButtons(
        "Tid_1115",
        [] {
            auto p = Self::GetInstance();
            p->RemoveListeners();
            p->GiveUpEvent();
            Mode::GetFrame()->GiveUpEvent();
        },
        "Tid_1170",
        [] {
            auto p = Self::GetInstance();
            if (p->data) View::GetInstance()->InitCardLevelUpUI(p->data);
        });
    HideConfirmWhenEmpty();
}

template <class Mode, class Self, class View, class Choice>
void LevelUpListPanel<Mode, Self, View, Choice>::InitTwoEventLevelUpCardPanel() {
    Mode::GetFrame()->AddCardBg();
    if (!Open()) return;
    Mode::GetFrame()->AddTwoButtons(
        "Tid_509",
        [] {
            // Back to event 10's choice over the background that stays; the port stays open.
            Mode::GetFrame()->CloseEventPanels(2);
            Choice::GetInstance()->InitRestoreHpOrLevelPanle();
        },
        "Tid_1170",
        [] {
            auto p = Self::GetInstance();
            if (p->data) View::GetInstance()->InitSwitchCardLevelUpUI(p->data);
        });
    HideConfirmWhenEmpty();
}

template <class Mode, class Self, class View, class Choice>
void LevelUpListPanel<Mode, Self, View, Choice>::RemoveListeners() {
    this->DetachList();
    Mode::GetFrame()->RemoveListeners();
}

template <class Mode, class Self, class View, class Choice>
void LevelUpListPanel<Mode, Self, View, Choice>::GiveUpEvent() {
    auto keep = Self::GetInstance();
    Mode::MarkDone();
    DestroyPanel();
    Mode::Redraw();
}

template <class Mode, class Self, class View, class Choice>
void LevelUpListPanel<Mode, Self, View, Choice>::DestroyPanel() {
    auto frame = Mode::GetFrame();
    frame->CloseEventPanels(1);
    frame->DestroyPanel();
}

// ---- the level-up view ----

template <class Mode, class Self, class List>
void CardLevelUpPanel<Mode, Self, List>::InitCardLevelUpUI(std::shared_ptr<RogueLikeCard> data) {
    Open(std::move(data));
}

template <class Mode, class Self, class List>
void CardLevelUpPanel<Mode, Self, List>::InitSwitchCardLevelUpUI(std::shared_ptr<RogueLikeCard> data) {
    Open(std::move(data));
}

template <class Mode, class Self, class List>
void CardLevelUpPanel<Mode, Self, List>::Open(std::shared_ptr<RogueLikeCard> data) {
    if constexpr (Mode::kTrial) static_cast<Self&>(*this).rogueLikeCardBag = Mode::Bag();
    rogueLikeCard = std::move(data);
    auto frame = Mode::GetFrame();
    lvCardPanel = frame->PushEventPanel(PanelPath);
    if (!lvCardPanel) return;
    LvBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(lvCardPanel.get(), nullptr, false);
    InitCard();
    frame->AddTwoButtonsUpdateZIndex("Tid_509", [] { Self::GetInstance()->DestroyPanel(); }, "Tid_1129",
                                     [] { Self::GetInstance()->Confirm(); });
}

template <class Mode, class Self, class List> void CardLevelUpPanel<Mode, Self, List>::InitCard() {
    auto frame = Mode::GetFrame();
    const auto& row = frame->rlCardEventConf;
    eventparts::SetText(LvBag, PanelPath, "Title", row ? LanguageUtil::get(row->name) : "");
    eventparts::SetText(LvBag, PanelPath, "talkBgText", row ? LanguageUtil::get(row->info) : "");
    if (!rogueLikeCard) return;
    // The levelled form on show is a card of its own; the deck's card changes only on confirming.
    auto levelled = std::make_shared<RogueLikeCard>(rogueLikeCard->id, true);
    eventparts::ShowCard(LvBag, PanelPath, "playercard_1", rogueLikeCard);
    eventparts::ShowCard(LvBag, PanelPath, "playercard_2", levelled);
    eventparts::ShowSkill(LvBag, PanelPath, "ExplainText1", "ExplainText2", rogueLikeCard);
    eventparts::ShowSkill(LvBag, PanelPath, "ExplainTextLV1", "ExplainTextLV2", levelled);
}

template <class Mode, class Self, class List> void CardLevelUpPanel<Mode, Self, List>::Confirm() {
    if (!rogueLikeCard) return;
    List::GetInstance()->RemoveListeners();
    AddEffect([] { Self::GetInstance()->Finish(); });
}

template <class Mode, class Self, class List>
void CardLevelUpPanel<Mode, Self, List>::AddEffect(Global::CallBack callback) {
    eng::GameObject* fx = UIManager::PushUI(EffectPath);
    AudioUtil::PlaySound(Mode::kTrial ? "m_cardLevel" : "getSecret");
    PopBox::GetInstance()->PopMessage("24", rogueLikeCard->id, 1);
    if (!fx) {
        if (callback) callback();
        return;
    }
    DecendantsBag bag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(fx, nullptr, false);
    eventparts::ShowCard(bag, EffectPath, "NewCard", std::make_shared<RogueLikeCard>(rogueLikeCard->id, true));
    fx->AddComponent<EffectCallback>()->InitCallBack(std::move(callback), nullptr, eventparts::ClipLength(fx, "CardUpgrade"), 0);
}

template <class Mode, class Self, class List> void CardLevelUpPanel<Mode, Self, List>::Finish() {
    auto keep = Self::GetInstance();
    if (rogueLikeCard) rogueLikeCard->LevelUpCard();
    eventparts::RemoveEffect("CardUpgradeTX");
    Mode::MarkDone();
    // The view, its row, the list, its row and the background: every panel of the event.
    Mode::GetFrame()->CloseAllEventPanels();
    Mode::Redraw();
    Mode::GetFrame()->ExecuteEvent();
}

template <class Mode, class Self, class List> void CardLevelUpPanel<Mode, Self, List>::DestroyPanel() {
    Mode::GetFrame()->CloseEventPanels(2);
}

template class LevelUpListPanel<StreetRun, LevelUpCardUI, CardLevelUpUI, RestoreHpOrLevelupUI>;
template class LevelUpListPanel<TrialRun, SeaCardLevelUpCardUI, SeaCardCardLevelUpUI, SeaCardRestoreHpOrLevelupUI>;
template class CardLevelUpPanel<StreetRun, CardLevelUpUI, LevelUpCardUI>;
template class CardLevelUpPanel<TrialRun, SeaCardCardLevelUpUI, SeaCardLevelUpCardUI>;
