/*
 * Carries out the trade of HP for a relic, for port events and start events in both modes, and
 * holds the relic choice that the relic events share. Opening picks the relic, shows it beside the
 * current HP and binds the two buttons. Accepting checks the HP and the relic bar, pays, and then
 * follows three timed steps: HP text, gain display, gain effects. The effects are delegated to the
 * mode's free relic singleton, whose final callback comes back here to add the relic and end the
 * event.
 */
#include "cardrun/weapons/WeaponForHp.h"

#include <utility>

#include "cardrun/weapons/BeginLifesecretweaponUI.h"
#include "cardrun/weapons/GiveSecretweaponUI.h"
#include "cardrun/weapons/SeaCardBeginLifesecretweaponUI.h"
#include "cardrun/weapons/SeaCardGiveSecretweaponUI.h"
#include "cardrun/weapons/SecretweaponGrant.h"
#include "cards/view/EffectCallback.h"
#include "shell/audio/AudioUtil.h"
#include "shell/dialogs/PopBox.h"
#include "shell/dialogs/ReminderUI.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"

namespace {
const char* const kPanel = "LifesecretweaponUI";

// Gives an empty id when the mode has no run, which the panels treat like having no relic to
// offer.
std::string WeaponOf(RunMode mode) {
    auto bag = RunSide::Bag(mode);
    if (!bag) return {};
    return bag->GetWeapon(RunSide::Area(mode), RunSide::LockWeapons(mode), RunSide::PortKey(mode), RunSide::BattleType(mode));
}
}  // namespace

std::string BeginLifesecretweaponUI::GetWeaponId() { return WeaponOf(RunMode::Street); }
std::string SeaCardBeginLifesecretweaponUI::GetWeaponId() { return WeaponOf(RunMode::Trial); }

// Both the free relic event and the HP trade choose through here, so a change to the choice
// affects each of them.
std::string RunSide::ChooseWeapon(RunMode mode) {
    return mode == RunMode::Street ? BeginLifesecretweaponUI::GetInstance()->GetWeaponId()
                                   : SeaCardBeginLifesecretweaponUI::GetInstance()->GetWeaponId();
}

// With 40 HP, a cost of 17 and a maximum of 70, 23 / 70 × 100 is 32.86 and the result is 32.
int WeaponForHp::EndBar(int cur, int cost, int max) {
    if (max <= 0) return 0;
    return static_cast<int>(static_cast<float>(cur - cost) / static_cast<float>(max) * 100.0f);
}

void WeaponForHp::InitGiveSecretweaponUI() {
    TakeRun();
    secretWeaponId = RunSide::ChooseWeapon(mode_);
    eng::GameObject* panel = RunSide::PushPanel(mode_, PanelPath);
    GiveSecretweaponPanel = panel;
    if (!panel) {
        // Nothing to show: the event closes again and its port stays open.
        RunSide::Abandon(mode_);
        return;
    }
    giveSecretweaponPanelBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, false);
    InitUI();
    auto self = Self();
    // A declined start event only closes its panel and moves on through DestroyPanel; a port event
    // has to be ended and given up.
    Global::CallBack left = [self] {
        if (self->startEvent_) {
            self->DestroyPanel();
            return;
        }
        RunSide::RemoveListeners(self->mode_);
        self->GiveEvent();
        RunSide::GiveUpEvent(self->mode_);
    };
    Global::CallBack right = [self] {
        auto bag = self->Run();
        // HP equal to the cost is enough: at a cost of 17, a run with 17 HP goes on and one with
        // 16 gets the reminder. The check comes before the full bar, so no relic is given up for a
        // trade that cannot be paid.
        if (!bag || bag->curhp < self->hp) {
            ReminderUI::GetInstance()->InitReminderUI("Tid_1164", "", nullptr);
            return;
        }
        GainOrFullBar(self->mode_, bag, [self] { self->AddEffect(); });
    };
    RunSide::AddTwoButtonsAndHP(mode_, startEvent_ ? "Tid_1179" : "Tid_1115", std::move(left),
                                startEvent_ ? "Tid_1180" : "Tid_1168", std::move(right), "-" + std::to_string(hp));
    if (!WeaponRow(secretWeaponId)) {
        tLog::Log("card run: no relic to offer for HP; only declining is left", "", 1);
        RunSide::HideRightButton(mode_);
    }
}

