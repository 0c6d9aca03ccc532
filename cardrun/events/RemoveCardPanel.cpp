#include "cardrun/events/RemoveCardPanel.h"

#include "cardrun/MysticalPersonUI.h"
#include "cardrun/SeaCardMysticalPersonUI.h"
#include "cardrun/events/EventParts.h"
#include "cardrun/events/RemoveCardUI.h"
#include "cardrun/events/SeaCardRemoveCardUI.h"
#include "cardrun/frame/RunMode.h"
#include "cards/view/EffectCallback.h"
#include "data/player/UserData.h"
#include "engine/anim/Animator.h"
#include "shell/audio/AudioUtil.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/PopBox.h"
#include "shell/dialogs/ReminderUI.h"
#include "shell/log/tLog.h"

template <class Mode, class Self> void RemoveCardPanel<Mode, Self>::publicUI() {
    auto bag = Mode::Bag();
    this->allCard = bag ? bag->cardBag : std::vector<std::shared_ptr<RogueLikeCard>>{};
    if (!this->OpenList(PanelPath)) return;
    // The removal plays on the slot's animator only when the card goes.
    for (int i = 1; i <= this->pageNum; ++i)
        if (eng::GameObject* g = UIHelper::Get(this->listBag, "playercard_" + std::to_string(i)))
            if (auto* a = g->GetComponent<eng::Animator>()) a->SetEnabled(false);
}

template <class Mode, class Self> bool RemoveCardPanel<Mode, Self>::Open() {
    if constexpr (Mode::kTrial) static_cast<Self&>(*this).rogueLikeCardBag = Mode::Bag();
    if (!Mode::Bag()) {
        tLog::LogError("card removal: no run to remove a card from", "");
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

template <class Mode, class Self> void RemoveCardPanel<Mode, Self>::InitRemoveCard() {
    if (!Open()) return;
    Mode::GetFrame()->AddTwoButtons("Tid_1115", [] { Self::GetInstance()->GiveUp(); }, "Tid_1121",
                                    [] { Self::GetInstance()->Confirm(false); });
    if (!this->data) {
        tLog::Log("card removal: the deck is empty; only giving up is offered", "", 1);
        if (eng::GameObject* b = UIHelper::Get(Mode::GetFrame()->buttonbag, "Button2")) b->SetActive(false);
    }
}

template <class Mode, class Self> void RemoveCardPanel<Mode, Self>::InitRemoveCardByCoins() {
    if (!Open()) return;
    auto frame = Mode::GetFrame();
    auto giveUp = [] { Self::GetInstance()->GiveUp(); };
    auto confirm = [] { Self::GetInstance()->Confirm(true); };
    if constexpr (Mode::kTrial) {
        frame->AddTwoButtonsAndHP("Tid_1115", giveUp, "Tid_1121", confirm, "-" + std::to_string(kHp));
    } else {
        price = Mode::Bag()->CheckSecretWeapon("secretweapon_1") ? kCoins / 2 : kCoins;
        frame->AddTwoButtonsAndGold("Tid_1115", giveUp, "Tid_1121", confirm, std::to_string(price));
    }
    if (!this->data) {
        tLog::Log("card removal: the deck is empty; only giving up is offered", "", 1);
        if (eng::GameObject* b = UIHelper::Get(frame->buttonbag, "Button2")) b->SetActive(false);
    }
}

template <class Mode, class Self> void RemoveCardPanel<Mode, Self>::Confirm(bool paid) {
    auto bag = Mode::Bag();
    if (!bag || !this->data) return;
    if (paid) {
        if constexpr (Mode::kTrial) {
            if (bag->curhp < kHp) {
                ReminderUI::GetInstance()->InitReminderUI("生命值不足", "", nullptr);
                return;
            }
        } else {
            if (!Grid::userData || Grid::userData->money < price) {
                ReminderUI::GetInstance()->InitReminderUI("Tid_1171", "", nullptr);
                return;
            }
        }
    }
    RemoveListeners();
    payFailed_ = false;
    AddEffect(
        [paid] {
            auto p = Self::GetInstance();
            auto b = Mode::Bag();
            if (paid && b) {
                if constexpr (Mode::kTrial) {
                    b->deductHp(kHp);
                    PopBox::GetInstance()->PopMessage("21", "21", -kHp);
                } else if (!Grid::userData || !Grid::userData->ChangeMoney(-p->price, false)) {
                    tLog::LogError("card removal: the " + std::to_string(p->price) +
                                       " coins could not be paid; nothing is removed and the event is given up",
                                   "");
                    p->payFailed_ = true;
                    return;
                } else {
                    AudioUtil::PlaySound("ReduceCoins");
                }
            }
            if (p->data) PopBox::GetInstance()->PopMessage("26", p->data->id, 1);
        },
        [] {
            auto p = Self::GetInstance();
            if (p->payFailed_) {
                p->GiveUpEvent();
                Mode::GetFrame()->GiveUpEvent();
                return;
            }
            if (auto b = Mode::Bag()) b->RemoveCard(p->data);
            p->GiveUpEvent();
            Mode::GetFrame()->ExecuteEvent();
        });
}

template <class Mode, class Self> void RemoveCardPanel<Mode, Self>::GiveUp() {
    GiveUpEvent();
    Mode::GetFrame()->GiveUpEvent();
}

template <class Mode, class Self>
void RemoveCardPanel<Mode, Self>::AddEffect(Global::CallBack atPay, Global::CallBack atRemove) {
    AudioUtil::PlaySound("RemoveCard");
    eng::GameObject* slot = eventparts::Part(this->listBag, PanelPath, "playercard_" + std::to_string(this->currentCardNum));
    eng::GameObject* host = slot ? slot : this->listPanel.get();
    if (!host) {
        if (atPay) atPay();
        if (atRemove) atRemove();
        return;
    }
    if (slot)
        if (auto* a = slot->GetComponent<eng::Animator>()) {
            a->SetEnabled(true);
            a->Play("Remove");
        }
    host->AddComponent<EffectCallback>()->InitCallBack(std::move(atPay), std::move(atRemove), kPayAt, kRemoveAt);
}

template <class Mode, class Self> void RemoveCardPanel<Mode, Self>::RemoveListeners() {
    this->DetachList();
    Mode::GetFrame()->RemoveListeners();
}

template <class Mode, class Self> void RemoveCardPanel<Mode, Self>::GiveUpEvent() {
    auto keep = Self::GetInstance();
    Mode::MarkDone();
    DestroyPanel();
    Mode::Redraw();
}

template <class Mode, class Self> void RemoveCardPanel<Mode, Self>::DestroyPanel() {
    auto frame = Mode::GetFrame();
    frame->CloseEventPanels(1);
    frame->DestroyPanel();
}

template class RemoveCardPanel<StreetRun, RemoveCardUI>;
template class RemoveCardPanel<TrialRun, SeaCardRemoveCardUI>;
