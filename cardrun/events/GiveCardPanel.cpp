#include "cardrun/events/GiveCardPanel.h"

#include "cardrun/MysticalPersonUI.h"
#include "cardrun/SeaCardMysticalPersonUI.h"
#include "cardrun/events/EventParts.h"
#include "cardrun/events/GiveCardUI.h"
#include "cardrun/events/SeaCardGiveCardUI.h"
#include "cardrun/frame/RunMode.h"
#include "shell/dialogs/ReminderUI.h"
#include "shell/log/tLog.h"

template <class Mode, class Self> void GiveCardPanel<Mode, Self>::ShowPanel() {
    if constexpr (Mode::kTrial) static_cast<Self&>(*this).rogueLikeCardBag = Mode::Bag();
    extract = Mode::GetFrame()->PushEventPanel(PanelPath);
    if (!extract) {
        Close();
        return;
    }
    RefreshUI();
}

template <class Mode, class Self> void GiveCardPanel<Mode, Self>::RefreshUI() {
    extractBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(extract.get(), nullptr, false);
    rlCard = nullptr;
    if (auto bag = Mode::Bag()) {
        const std::string id = bag->GetCardByRank(kRank, Mode::LockCards(), Mode::DrawPort());
        if (!id.empty()) rlCard = std::make_shared<RogueLikeCard>(id, false);
    } else {
        tLog::LogError("card gift: no run to give a card in", "");
    }
    if (rlCard) eventparts::ShowCard(extractBag, PanelPath, "playercard_1", rlCard);
    else eventparts::SetActive(extractBag, PanelPath, "playercard_1", false);
    RefreshSkill();
    AddListeners();
}

template <class Mode, class Self> void GiveCardPanel<Mode, Self>::RefreshSkill() {
    eventparts::ShowSkill(extractBag, PanelPath, "ExplainText1", "ExplainText2", rlCard);
}

template <class Mode, class Self> void GiveCardPanel<Mode, Self>::AddListeners() {
    auto frame = Mode::GetFrame();
    frame->AddTwoButtons(
        "Tid_1179",
        [] {
            Mode::GetFrame()->RemoveListeners();
            Self::GetInstance()->Close();
        },
        "Tid_1180", [] { Self::GetInstance()->Take(); });
    if (!rlCard) {
        tLog::Log("card gift: no card was drawn; only declining is offered", "", 1);
        if (eng::GameObject* take = UIHelper::Get(frame->buttonbag, "Button2")) take->SetActive(false);
    }
}

template <class Mode, class Self> void GiveCardPanel<Mode, Self>::Take() {
    auto bag = Mode::Bag();
    if (!bag || !rlCard) return;
    if (!bag->GetNewCard(rlCard)) {
        ReminderUI::GetInstance()->InitReminderUI("Tid_1165", "", nullptr);
        return;
    }
    Mode::GetFrame()->RemoveListeners();
    eventparts::ToastCardGained(rlCard);
    AddEffect([] {
        eventparts::RemoveEffect("CardObtainTX");
        Self::GetInstance()->Close();
    });
}

template <class Mode, class Self> void GiveCardPanel<Mode, Self>::AddEffect(Global::CallBack callback) {
    eventparts::PlayObtainEffect(rlCard, std::move(callback));
}

template <class Mode, class Self> void GiveCardPanel<Mode, Self>::DestroyPanel() {
    auto frame = Mode::GetFrame();
    frame->CloseEventPanels(1);
    frame->DestroyPanel();
}

template <class Mode, class Self> void GiveCardPanel<Mode, Self>::Close() {
    Mode::GetFrame()->CloseAllEventPanels();
    Mode::AfterStartEvent();
}

template class GiveCardPanel<StreetRun, GiveCardUI>;
template class GiveCardPanel<TrialRun, SeaCardGiveCardUI>;
