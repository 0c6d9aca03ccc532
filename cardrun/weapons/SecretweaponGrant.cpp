/*
 * Runs the free relic event from its opening to the handover of the relic, and supplies the gain
 * steps that other relic events reuse. Opening picks a relic and binds two buttons; accepting goes
 * through the full-bar check, the max HP bonus, the obtain display and the timed gain effects, and
 * after those the relic joins the run. The steps share secretWeaponId and hand control on through
 * delayed callbacks that hold the handle from Self. weaponEffect can also be entered without an
 * opened panel, so it sets the id and the run itself.
 */
#include "cardrun/weapons/SecretweaponGrant.h"

#include <algorithm>
#include <utility>

#include "cardrun/weapons/FullsecretweaponUI.h"
#include "cardrun/weapons/SeaCardFullsecretweaponUI.h"
#include "cards/RogueLikeCard.h"
#include "shell/audio/AudioUtil.h"
#include "shell/dialogs/PopBox.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"
#include "shell/util/MathUtil.h"

namespace {
const char* const kPanel = "GiveSecretweaponUI";
const std::string kBonusWeapon = "secretweapon_19";
const std::string kFiveCards = "secretweapon_13";
const std::string kTwoLevels = "secretweapon_7";
constexpr int kBonusHp = 7;
}  // namespace

// An empty id is the ordinary case of no relic and gives null without a log line; an id that finds
// no row is logged first. Callers must test the result.
std::shared_ptr<SecretWeaponConf> WeaponRow(const std::string& weaponId) {
    if (weaponId.empty()) return nullptr;
    auto row = SecretWeaponConf::ById(weaponId);
    if (!row) {
        tLog::LogError("card run: no \"secretweapon\" row \"" + weaponId + "\"", "");
        return nullptr;
    }
    return std::make_shared<SecretWeaponConf>(std::move(*row));
}

// Does nothing without a run or for another relic. A run with 30 of 50 HP goes to 37 of 57, so the
// 20 missing HP stay missing.
void GainMaxHpBonus(const std::shared_ptr<RogueLikeCardBag>& bag, const std::string& weaponId) {
    if (!bag || weaponId != kBonusWeapon) return;
    PopBox::GetInstance()->PopMessage("27", "", kBonusHp);
    // Neither value is capped: the bonus raises the ceiling and fills the new room.
    bag->hp += kBonusHp;
    bag->curhp += kBonusHp;
}

// With the list at kMaxRelics, gain is handed to the full bar instead of being run here, so a
// caller must not assume that it has run on return.
void GainOrFullBar(RunMode mode, const std::shared_ptr<RogueLikeCardBag>& bag, Global::CallBack gain) {
    if (bag && bag->SecretWeaponList.size() >= static_cast<size_t>(RogueLikeCardBag::kMaxRelics)) {
        if (mode == RunMode::Street)
            FullsecretweaponUI::GetInstance()->ShowFullsecretweaponUI(std::move(gain));
        else
            SeaCardFullsecretweaponUI::GetInstance()->ShowFullsecretweaponUI(std::move(gain));
        return;
    }
    gain();
}

eng::GameObject* PushWeaponObtain(RunMode mode, const std::string& weaponId) {
    eng::GameObject* tx = UIManager::PushUI(SecretweaponGrant::ObtainPath);
    if (!tx) {
        tLog::LogError("card run: no panel \"" + SecretweaponGrant::ObtainPath + "\"", "");
        return nullptr;
    }
    DecendantsBag bag = UIHelper::BuildDecendantsBag(tx, nullptr, false);
    if (auto row = WeaponRow(weaponId)) RunSide::SetIcon(mode, runpanel::Child(bag, "NewWeapon", "weaponObtainTX"), row->icon);
    return tx;
}

std::shared_ptr<RogueLikeCardBag> SecretweaponGrant::Run() { return RunSide::Bag(mode_); }

// The two modes differ only at the band edges: a roll of 1000 is "SS" on the street but "S" in the
// trial, and 2000 is "S" on the street but "A" in the trial.
std::string SecretweaponGrant::RankOfRoll(int r, RunMode mode) {
    if (mode == RunMode::Street) return r <= 1000 ? "SS" : r <= 2000 ? "S" : "A";
    return r < 1000 ? "SS" : r < 2000 ? "S" : "A";
}

