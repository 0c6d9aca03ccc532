/*
 * Runs the heal events of both modes: OpenPaidOrCardHeal for coins on the street or with a card in
 * the trial, and InitRestoreHpPanle for the free heal reached from the choice. Each takes the run,
 * pushes the panel, adds a button row and fills in the figures. A confirmed heal goes through
 * Heal, which moves the sliders at once and leaves the HP change, the messages and the closing to
 * the timed callbacks of Effect. Those callbacks hold Self(), so the object lives until the last
 * of them is released.
 */
#include "cardrun/heals/HealPanel.h"

#include <utility>

#include "cardrun/heals/RestoreHpOrLevelupUI.h"
#include "cardrun/heals/SeaCardRestoreHpOrLevelupUI.h"
#include "cards/RogueLikeCard.h"
#include "cards/view/EffectCallback.h"
#include "data/player/UserData.h"
#include "shell/audio/AudioUtil.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/PopBox.h"
#include "shell/dialogs/ReminderUI.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"

namespace {
const char* const kPanel = "RestoreHpByCoinUI";
}

// The share is a fraction of maximum HP and the result is cut, not rounded: 0.3 of 75 is 22.5 and
// heals 22.
int HealPanel::HealAmount(float share, int maxHp) { return static_cast<int>(share * static_cast<float>(maxHp)); }

// Gives the bar after the heal in percent: 20 HP plus 15 of 50 is 70. The sum is not capped here,
// so 45 plus 15 of 50 gives 120. A maximum of zero or less gives 0 instead of a division.
float HealPanel::HealBar(int cur, int amount, int maxHp) {
    if (maxHp <= 0) return 0;
    return static_cast<float>(cur + amount) / static_cast<float>(maxHp) * 100.0f;
}

// A null result means the event has already been abandoned, so callers just return. The bag is
// filled only on success and has to be there before RefreshUI or Heal looks up its parts.
eng::GameObject* HealPanel::Push() {
    auto self = Self();
    eng::GameObject* panel = RunSide::PushPanel(mode_, PanelPath, [self] { self->ResetSingleton(); });
    restoreHpByCoinPanle = panel;
    if (!panel) {
        // Nothing to show: the event closes again and its port stays open.
        RunSide::Abandon(mode_);
        return nullptr;
    }
    restoreHpByCoinBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, false);
    return panel;
}

void HealPanel::RefreshUI() {
    auto bag = Run();
    if (!bag) return;
    runpanel::SetText(restoreHpByCoinBag, "lifetext_1", runpanel::HpText(bag->curhp, bag->hp), kPanel);
    runpanel::SetText(restoreHpByCoinBag, "lifetext_2", LanguageUtil::get("Tid_1172") + std::to_string(HealAmount(hp, bag->hp)),
                      kPanel);
    runpanel::SetText(restoreHpByCoinBag, "ExplainText2", std::to_string(bag->curhp), kPanel);
    // Both sliders start at the same value; they part only in Heal, where one jumps ahead and the
    // other follows.
    const float bar = runpanel::BarValue(bag->curhp, bag->hp);
    runpanel::SetSlider(restoreHpByCoinBag, "playerslider_r", bar, kPanel);
    runpanel::SetSlider(restoreHpByCoinBag, "playerslider_y", bar, kPanel);
}

// The parameters are not in order of time: callback1 changes the HP, callback3 shows the messages
// and callback2, the closing step, comes last.
void HealPanel::Effect(Global::CallBack callback1, Global::CallBack callback2, Global::CallBack callback3) {
    eng::GameObject* life = runpanel::Child(restoreHpByCoinBag, "life", kPanel);
    if (!life) {
        // Without the timing object the heal still ends, in its order.
        if (callback1) callback1();
        if (callback3) callback3();
        if (callback2) callback2();
        return;
    }
    runpanel::EnableAnimator(restoreHpByCoinBag, "life", kPanel);
    life->AddComponent<EffectCallback>()->InitCallBack(std::move(callback1), std::move(callback2), kHealAt, kCloseAt,
                                                       std::move(callback3), kToastAt);
}

void HealPanel::DestoryPanel() { RunSide::PopRow(mode_); }

void HealPanel::Heal(int amount, Global::CallBack at18, Global::CallBack close) {
    auto bag = Run();
    if (!bag) return;
    const int max = bag->hp;
    // The target is worked out from the HP before the heal, as AddHp runs only later in Effect.
    // With 20 of 50 HP and a heal of 15, the "_y" slider jumps to 70 and the "_r" slider glides up
    // to it.
    const float bar = HealBar(bag->curhp, amount, max);
    runpanel::SetSlider(restoreHpByCoinBag, "playerslider_y", bar, kPanel);
    runpanel::TweenSlider(restoreHpByCoinBag, "playerslider_r", bar, 0.8f, kPanel);
    AudioUtil::PlaySound("ReplyLife");
    auto self = Self();
    Effect(
        [self, amount, max] {
            // The run is fetched again because time has passed since the tap, and it may be gone
            // by now.
            auto run = self->Run();
            if (!run) return;
            run->AddHp(amount);
            // Reads curhp back after AddHp, so the text shows what the run really holds and not
            // the planned sum.
            runpanel::SetText(self->restoreHpByCoinBag, "lifetext_1", runpanel::HpText(run->curhp, max), kPanel);
        },
        std::move(close), std::move(at18));
}

