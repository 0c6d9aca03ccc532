/*
 * Carries an attribute-point event from opening its view to closing it. ShowAddPointPanel pushes
 * the view, fills it and wires two buttons; declining ends the event at once, while agreeing
 * changes the run and leaves the ending to AddEffect's timed callbacks. Both events share this
 * path, and forHp_ decides which view, draw meaning and cost apply. The subclass supplies the run,
 * a shared pointer to itself and the two endings.
 */
#include "cardrun/attributes/AttributePoint.h"

#include <utility>

#include "cards/RogueLikeCard.h"
#include "cards/view/EffectCallback.h"
#include "shell/audio/AudioUtil.h"
#include "shell/dialogs/PopBox.h"
#include "shell/dialogs/ReminderUI.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"

namespace {
const char* const kPanel = "AddPointUI";
const std::string kFreePath = "RLCard/addPoint";
const std::string kHpPath = "RLCard/lifeaddPoint";
}  // namespace

void AttributePoint::ShowAddPointPanel() {
    // Has to come first: a subclass may answer Run() from a pointer stored here, as
    // SeaCardAddPointUI does, and RefreshUI reads that run below.
    TakeRun();
    const std::string& path = forHp_ ? kHpPath : kFreePath;
    eng::GameObject* panel = RunSide::PushPanel(mode_, path);
    addPointPanel = panel;
    if (!panel) {
        // Nothing to show: the event closes again and its port stays open.
        RunSide::Abandon(mode_);
        return;
    }
    addPointBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, false);
    RefreshUI();
    // Stays hidden until AddEffect switches it on after the player agrees.
    runpanel::SetActive(addPointBag, "BuffObtain", false, kPanel);
    AddListeners();
}

// Writes power and agility for both events and the HP parts for event 4 only. Both sliders get the
// same value, so the bar starts without a gap between them.
void AttributePoint::RefreshUI() {
    auto bag = Run();
    if (!bag) return;
    runpanel::SetText(addPointBag, "Text_1", std::to_string(bag->power), kPanel);
    runpanel::SetText(addPointBag, "Text_2", std::to_string(bag->agile), kPanel);
    if (!forHp_) return;
    runpanel::SetText(addPointBag, "lifetext_1", runpanel::HpText(bag->curhp, bag->hp), kPanel);
    const float bar = runpanel::BarValue(bag->curhp, bag->hp);
    runpanel::SetSlider(addPointBag, "playerslider_r", bar, kPanel);
    runpanel::SetSlider(addPointBag, "playerslider_y", bar, kPanel);
}

void AttributePoint::AddListeners() {
    // The handlers hold a shared pointer, so the panel object outlives its view for as long as a
    // button can still call it.
    auto self = Self();
    RunSide::AddTwoButtons(
        mode_, "Tid_1115",
        [self] { self->Declined(); },
        "确认加点", [self] { self->agreeAddPoint(); });
}

void AttributePoint::Close() {
    // The port is marked before the street is refreshed, so the refresh runs with the event
    // already counted as done.
    RunSide::MarkPortDone(mode_);
    RunSide::PopRow(mode_);
    RunSide::DestroyPanel(mode_);
    RunSide::RefreshStreet(mode_);
}

void AttributePoint::ShowAgilityIcons() {
    RunSide::SetIcon(mode_, runpanel::Child(addPointBag, "circle", kPanel), "buff_5");
    RunSide::SetIcon(mode_, runpanel::Child(addPointBag, "buff", kPanel), "bufficon_5");
}

void AttributePoint::agreeAddPoint() {
    auto bag = Run();
    if (!bag) return;
    auto self = Self();
    const std::string port = RunSide::PortKey(mode_);
    if (!forHp_) {
        // Detached before the point is added; a second press during the effect would add another
        // one.
        RunSide::RemoveListeners(mode_);
        // A draw of 1 gives power here and agility in event 4; a draw of 2 gives the reverse.
        const bool power = GivesPower(bag->GetRankAddPoint(port), false);
        if (power) {
            bag->AddPower(Step());
        } else {
            bag->AddAgile(Step());
            ShowAgilityIcons();
        }
        AudioUtil::PlaySound("AddPoint");
        RefreshUI();
        AddEffect(
            [self, power] {
                PopBox::GetInstance()->PopMessage(power ? "20" : "19", "", self->Step());
                // The run is asked for again because this step runs later than the click. Without
                // one the cards are skipped, but the closing callback still follows.
                auto run = self->Run();
                if (!run) return;
                for (const auto& card : RunSide::GetCardConfList(self->mode_, 2, "Z")) {
                    if (!card) continue;
                    const std::string id = card->id;
                    // A refused card is logged and the loop goes on, so the other card can still
                    // join the deck.
                    if (!run->GetNewCard(card)) {
                        tLog::LogError("card run: card \"" + id + "\" did not join the deck", "");
                        continue;
                    }
                    PopBox::GetInstance()->PopMessage(card->GetConf().name.find('+') != std::string::npos ? "25" : "23", id, 1);
                }
            },
            [self] { self->Carried(); });
        return;
    }
    // Event 4 draws before its HP test, so a refused try still moves the port's sequence on.
    const bool power = GivesPower(bag->GetRankAddPoint(port), true);
    // At a price of 15, a player with 14 HP is turned away. The listeners are still attached at
    // this point, so either button can be pressed again.
    if (bag->curhp < Price()) {
        ReminderUI::GetInstance()->InitReminderUI("Tid_1163", "", nullptr);
        return;
    }
    RunSide::RemoveListeners(mode_);
    runpanel::SetActive(addPointBag, "Transformation", false, kPanel);
    runpanel::EnableAnimator(addPointBag, "life", kPanel);
    bag->deductHp(Price());
    if (power) {
        PopBox::GetInstance()->PopMessage("20", "", 1);
        bag->AddPower(1);
    } else {
        PopBox::GetInstance()->PopMessage("19", "", 1);
        bag->AddAgile(1);
        ShowAgilityIcons();
    }
    AudioUtil::PlaySound("AddPoint");
    RefreshUI();
    tLog::Log("播放血条", "", 1);
    runpanel::Trigger(addPointBag, "lifetext_2_txt", "hurt", kPanel);
    const float e = static_cast<float>(static_cast<int>(runpanel::BarValue(bag->curhp, bag->hp)));
    runpanel::SetSlider(addPointBag, "playerslider_r", e, kPanel);
    runpanel::TweenSlider(addPointBag, "playerslider_y", e, 0.5f, kPanel);
    runpanel::SetText(addPointBag, "lifetext_2_txt", "-" + std::to_string(Price()), kPanel);
    // Point and price are already booked, so the effect only has the ending left to do.
    AddEffect(nullptr, [self] { self->Carried(); });
}

void AttributePoint::AddEffect(Global::CallBack callback1, Global::CallBack callback2) {
    eng::GameObject* obtain = runpanel::Child(addPointBag, "BuffObtain", kPanel);
    runpanel::SetActive(addPointBag, "01", false, kPanel);
    // Without the effect object both steps run at once and in order, so the reward and the closing
    // are not lost.
    if (!obtain) {
        if (callback1) callback1();
        if (callback2) callback2();
        return;
    }
    obtain->SetActive(true);
    // The timing component wants a first step; event 4 has none to give.
    if (!callback1) callback1 = [] {};
    obtain->AddComponent<EffectCallback>()->InitCallBack(std::move(callback1), std::move(callback2), kFirstAt, kCloseAt);
}
