/*
 * Offers 10 more maximum and current HP and closes the same way after either answer.
 * InitAddMaxHpUI opens the view and wires the buttons; accepting goes through AddEffect, whose
 * first callback raises the HP and redraws with InitUI and whose second calls DestroyPanel.
 */
#include "cardrun/attributes/MaxHpBonus.h"

#include <utility>

#include "cards/view/EffectCallback.h"
#include "shell/audio/AudioUtil.h"
#include "shell/dialogs/PopBox.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"

namespace {
const char* const kPanel = "AddMaxHpUI";
}

void MaxHpBonus::InitAddMaxHpUI() {
    TakeRun();
    eng::GameObject* panel = RunSide::PushPanel(mode_, PanelPath);
    addMaxHpPanel = panel;
    if (!panel) {
        // Nothing to show: the event closes again and its port stays open.
        RunSide::Abandon(mode_);
        return;
    }
    addMaxHpBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, false);
    auto self = Self();
    RunSide::AddTwoButtons(
        mode_, "Tid_1179",
        [self] {
            RunSide::RemoveListeners(self->mode_);
            self->DestroyPanel();
        },
        "Tid_1180",
        [self] {
            // The HP rises only in the effect's first callback, so the listeners must go now:
            // another press in between would start a second effect and add another 10.
            RunSide::RemoveListeners(self->mode_);
            runpanel::EnableAnimator(self->addMaxHpBag, "life", kPanel);
            AudioUtil::PlaySound("ReplyLife");
            self->AddEffect(
                [self] {
                    PopBox::GetInstance()->PopMessage("21", "", kBonus);
                    if (auto bag = self->Run()) {
                        // Raising both by the same amount keeps the missing HP as it was: 40 of 70
                        // becomes 50 of 80.
                        bag->hp += kBonus;
                        bag->curhp += kBonus;
                    }
                    self->InitUI();
                },
                [self] { self->DestroyPanel(); });
        });
    InitUI();
}

void MaxHpBonus::InitUI() {
    auto bag = Run();
    if (!bag) return;
    runpanel::SetSlider(addMaxHpBag, "playerslider_r", runpanel::BarValue(bag->curhp, bag->hp), kPanel);
    runpanel::SetText(addMaxHpBag, "lifetext_1", runpanel::HpText(bag->curhp, bag->hp), kPanel);
    runpanel::SetText(addMaxHpBag, "ExplainText2", std::to_string(bag->hp), kPanel);
}

void MaxHpBonus::AddEffect(Global::CallBack callback1, Global::CallBack callback2) {
    eng::GameObject* panel = addMaxHpPanel.get();
    // With the view gone both callbacks run immediately, bonus first, so the event still pays out
    // and closes.
    if (!panel) {
        if (callback1) callback1();
        if (callback2) callback2();
        return;
    }
    panel->AddComponent<EffectCallback>()->InitCallBack(std::move(callback1), std::move(callback2), 1.0f, 2.0f);
}

void MaxHpBonus::DestroyPanel() {
    RunSide::PopRow(mode_);
    RunSide::DestroyPanel(mode_);
    RunSide::AfterStartEvent(mode_);
}