void SecretweaponGrant::InitGiveSecretweaponUI() {
    // Comes first because the trial's Run returns the stored handle, which the later steps read.
    TakeRun();
    secretWeaponId = RunSide::ChooseWeapon(mode_);
    auto self = Self();
    eng::GameObject* panel = RunSide::PushPanel(mode_, PanelPath, [self] { self->ResetSingleton(); });
    GiveSecretweaponPanel = panel;
    if (!panel) {
        // Nothing to show: the event closes again and its port stays open.
        RunSide::Abandon(mode_);
        return;
    }
    giveSecretweaponPanelBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, false);
    InitUI();
    RunSide::AddTwoButtons(
        mode_, "Tid_1115",
        [self] {
            RunSide::RemoveListeners(self->mode_);
            self->GiveEvent();
            RunSide::GiveUpEvent(self->mode_);
        },
        "Tid_1168", [self] { GainOrFullBar(self->mode_, self->Run(), [self] { self->CallBack(); }); });
    if (!WeaponRow(secretWeaponId)) {
        // Nothing qualifies here (or its row cannot be read): only giving up is left.
        tLog::Log("card run: no relic to offer; only giving up is left", "", 1);
        RunSide::HideRightButton(mode_);
    }
}

void SecretweaponGrant::InitUI() {
    auto row = WeaponRow(secretWeaponId);
    if (!row) return;
    RunSide::SetIcon(mode_, runpanel::Child(giveSecretweaponPanelBag, "image_1", kPanel), secretWeaponId);
    runpanel::SetText(giveSecretweaponPanelBag, "ExplainText1", row->name, kPanel);
    runpanel::SetText(giveSecretweaponPanelBag, "ExplainText2", row->info, kPanel);
}

void SecretweaponGrant::CallBack() {
    // The listeners go before the delayed steps begin, so that a second press cannot start the
    // same gain again.
    RunSide::RemoveListeners(mode_);
    PopBox::GetInstance()->PopMessage("22", secretWeaponId, 1);
    AudioUtil::PlaySound("getSecret");
    GainMaxHpBonus(Run(), secretWeaponId);
    auto self = Self();
    // This callback runs after the gain effects: the relic enters the run's list in GiveWeapon,
    // and the event moves on last.
    AddEffect([self] {
        UIManager::PopSpecifiedUI(ObtainName);
        self->GiveWeapon();
        RunSide::ExecuteEvent(self->mode_);
    });
}

void SecretweaponGrant::AddEffect(Global::CallBack callback) {
    eng::GameObject* tx = PushWeaponObtain(mode_, secretWeaponId);
    // A clip of 1.0 s gives a wait of 0.94 s, so the display goes just before its clip ends. A
    // clip shorter than kObtainLead gives 0 instead of a negative wait.
    const float wait = std::max(0.0f, runpanel::ClipLength(tx, ObtainName) - kObtainLead);
    auto self = Self();
    // Copied so that the delayed step applies the relic shown here even if the field changes in
    // the meantime.
    std::string id = secretWeaponId;
    PlayMAndDoSomeThing(wait, [self, id, callback = std::move(callback)] {
        UIManager::PopSpecifiedUI(ObtainName);
        self->weaponEffect(callback, id);
    });
}

// Changes the deck at once and spreads only the displays over time. Five new cards are shown at 0,
// 1.6, 3.2, 4.8 and 6.4 s, and the callback follows at 8.0 s; a card that is refused takes no
// slot. A relic without an effect here passes a wait of 0.
float SecretweaponGrant::weaponEffect(Global::CallBack callback, const std::string& _secretWeaponId) {
    secretWeaponId = _secretWeaponId;
    // The HP trades call this on an instance that may not have opened its own panel, so the run
    // has to be taken here too.
    TakeRun();
    auto bag = Run();
    float t = 0;
    auto self = Self();
    if (bag && _secretWeaponId == kFiveCards) {
        for (auto& card : GetCard(5)) {
            if (!bag->GetNewCard(card)) {
                tLog::LogError("card run: card \"" + card->id + "\" did not join the deck", "");
                continue;
            }
            PlayMAndDoSomeThing(t, [self, card] { self->ShowCardObtain(card); });
            t += kStep;
        }
    } else if (bag && _secretWeaponId == kTwoLevels) {
        // The second pick runs after the first card was levelled, so it cannot pick the same one.
        for (int i = 0; i < 2; ++i) {
            auto card = bag->GetLevelCard(RunSide::PortKey(mode_));
            // A pick without a card takes no slot: with one card levelled the callback comes at
            // 1.6 s, with none at 0.
            if (!card) continue;
            card->LevelUpCard();
            PlayMAndDoSomeThing(t, [self, card] { self->ShowCardUpgrade(card); });
            t += kStep;
        }
    }
    PlayMAndDoSomeThing(t, std::move(callback));
    return t;
}