// Unlike InitRestoreHpPanle, this adds no background and relies on the one already up for the
// event.
void HealPanel::OpenPaidOrCardHeal() {
    TakeRun();
    if (!Push()) return;
    auto self = Self();
    // Listeners go first, so a second tap cannot end the event twice. The port is marked before
    // the street redraw that should show it, and the row is popped ahead of DestroyPanel, which is
    // left with the heal panel and the background.
    Global::CallBack giveUp = [self] {
        RunSide::RemoveListeners(self->mode_);
        RunSide::MarkPortDone(self->mode_);
        RunSide::PopRow(self->mode_);
        RunSide::DestroyPanel(self->mode_);
        RunSide::RefreshStreet(self->mode_);
        RunSide::GiveUpEvent(self->mode_);
    };
    if (mode_ == RunMode::Street) {
        auto bag = Run();
        // Fixed when the panel opens and captured by the callback, so the price on the row is the
        // price charged. Without a run the check counts as false.
        const int price = PriceFor(bag && bag->CheckSecretWeapon("secretweapon_1"));
        Global::CallBack heal = [self, price] {
            // The coins go at the tap, before anything is healed, so a refused payment heals nothing.
            if (!Grid::userData || Grid::userData->money < price || !Grid::userData->ChangeMoney(-price, false)) {
                // A refusal returns before the listeners are removed, so both buttons still work
                // and the player can give up instead.
                ReminderUI::GetInstance()->InitReminderUI("Tid_1173", "", nullptr);
                return;
            }
            AudioUtil::PlaySound("ReduceCoins");
            // Removed as soon as the payment has gone through, so another tap cannot charge again
            // while the heal plays.
            RunSide::RemoveListeners(self->mode_);
            auto run = self->Run();
            // Taken from the maximum HP at the tap and passed on, so the heal and its message use
            // the same number.
            const int amount = run ? HealAmount(self->hp, run->hp) : 0;
            self->Heal(
                amount, [amount] { PopBox::GetInstance()->PopMessage("21", "", amount); },
                [self] {
                    RunSide::EndTakenEvent(self->mode_);
                    RunSide::ExecuteEvent(self->mode_);
                });
        };
        RunSide::AddTwoButtonsAndGold(mode_, "Tid_1115", std::move(giveUp), "Tid_1172", std::move(heal), std::to_string(price));
    } else {
        // The trial heal has no price and therefore no check that could refuse it.
        Global::CallBack heal = [self] {
            RunSide::RemoveListeners(self->mode_);
            auto run = self->Run();
            const int amount = run ? HealAmount(self->hp, run->hp) : 0;
            self->Heal(
                amount,
                [self, amount] {
                    // The trial's heal brings a "Z" card too, at full HP as well.
                    if (auto r = self->Run()) {
                        // This runs at the message step, after the HP was added. A card that joins
                        // the deck gets its message ahead of the heal's; one that does not is
                        // logged, and the heal's message still follows.
                        for (const auto& card : RunSide::GetCardConfList(self->mode_, 1, "Z")) {
                            if (!card) continue;
                            const std::string id = card->id;
                            if (!r->GetNewCard(card)) {
                                tLog::LogError("card run: card \"" + id + "\" did not join the deck", "");
                                continue;
                            }
                            PopBox::GetInstance()->PopMessage(
                                card->GetConf().name.find('+') != std::string::npos ? "25" : "23", id, 1);
                        }
                    }
                    PopBox::GetInstance()->PopMessage("21", "", amount);
                },
                [self] {
                    // ExecuteEvent comes last, when the panels are closed and the port is marked,
                    // so what follows starts from a finished event.
                    RunSide::PopRow(self->mode_);
                    RunSide::MarkPortDone(self->mode_);
                    RunSide::DestroyPanel(self->mode_);
                    RunSide::ExecuteEvent(self->mode_);
                });
        };
        RunSide::AddTwoButtons(mode_, "Tid_1115", std::move(giveUp), "Tid_1172", std::move(heal));
    }
    RefreshUI();
}

void HealPanel::InitRestoreHpPanle() {
    TakeRun();
    // The background has to go up before the panel to lie beneath it; the choice that leads here
    // has closed its own.
    RunSide::AddCardBg(mode_);
    if (!Push()) return;
    auto bag = Run();
    // Stored at opening, so the tap heals the amount computed then. Without a run it is 0.
    freeAmount_ = bag ? HealAmount(hp, bag->hp) : 0;
    auto self = Self();
    RunSide::AddTwoButtons(
        mode_, "Tid_509",
        [self] {
            // Going back marks nothing, so the event stays open and either choice can still be
            // taken.
            const RunMode mode = self->mode_;
            // The row and the heal panel; the background stays for the choice.
            RunSide::ClosePanels(mode, 2);
            if (mode == RunMode::Street)
                RestoreHpOrLevelupUI::GetInstance()->InitRestoreHpOrLevelPanle();
            else
                SeaCardRestoreHpOrLevelupUI::GetInstance()->InitRestoreHpOrLevelPanle();
        },
        "Tid_1172",
        [self] {
            // Both buttons are switched off here, so the player cannot go back to the choice while
            // the heal is playing.
            RunSide::RemoveListeners(self->mode_);
            const int amount = self->freeAmount_;
            self->Heal(
                amount, [amount] { PopBox::GetInstance()->PopMessage("21", "", amount); },
                [self] {
                    RunSide::PopRow(self->mode_);
                    // On the heal path the port is marked only in this closing step, after the HP
                    // was added, and not at the tap.
                    RunSide::MarkPortDone(self->mode_);
                    RunSide::DestroyPanel(self->mode_);
                    // The frame's closing step redraws the street itself.
                    RunSide::ExecuteEvent(self->mode_);
                });
        });
    // Needs the bag from Push and shows the values before any heal.
    RefreshUI();
}
