/*
 * Runs the main battle panel between the rules and the player. Init pushes the panel and wires the
 * buttons. The rules then deal cards with RefreshOurCard, which also records which slot holds
 * which card, so that a card can later be cleared by itself or by slot number. A tap on a card
 * drops the old selection, closes the open detail and opens a new one. CanClick and CanNotClick
 * switch "bg", and the other battle panels read it through IsCanClick.
 */
#include "cards/battle/ui/NewcardbattleUI.h"

#include "cards/RogueLikeCardSceneManager.h"
#include "cards/battle/ui/BattleUi.h"
#include "cards/battle/ui/CardBuffUI.h"
#include "cards/battle/ui/CardWarehouseUI.h"
#include "cards/battle/ui/CareExplainUI.h"
#include "cards/battle/ui/MagicWeaponUI.h"
#include "cards/battle/ui/NewCardFace.h"
#include "data/rows/cards/RLcardenemyskillconf.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/dialogs/JudgeUI.h"
#include "shell/scene/RogueLikeCardSceneInitData.h"
#include "shell/ui/UIManager.h"

namespace {
const std::string& R() { return NewcardbattleUI::kResource; }
std::string HandSlot(int num) { return "playercard_" + std::to_string(num); }
}  // namespace

eng::GameObject* NewcardbattleUI::Slot(const std::string& name) const { return BattleUi::Part(NewcardbattleUIBag, R(), name); }

void NewcardbattleUI::Init() {
    newcardbattleUI = BattleUi::Push(R(), NewcardbattleUIBag, [] { DestroyInstance(); });
    if (!newcardbattleUI) return;
    RogueLikeCardSceneManager* m = BattleUi::Battle();
    const DecendantsBag& bag = NewcardbattleUIBag;
    // Without a battle the enemy's name and the two numbers are not written, but the buttons below
    // are still wired.
    if (m) {
        BattleUi::SetText(bag, R(), "enemyname", LanguageUtil::get(m->roguelikecardbattleconf.name));
        if (m->rogueLikeCardBag) {
            BattleUi::SetText(bag, R(), "buff1Text", std::to_string(m->rogueLikeCardBag->power));
            BattleUi::SetText(bag, R(), "buff2Text", std::to_string(m->rogueLikeCardBag->agile));
        }
    }
    // The trial on the road uses another text for the player's name; GiveUp makes the same choice
    // for its question.
    const bool trial = RogueLikeCardSceneInitData::cardBattleType == RogueLikeCardBattleType::RoadTrial;
    BattleUi::SetText(bag, R(), "playername", LanguageUtil::get(trial ? "Tid_1236" : "sailorname_6001"));
    BattleUi::OnTap(Slot("ButtonR"), R(), [] {
        // The battle is looked up when the button is tapped, so a tap after its end does nothing.
        if (RogueLikeCardSceneManager* b = BattleUi::Battle()) b->EndTurnByButton();
    });
    BattleUi::OnTap(Slot("ButtonL"), R(), [] {
        if (HasInstance()) GetInstance()->GiveUp();
    });
    // The help asks no gate of its own: "bg" alone keeps it shut.
    BattleUi::OnTap(Slot("ButtonL_1"), R(), [] { CareExplainUI::GetInstance()->InitCareExplainUI(); });
    BattleUi::Show(bag, R(), "statusC", false);
}

void NewcardbattleUI::GiveUp() {
    const bool trial = RogueLikeCardSceneInitData::cardBattleType == RogueLikeCardBattleType::RoadTrial;
    JudgeUI::GetInstance()->InitJudgeUI(
        [] {
            // The question is closed before the battle is told to give up, so it is not left
            // standing over what follows.
            JudgeUI::GetInstance()->DestroyJudgeUI();
            if (RogueLikeCardSceneManager* b = BattleUi::Battle()) b->GiveUpBattle();
        },
        trial ? "Tid_1231" : "Tid_1150");
}

void NewcardbattleUI::RefreshRound(int num) { BattleUi::SetText(NewcardbattleUIBag, R(), "titlenum", std::to_string(num)); }

float NewcardbattleUI::RefreshOurCard(const std::shared_ptr<RogueLikeCard>& card, int num) {
    // Slot 1 marks the start of a new hand, so the old card-to-slot records go. Dealing has to
    // begin with slot 1: starting at 2 would keep cards of the last hand in the map.
    if (num == 1) RogueLikeCardObBag.clear();
    eng::GameObject* slot = Slot(HandSlot(num));
    if (!slot || !card) return 0;
    // ClearOurCard by card finds the slot through this record.
    RogueLikeCardObBag[card] = slot;
    // A slot that is already showing needs the trigger to play its entry again; a hidden one is
    // just switched on. The returned length is the same for both.
    if (slot->activeSelf()) {
        BattleUi::Trigger(slot, R(), "enter", "playercardselectnew_1");
    } else {
        slot->SetActive(true);
    }
    NewCardFace::Paint(slot, *card, nullptr);
    // The tap keeps the slot's number, not the card, and SelectOurCard asks the battle what lies
    // there at that moment.
    BattleUi::OnTap(slot, R(), [num] {
        if (HasInstance()) GetInstance()->SelectOurCard(num);
    });
    BattleUi::Sound("c_Licensing sound");
    return BattleUi::ClipLength(slot, R(), "playercardselectnew_1");
}

