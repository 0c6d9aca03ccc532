#include "cardrun/events/LifecardPanel.h"

#include "cardrun/MysticalPersonUI.h"
#include "cardrun/SeaCardMysticalPersonUI.h"
#include "cardrun/events/EventParts.h"
#include "cardrun/events/LifecardUI.h"
#include "cardrun/events/SeaCardLifecardUI.h"
#include "cardrun/frame/RunMode.h"
#include "cards/view/EffectCallback.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/ui/Slider.h"
#include "shell/audio/AudioUtil.h"
#include "shell/core/Global.h"
#include "shell/dialogs/PopBox.h"
#include "shell/dialogs/ReminderUI.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"

namespace {
eng::Slider* SliderOf(const DecendantsBag& bag, const std::string& path, const std::string& part) {
    eng::GameObject* g = eventparts::Part(bag, path, part);
    return g ? g->GetComponent<eng::Slider>() : nullptr;
}

std::string HpText(int cur, int max) { return std::to_string(cur) + "/" + std::to_string(max); }
}  // namespace

template <class Mode, class Self> float LifecardPanel<Mode, Self>::BarBefore(int cur, int max) {
    return max > 0 ? static_cast<float>(cur) / static_cast<float>(max) * 100.0f : 0.0f;
}

template <class Mode, class Self> float LifecardPanel<Mode, Self>::BarAfter(int cur, int max, int price) {
    return max > 0 ? static_cast<float>(static_cast<int>(static_cast<float>(cur - price) / static_cast<float>(max) * 100.0f))
                   : 0.0f;
}

template <class Mode, class Self> void LifecardPanel<Mode, Self>::InitLifecardUI() {
    if constexpr (Mode::kTrial) static_cast<Self&>(*this).rogueLikeCardBag = Mode::Bag();
    auto frame = Mode::GetFrame();
    addMaxHpPanel = frame->PushEventPanel(PanelPath, [] { Self::DestroyInstance(); });
    if (!addMaxHpPanel) {
        frame->CloseAllEventPanels();
        Mode::AfterStartEvent();
        return;
    }
    addMaxHpBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(addMaxHpPanel.get(), nullptr, false);
    frame->AddTwoButtonsAndHP(
        "Tid_1179",
        [] {
            Mode::GetFrame()->RemoveListeners();
            Self::GetInstance()->DestroyPanel();
        },
        "Tid_1180", [] { Self::GetInstance()->Pay(); }, std::to_string(hp));
    InitUI();
}

template <class Mode, class Self> void LifecardPanel<Mode, Self>::InitUI() {
    auto bag = Mode::Bag();
    if (!bag) {
        tLog::LogError("card for HP: no run to offer a card in", "");
        return;
    }
    const int cur = bag->curhp, max = bag->hp;
    for (const char* s : {"playerslider_r", "playerslider_y"})
        if (eng::Slider* sl = SliderOf(addMaxHpBag, PanelPath, s)) sl->SetValueWithoutNotify(BarBefore(cur, max));
    eventparts::SetText(addMaxHpBag, PanelPath, "lifetext_1", HpText(cur, max));
    rogueLikeCard = nullptr;
    const std::string id = bag->GetCardByRank("SS", Mode::LockCards(), Mode::DrawPort());
    if (!id.empty()) rogueLikeCard = std::make_shared<RogueLikeCard>(id, false);
    if (rogueLikeCard) eventparts::ShowCard(addMaxHpBag, PanelPath, "playercard_1", rogueLikeCard);
    else eventparts::SetActive(addMaxHpBag, PanelPath, "playercard_1", false);
    eventparts::ShowSkill(addMaxHpBag, PanelPath, "ExplainText1", "ExplainText2", rogueLikeCard);
    if (!rogueLikeCard)
        if (eng::GameObject* pay = UIHelper::Get(Mode::GetFrame()->buttonbag, "Button2")) pay->SetActive(false);
}

