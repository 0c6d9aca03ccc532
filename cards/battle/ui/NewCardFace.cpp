/*
 * Passes card painting on to the helper that fits: NewCardUIHelper for battle faces, CardView for
 * the viewer's cells, CardbattleinfoUI for the detail. The battle faces get their icon atlas from
 * the running battle. PaintDetailReadOnly is the one that lays out a panel itself, reusing Paint
 * for the card in it.
 */
#include "cards/battle/ui/NewCardFace.h"

#include "cards/RogueLikeCardSceneManager.h"
#include "cards/battle/NewCardTypes.h"
#include "cards/battle/ui/BattleUi.h"
#include "cards/battle/ui/CardbattleinfoUI.h"
#include "cards/battle/ui/NewCardUIHelper.h"
#include "cards/view/CardView.h"
#include "data/rows/cards/RLcardenemyskillconf.h"
#include "data/rows/cards/RLcardskillconf.h"
#include "engine/ui/Selectable.h"
#include "shell/ui/UIManager.h"

namespace {
// Null when no battle runs; the painters below pass that on as it is.
CardIconManager* Atlas() {
    RogueLikeCardSceneManager* m = BattleUi::Battle();
    return m ? m->cardIconManager : nullptr;
}
}  // namespace

void NewCardFace::Paint(eng::GameObject* face, RogueLikeCard& card, const NewBattleCardState* state) {
    NewCardUIHelper::ReplaceCardDisplay(face, card, Atlas(), state);
}

void NewCardFace::PaintIntent(eng::GameObject* face, const RLcardenemyskillconf& intent, bool practical) {
    NewCardUIHelper::ReplaceCardDisplay(face, intent, Atlas(), practical);
}

void NewCardFace::PaintView(eng::GameObject* cell, const std::shared_ptr<RogueLikeCard>& card) {
    if (!cell || !card) return;
    CardView* view = cell->GetComponent<CardView>();
    // The view is added on the first paint and found again on later ones, so a reused cell does
    // not collect several.
    if (!view) view = cell->AddComponent<CardView>();
    view->RefreshCardView(card);
}

void NewCardFace::PaintDetailReadOnly(eng::GameObject* panel, const DecendantsBag& bag, const std::string& resource,
                                      const std::shared_ptr<RogueLikeCard>& card) {
    if (!panel || !card) return;
    // No round state is given, so the card shows its printed values.
    Paint(BattleUi::Part(bag, resource, "card_1"), *card, nullptr);
    const RogueLikeCardConf& conf = card->GetConf();
    BattleUi::SetText(bag, resource, "Textinformation2", conf.info);
    // A card without a skill clears both texts, or those of the card shown before would stay.
    BattleUi::SetText(bag, resource, "Textinformation3", conf.skill ? conf.skill->skill : std::string());
    BattleUi::SetText(bag, resource, "Textinformation4", conf.skill ? conf.skill->skillinfo : std::string());
    // The tap holds a Ref and asks it again when it fires, so a panel that is gone by then is not
    // popped.
    eng::Ref<eng::GameObject> self = panel;
    if (eng::GameObject* close = BattleUi::Part(bag, resource, "Button3")) {
        close->SetActive(true);
        BattleUi::OnTap(close, resource, [self] {
            if (eng::GameObject* p = self.get()) UIManager::PopSpecifiedUI(p);
        });
    }
    if (eng::GameObject* play = BattleUi::Part(bag, resource, "Button1")) {
        // The play button is switched off as well as hidden, so it does not react if something
        // shows it again.
        if (auto* b = play->GetComponent<eng::Button>()) b->interactable = false;
        play->SetActive(false);
    }
    BattleUi::Show(bag, resource, "Button2", false);
}

void NewCardFace::OpenDetail(const std::shared_ptr<RogueLikeCard>& card, int num) { CardbattleinfoUI::GetInstance()->Init(card, num); }

void NewCardFace::OpenIntentDetail(const std::shared_ptr<RLcardenemyskillconf>& intent, int num) {
    // The detail takes the intent by reference, so an empty pointer has to stop here.
    if (intent) CardbattleinfoUI::GetInstance()->Init(*intent, num);
}