void WeaponForHp::InitUI() {
    auto bag = Run();
    if (auto row = WeaponRow(secretWeaponId)) {
        RunSide::SetIcon(mode_, runpanel::Child(giveSecretweaponPanelBag, "image_2", kPanel), secretWeaponId);
        runpanel::SetText(giveSecretweaponPanelBag, "ExplainText1", row->name, kPanel);
        runpanel::SetText(giveSecretweaponPanelBag, "ExplainText2", row->info, kPanel);
    }
    // The relic part above does not depend on the run, and the HP part below does not depend on a
    // relic being offered.
    if (!bag) return;
    runpanel::SetText(giveSecretweaponPanelBag, "lifetext_1", runpanel::HpText(bag->curhp, bag->hp), kPanel);
    const float bar = runpanel::BarValue(bag->curhp, bag->hp);
    runpanel::SetSlider(giveSecretweaponPanelBag, "playerslider_r", bar, kPanel);
    runpanel::SetSlider(giveSecretweaponPanelBag, "playerslider_y", bar, kPanel);
}

void WeaponForHp::AddEffect() {
    auto bag = Run();
    if (!bag) return;
    const int c = bag->curhp;
    const int m = bag->hp;
    // The HP are paid at the commit, before anything is granted; what the panel shows later reads
    // the values noted here.
    bag->deductHp(hp);
    RunSide::RemoveListeners(mode_);
    runpanel::EnableAnimator(giveSecretweaponPanelBag, "life", kPanel);
    runpanel::SetActive(giveSecretweaponPanelBag, "Transformation", false, kPanel);
    runpanel::Trigger(giveSecretweaponPanelBag, "lifetext_2", "hurt", kPanel);
    const int e = EndBar(c, hp, m);
    // InitUI gave both sliders the same value; now one jumps to the end value while the other
    // glides there in 0.5 s.
    runpanel::SetSlider(giveSecretweaponPanelBag, "playerslider_r", static_cast<float>(e), kPanel);
    runpanel::TweenSlider(giveSecretweaponPanelBag, "playerslider_y", static_cast<float>(e), 0.5f, kPanel);
    runpanel::SetText(giveSecretweaponPanelBag, "lifetext_2", "-" + std::to_string(hp), kPanel);
    AudioUtil::PlaySound("ReduceHp");

    auto self = Self();
    auto atText = [self, c, m] {
        runpanel::SetText(self->giveSecretweaponPanelBag, "lifetext_1", runpanel::HpText(c - self->hp, m), kPanel);
    };
    // A bonus relic raises curhp and hp in this step, after atText has written its line from c and
    // m, so that line shows the payment alone.
    auto atGain = [self] {
        PushWeaponObtain(self->mode_, self->secretWeaponId);
        PopBox::GetInstance()->PopMessage("21", "", -self->hp);
        PopBox::GetInstance()->PopMessage("22", self->secretWeaponId, 1);
        AudioUtil::PlaySound("getSecret");
        GainMaxHpBonus(self->Run(), self->secretWeaponId);
    };
    auto atEffects = [self] {
        UIManager::PopSpecifiedUI(SecretweaponGrant::ObtainName);
        // Runs when the gain effects are over, not at kEffectsAt itself: two levelled cards put it
        // 3.2 s later. A start event skips ExecuteEvent because its GiveWeapon already moves on
        // through DestroyPanel.
        Global::CallBack done = [self] {
            self->GiveWeapon();
            if (!self->startEvent_) RunSide::ExecuteEvent(self->mode_);
        };
        // The free relic singleton of the mode is used only for its effects; it gets the id as an
        // argument because it has chosen none for this trade.
        if (self->mode_ == RunMode::Street)
            GiveSecretweaponUI::GetInstance()->weaponEffect(std::move(done), self->secretWeaponId);
        else
            SeaCardGiveSecretweaponUI::GetInstance()->weaponEffect(std::move(done), self->secretWeaponId);
    };
    eng::GameObject* life = runpanel::Child(giveSecretweaponPanelBag, "life", kPanel);
    if (!life) {
        // Without the timing object the trade still ends, at once.
        atText();
        atGain();
        atEffects();
        return;
    }
    // The steps are due at 0.5, 1.35 and 3.55 s, the same order as the direct calls above.
    life->AddComponent<EffectCallback>()->InitCallBack(atText, atGain, kTextAt, kGainAt, atEffects, kEffectsAt);
}

void WeaponForHp::GiveWeapon() {
    // Paid at the commit already (AddEffect).
    if (startEvent_)
        DestroyPanel();
    else
        GiveEvent();
    if (auto bag = Run()) bag->AddSecretWeapon(secretWeaponId);
}

void WeaponForHp::GiveEvent() {
    RunSide::EndTakenEvent(mode_);
}

// For start events only, on declining as well as after the gain; port events end through
// GiveEvent.
void WeaponForHp::DestroyPanel() {
    RunSide::PopRow(mode_);
    RunSide::DestroyPanel(mode_);
    RunSide::AfterStartEvent(mode_);
}
