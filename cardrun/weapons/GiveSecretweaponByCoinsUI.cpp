/*
 * Sells one relic for coins during a street run. Opening fixes the relic and its price, and the
 * later steps work from those two members. The buy button leads to CallBack, which takes the
 * coins, plays the effect and at its end lets GiveWeapon close the event and add the relic. Giving
 * up skips all that but shares the closing steps in GiveEvent.
 */
#include "cardrun/weapons/GiveSecretweaponByCoinsUI.h"

#include <algorithm>
#include <utility>

#include "cardrun/side/RunSide.h"
#include "cardrun/weapons/GiveSecretweaponUI.h"
#include "cardrun/weapons/SecretweaponGrant.h"
#include "data/player/UserData.h"
#include "shell/audio/AudioUtil.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/PopBox.h"
#include "shell/dialogs/ReminderUI.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"

namespace {
const char* const kPanel = "GiveSecretweaponByCoinsUI";
constexpr RunMode kMode = RunMode::Street;
}  // namespace

// Integer division rounds an odd price down: 75 becomes 37.
int GiveSecretweaponByCoinsUI::PriceFor(int price, bool holdsHalfPrice) { return holdsHalfPrice ? price / 2 : price; }

void GiveSecretweaponByCoinsUI::InitGiveSecretweaponUI() {
    secretWeaponId = RunSide::ChooseWeapon(kMode);
    eng::GameObject* panel = RunSide::PushPanel(kMode, PanelPath);
    GiveSecretweaponPanel = panel;
    if (!panel) {
        // Nothing to show: the event closes again and its port stays open.
        RunSide::Abandon(kMode);
        return;
    }
    giveSecretweaponPanelBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, false);
    InitUI();
    auto row = WeaponRow(secretWeaponId);
    auto bag = RunSide::Bag(kMode);
    // Holding secretweapon_1 halves the price. It is worked out once, at opening, so the price
    // shown is the price charged.
    coins = row ? PriceFor(row->price, bag && bag->CheckSecretWeapon("secretweapon_1")) : 0;
    // The button handlers share ownership, so the object outlives the panel for as long as they
    // need it.
    auto self = shared_from_this();
    RunSide::AddTwoButtonsAndGold(
        kMode, "Tid_1115",
        [self] {
            // The listeners go first, so a second tap cannot close the event twice.
            RunSide::RemoveListeners(kMode);
            self->GiveEvent();
            RunSide::GiveUpEvent(kMode);
        },
        "Tid_1168",
        [self] {
            // Checked ahead of the full bar, so nobody is asked to drop a relic for one they
            // cannot afford. CallBack still has to take the payment itself.
            if (!Grid::userData || Grid::userData->money < self->coins) {
                ReminderUI::GetInstance()->InitReminderUI("Tid_1167", "", nullptr);
                return;
            }
            GainOrFullBar(kMode, RunSide::Bag(kMode), [self] { self->CallBack(); });
        },
        std::to_string(coins));
    if (!row) {
        // No relic (or no readable row): nothing is for sale, only giving up is left.
        tLog::Log("card run: no relic for sale; only giving up is left", "", 1);
        RunSide::HideRightButton(kMode);
    }
}

void GiveSecretweaponByCoinsUI::InitUI() {
    auto row = WeaponRow(secretWeaponId);
    if (!row) return;
    RunSide::SetIcon(kMode, runpanel::Child(giveSecretweaponPanelBag, "image_1", kPanel), secretWeaponId);
    runpanel::SetText(giveSecretweaponPanelBag, "ExplainText1", row->name, kPanel);
    runpanel::SetText(giveSecretweaponPanelBag, "ExplainText2", row->info, kPanel);
}

void GiveSecretweaponByCoinsUI::CallBack() {
    // The coins are taken at the commit, before anything is granted, so a refused payment buys nothing.
    if (!Grid::userData || !Grid::userData->ChangeMoney(-static_cast<int64_t>(coins), false)) {
        // The listeners are still attached here, so after a refused payment the player can try
        // again or give up.
        tLog::LogError("card run: the relic's price " + std::to_string(coins) + " could not be paid", "");
        ReminderUI::GetInstance()->InitReminderUI("Tid_1167", "", nullptr);
        return;
    }
    AudioUtil::PlaySound("ReduceCoins");
    RunSide::RemoveListeners(kMode);
    PopBox::GetInstance()->PopMessage("22", secretWeaponId, 1);
    GainMaxHpBonus(RunSide::Bag(kMode), secretWeaponId);
    AudioUtil::PlaySound("getSecret");
    auto self = shared_from_this();
    // The relic is added when the effect ends, not when the coins are taken.
    AddEffect([self] {
        UIManager::PopSpecifiedUI(SecretweaponGrant::ObtainName);
        self->GiveWeapon();
        RunSide::ExecuteEvent(kMode);
    });
}

void GiveSecretweaponByCoinsUI::AddEffect(Global::CallBack callback) {
    eng::GameObject* tx = PushWeaponObtain(kMode, secretWeaponId);
    // A clip shorter than the lead gives a wait of 0 instead of a negative one.
    const float wait =
        std::max(0.0f, runpanel::ClipLength(tx, SecretweaponGrant::ObtainName) - SecretweaponGrant::kObtainLead);
    // The timed playback and the weapon effect are borrowed from the GiveSecretweaponUI singleton.
    auto grant = GiveSecretweaponUI::GetInstance();
    std::string id = secretWeaponId;
    grant->PlayMAndDoSomeThing(wait, [id, callback = std::move(callback)] {
        UIManager::PopSpecifiedUI(SecretweaponGrant::ObtainName);
        GiveSecretweaponUI::GetInstance()->weaponEffect(callback, id);
    });
}

void GiveSecretweaponByCoinsUI::GiveWeapon() {
    GiveEvent();
    if (auto bag = RunSide::Bag(kMode)) bag->AddSecretWeapon(secretWeaponId);
}

// Both ways out pass through here. The caller then finishes with GiveUpEvent or ExecuteEvent,
// which is why neither is called in this method.
void GiveSecretweaponByCoinsUI::GiveEvent() {
    RunSide::PopRow(kMode);
    RunSide::MarkPortDone(kMode);
    RunSide::DestroyPanel(kMode);
    RunSide::RefreshStreet(kMode);
}