void NewcardbattleUI::SelectOurCard(int num) {
    RogueLikeCardSceneManager* m = BattleUi::Battle();
    std::shared_ptr<RogueLikeCard> card = m ? m->HandSlot(num) : nullptr;
    // An empty slot stops here, before the present selection or detail is touched.
    if (!card) return;
    // The old mark and detail go first. ClearSelect after SetBool would take the new mark away
    // again.
    ClearSelect();
    UIManager::PopSpecifiedUI("cardbattleinfo");
    BattleUi::SetBool(Slot(HandSlot(num)), "select", true);
    NewCardFace::OpenDetail(card, num);
}

void NewcardbattleUI::RefreshEnemyCard(const RLcardenemyskillconf& intent, int num) {
    eng::GameObject* slot = Slot("enemycard_" + std::to_string(num));
    if (!slot) return;
    // Wired again for each intent; the tap carries the number and reads the intent from the battle
    // later.
    BattleUi::OnTap(slot, R(), [num] {
        if (HasInstance()) GetInstance()->SelectEnemyCard(num);
    });
    BattleUi::Sound("c_Enemy call CARDS");
    slot->SetActive(true);
    // Painted with the raw values, unlike the board's enemy slot, which asks for the practical
    // ones.
    NewCardFace::PaintIntent(slot, intent, false);
}

void NewcardbattleUI::SelectEnemyCard(int num) {
    RogueLikeCardSceneManager* m = BattleUi::Battle();
    if (!m || !m->rLcardenemyskillconf) return;
    ClearSelect();
    UIManager::PopSpecifiedUI("cardbattleinfo");
    BattleUi::SetBool(Slot("enemycard_" + std::to_string(num)), "select", true);
    NewCardFace::OpenIntentDetail(m->rLcardenemyskillconf, num);
}

void NewcardbattleUI::ClearSelect() {
    // Five hand slots and the one intent. Hidden ones are skipped, so their animators are not set
    // while inactive.
    for (int n = 1; n <= 5; ++n) {
        eng::GameObject* slot = UIHelper::Get(NewcardbattleUIBag, HandSlot(n));
        if (slot && slot->activeSelf()) BattleUi::SetBool(slot, "select", false);
    }
    eng::GameObject* intent = UIHelper::Get(NewcardbattleUIBag, "enemycard_1");
    if (intent && intent->activeSelf()) BattleUi::SetBool(intent, "select", false);
}

void NewcardbattleUI::ClearOurCard(int num) {
    eng::GameObject* slot = Slot(HandSlot(num));
    if (!slot) return;
    BattleUi::SetBool(slot, "select", false);
    BattleUi::Trigger(slot, R(), "clear", "playercardselectnew");
    // The card is still on screen while its clip plays, so its taps go at once and it cannot be
    // selected on the way out.
    BattleUi::ClearTaps(slot);
}

float NewcardbattleUI::ClearOurCard(const std::shared_ptr<RogueLikeCard>& card) {
    auto it = RogueLikeCardObBag.find(card);
    eng::GameObject* slot = it == RogueLikeCardObBag.end() ? nullptr : it->second.get();
    // A card that was not dealt into this hand, or whose slot is gone, costs no waiting time.
    if (!slot) return 0;
    BattleUi::SetBool(slot, "select", false);
    BattleUi::Trigger(slot, R(), "clear", "playercardselectnew");
    BattleUi::ClearTaps(slot);
    // Two clips follow the trigger, so the wait is their sum: 0.3 s and 0.2 s would give 0.5 s.
    return BattleUi::ClipLength(slot, R(), "playercardselectnew") + BattleUi::ClipLength(slot, R(), "playercardselectnew_2");
}

void NewcardbattleUI::ClearEnemyCard(int num) {
    eng::GameObject* slot = Slot("enemycard_" + std::to_string(num));
    if (!slot) return;
    BattleUi::SetBool(slot, "select", false);
    // The slot may be gone when the 0.1 s are over, so the delayed step holds a Ref and asks it
    // again.
    eng::Ref<eng::GameObject> keep = slot;
    BattleUi::After(0.1f, [keep] {
        if (eng::GameObject* s = keep.get()) {
            BattleUi::ClearTaps(s);
            s->SetActive(false);
        }
    });
}

void NewcardbattleUI::CanClick(bool show) {
    // The gate opens whatever `show` says; `show` just decides whether the side panels brighten
    // with it.
    BattleUi::Show(NewcardbattleUIBag, R(), "bg", false);
    if (!show) return;
    CardBuffUI::Brighten(0.4f);
    MagicWeaponUI::Brighten(0.4f);
    CardWarehouseUI::Brighten(0.4f);
}

void NewcardbattleUI::CanNotClick(bool show) {
    // Showing "bg" shuts the input at once, while the dimming takes 0.4 s.
    BattleUi::Show(NewcardbattleUIBag, R(), "bg", true);
    if (!show) return;
    CardBuffUI::Dim(0.4f);
    MagicWeaponUI::Dim(0.4f);
    CardWarehouseUI::Dim(0.4f);
}

bool NewcardbattleUI::IsCanClick() {
    // No panel, or no "bg" in it, counts as shut, so taps elsewhere are refused until this panel
    // stands.
    if (!HasInstance()) return false;
    eng::GameObject* gate = UIHelper::Get(GetInstance()->NewcardbattleUIBag, "bg");
    return gate && !gate->activeSelf();
}