// The ids are distinct among themselves; whether the deck already holds one is not checked here.
// Without a run, a seed or a positive num the list is empty, and it can also end up shorter than
// num.
std::vector<std::shared_ptr<RogueLikeCard>> SecretweaponGrant::GetCard(int num) {
    std::vector<std::shared_ptr<RogueLikeCard>> list;
    auto bag = Run();
    if (!bag || num <= 0) return list;
    const std::string port = RunSide::PortKey(mode_);
    auto seed = bag->SeedOf(port);
    if (!seed) return list;
    const std::vector<std::string> locks = RunSide::LockCards(mode_);
    int redraws = 0;
    while (static_cast<int>(list.size()) < num) {
        const int r = MathUtil::GetIntRandomWithRegularSeed(*seed, 0, 10000);
        const std::string id = bag->GetCardByRank(RankOfRoll(r, mode_), locks, port);
        const bool repeated =
            id.empty() || std::any_of(list.begin(), list.end(), [&](const auto& c) { return c->id == id; });
        if (!repeated) {
            list.push_back(std::make_shared<RogueLikeCard>(id, false));
            continue;
        }
        // The budget covers the whole draw, not each card: 1000 failed rolls are allowed, and the
        // next one ends the draw with the cards found so far.
        if (++redraws > kMaxRedraws) {
            tLog::LogError("card run: only " + std::to_string(list.size()) + " distinct cards after " +
                               std::to_string(kMaxRedraws) + " redraws at port \"" + port + "\"",
                           "");
            break;
        }
    }
    return list;
}

void SecretweaponGrant::PlayMAndDoSomeThing(float time, Global::CallBack callback) {
    if (!callback) return;
    RunSide::Delay(mode_, time, std::move(callback));
}

void SecretweaponGrant::GiveWeapon() {
    GiveEvent();
    if (auto bag = Run()) bag->AddSecretWeapon(secretWeaponId);
}

void SecretweaponGrant::GiveEvent() {
    RunSide::EndTakenEvent(mode_);
}

// The card must not be null. A missing panel costs only the picture; the sound and the message
// still come.
void SecretweaponGrant::ShowCardObtain(const std::shared_ptr<RogueLikeCard>& card) {
    eng::GameObject* tx = UIManager::PushUI(CardObtainPath);
    if (!tx) tLog::LogError("card run: no panel \"" + CardObtainPath + "\"", "");
    if (tx) RunSide::ShowCard(mode_, runpanel::Child(UIHelper::BuildDecendantsBag(tx, nullptr, false), "NewCard", "CardObtainTX"), card);
    AudioUtil::PlaySound("GetCard");
    PopBox::GetInstance()->PopMessage(card->GetConf().name.find('+') != std::string::npos ? "25" : "23", card->id, 1);
    eng::Ref<eng::GameObject> ref = tx;
    // At 1.5 s against the 1.6 s step, one display is due to close before the next one opens.
    PlayMAndDoSomeThing(kDisplay, [ref] { UIManager::PopSpecifiedUI(ref.get()); });
}

void SecretweaponGrant::ShowCardUpgrade(const std::shared_ptr<RogueLikeCard>& card) {
    eng::GameObject* tx = UIManager::PushUI(CardUpgradePath);
    if (!tx) tLog::LogError("card run: no panel \"" + CardUpgradePath + "\"", "");
    AudioUtil::PlaySound("getSecret");
    if (tx) RunSide::ShowCard(mode_, runpanel::Child(UIHelper::BuildDecendantsBag(tx, nullptr, false), "NewCard", "CardUpgradeTX"), card);
    PopBox::GetInstance()->PopMessage("24", card->id, 1);
    eng::Ref<eng::GameObject> ref = tx;
    PlayMAndDoSomeThing(kDisplay, [ref] { UIManager::PopSpecifiedUI(ref.get()); });
}