template <class Mode, class Self> void LifecardPanel<Mode, Self>::Pay() {
    auto bag = Mode::Bag();
    if (!bag || !rogueLikeCard) return;
    if (bag->curhp < hp) {
        ReminderUI::GetInstance()->InitReminderUI("Tid_1164", "", nullptr);
        return;
    }
    // The deck's room is tested before the HP go, so the HP always buy the card.
    if (bag->cardBag.size() >= static_cast<size_t>(Global::maxNewCardNum)) {
        ReminderUI::GetInstance()->InitReminderUI("Tid_1165", "", nullptr);
        return;
    }
    Mode::GetFrame()->RemoveListeners();
    AddEffect();
}

template <class Mode, class Self> void LifecardPanel<Mode, Self>::AddEffect() {
    auto bag = Mode::Bag();
    paidCur_ = bag->curhp;
    paidMax_ = bag->hp;
    eng::GameObject* life = eventparts::Part(addMaxHpBag, PanelPath, "life");
    if (!life) {
        // Nothing to time the steps on: the card is given at once.
        GiveCard();
        return;
    }
    auto* timer = life->AddComponent<EffectCallback>();
    timer->InitCallBack(
        [] {
            auto p = Self::GetInstance();
            eventparts::SetText(p->addMaxHpBag, PanelPath, "lifetext_1", HpText(p->paidCur_ - p->hp, p->paidMax_));
        },
        [] {
            auto p = Self::GetInstance();
            eng::GameObject* fx = UIManager::PushUI("RLCard/CardObtainTX");
            AudioUtil::PlaySound("GetCard");
            if (fx) {
                DecendantsBag fxBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(fx, nullptr, false);
                eventparts::ShowCard(fxBag, "RLCard/CardObtainTX", "NewCard", p->rogueLikeCard);
            }
            PopBox::GetInstance()->PopMessage("21", "21", -p->hp);
            eventparts::ToastCardGained(p->rogueLikeCard);
        },
        kTextAt, kCardAt,
        [] {
            eventparts::RemoveEffect("CardObtainTX");
            Self::GetInstance()->GiveCard();
        },
        kCloseAt);
    if (auto* a = life->GetComponent<eng::Animator>()) a->SetEnabled(true);
    eventparts::SetActive(addMaxHpBag, PanelPath, "Transformation", false);
    if (eng::GameObject* t2 = eventparts::Part(addMaxHpBag, PanelPath, "lifetext_2"))
        if (auto* a = t2->GetComponent<eng::Animator>()) a->SetTrigger("hurt");
    const float end = BarAfter(paidCur_, paidMax_, hp);
    if (eng::Slider* r = SliderOf(addMaxHpBag, PanelPath, "playerslider_r")) r->SetValueWithoutNotify(end);
    eventparts::SetText(addMaxHpBag, PanelPath, "lifetext_2", "-" + std::to_string(hp));
    if (eng::Slider* y = SliderOf(addMaxHpBag, PanelPath, "playerslider_y")) {
        eng::Ref<eng::Slider> ref = y;
        eng::Tween::Float([ref] { return ref ? ref->value() : 0.0f; },
                          [ref](float v) {
                              if (ref) ref->SetValueWithoutNotify(v);
                          },
                          end, 0.5f)
            .SetEase(eng::Ease::Linear)
            .SetTarget(y);
    }
    AudioUtil::PlaySound("ReduceHp");
}

template <class Mode, class Self> void LifecardPanel<Mode, Self>::GiveCard() {
    auto bag = Mode::Bag();
    if (bag && rogueLikeCard) {
        bag->curhp -= hp;
        bag->GetNewCard(rogueLikeCard->id, false);
    }
    DestroyPanel();
}

template <class Mode, class Self> void LifecardPanel<Mode, Self>::DestroyPanel() {
    // The panel's singleton goes with its view: the follow-up must not need it.
    auto keep = Self::GetInstance();
    auto frame = Mode::GetFrame();
    frame->CloseEventPanels(1);
    frame->DestroyPanel();
    Mode::AfterStartEvent();
}

template class LifecardPanel<StreetRun, LifecardUI>;
template class LifecardPanel<TrialRun, SeaCardLifecardUI>;
