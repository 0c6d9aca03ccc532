/*
 * Turns taps on the duel board into calls on the scene manager. A tapped card marks itself through
 * its animator's "select" flag, unmarks the card chosen before it and records itself in the
 * manager, which then reacts. The button components share one helper that binds a click to a
 * manager method, looking the manager up at click time.
 */
#include "cards/duel/CardSelect.h"

#include "cards/CardSceneManager.h"
#include "cards/duel/CardSceneUI.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Selectable.h"
#include "shell/audio/AudioUtil.h"

REGISTER_COMPONENT(CardSelect);
REGISTER_COMPONENT(CardInfoBtnNo);
REGISTER_COMPONENT(CardSelectBattleYes);
REGISTER_COMPONENT(ContinueRoundYes);

namespace {
void Wire(eng::GameObject* go, void (CardSceneManager::*action)()) {
    if (auto* b = go->GetComponent<eng::Button>())
        b->onClick.Add([action] {
            if (CardSceneManager* m = CardSceneManager::Find()) (m->*action)();
        });
}

bool Selected(eng::GameObject* go) {
    auto* a = go ? go->GetComponent<eng::Animator>() : nullptr;
    return a && a->GetBool("select");
}

void SetSelected(eng::GameObject* go, bool on) {
    if (auto* a = go ? go->GetComponent<eng::Animator>() : nullptr) a->SetBool("select", on);
}
}  // namespace

void CardSelect::Awake() {
    cardSceneManager = CardSceneManager::Find();
    if (auto* b = gameObject()->GetComponent<eng::Button>()) {
        // The click holds a Ref instead of a bare this, and a null one makes the tap do nothing.
        eng::Ref<CardSelect> self = this;
        b->onClick.Add([self] {
            if (CardSelect* s = self.get()) s->OnTap();
        });
    }
}

void CardSelect::OnTap() {
    CardSceneManager* m = CardSceneManager::Find();
    if (!m) return;
    eng::GameObject* me = gameObject();
    if (Selected(me)) return;
    if (eng::GameObject* prev = m->cardSelect.get(); prev && prev->name != me->name) SetSelected(prev, false);
    m->cardSelect = me;
    SetSelected(me, true);
    m->isSelectPlayerCard = me->CompareTag("playerCard");
    // CardBeSelected takes no arguments, so cardSelect and isSelectPlayerCard must be set before
    // it runs.
    m->CardBeSelected();
    AudioUtil::PlaySound("card_select");
}

void CardInfoBtnNo::Awake() { Wire(gameObject(), &CardSceneManager::CancelCardInfo); }
void CardSelectBattleYes::Awake() { Wire(gameObject(), &CardSceneManager::ConfirmCard); }
void ContinueRoundYes::Awake() { Wire(gameObject(), &CardSceneManager::ContinueRound); }
