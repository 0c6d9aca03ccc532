/*
 * Fills one detail panel in two ways: for a hand card, with a button that plays it, or for an
 * enemy skill, with nothing but a close button. Both Init overloads store the slot, call Open to
 * push the panel and build its bag, and then paint the card and wire the buttons. Closing the
 * panel drops the singleton, so the button handlers own a reference to the instance. The slot in
 * num is what the play button later hands to the battle.
 */
#include "cards/battle/ui/CardbattleinfoUI.h"

#include <string>

#include "cards/RogueLikeCardSceneManager.h"
#include "cards/battle/RlcardScreen.h"
#include "cards/battle/ui/NewCardUIHelper.h"
#include "cards/view/CardFaceParts.h"
#include "data/rows/cards/RLcardenemyskillconf.h"
#include "engine/ui/Selectable.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"

namespace {
// Earlier handlers are cleared first, so a tap runs only `f`. A missing object or one without a
// Button is skipped.
void OnClick(eng::GameObject* o, std::function<void()> f) {
    if (!o) return;
    if (auto* b = o->GetComponent<eng::Button>()) {
        b->onClick.Clear();
        b->onClick.Add(std::move(f));
    }
}

void SetInteractable(eng::GameObject* o, bool on) {
    if (o && o->GetComponent<eng::Button>()) UIHelper::SetButtonEnabled(o, on);
}

// Null outside a battle, in which case the card is painted without the battle's atlas.
CardIconManager* BattleAtlas() {
    RogueLikeCardSceneManager* battle = Grid::rogueLikeCardSceneManager.get();
    return battle ? battle->cardIconManager : nullptr;
}
}  // namespace

// The members are set only after the push succeeded, so on false the caller must stop before it
// uses Part. kPanel carries the "RLCard/" prefix itself, because this goes straight to UIManager
// and not through BattleUi::Push.
bool CardbattleinfoUI::Open() {
    eng::GameObject* panel = UIManager::PushUI(kPanel, [] { DestroyInstance(); });
    if (!panel) {
        tLog::LogError("CardbattleinfoUI: no panel \"" + std::string(kPanel) + "\"", "");
        return false;
    }
    cardbattleinfoUI = panel;
    cardbattleinfoUIBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, false);
    return true;
}

eng::GameObject* CardbattleinfoUI::Part(const std::string& name) const {
    return cardface::Part(cardbattleinfoUIBag, name, cardbattleinfoUI.get());
}

// Drops the hand selection, then pops this very panel and not whatever happens to be on top.
void CardbattleinfoUI::Close() {
    RlcardScreen::Current().ClearSelect();
    if (eng::GameObject* panel = cardbattleinfoUI.get()) UIManager::PopSpecifiedUI(panel);
}

void CardbattleinfoUI::Init(const std::shared_ptr<RogueLikeCard>& card, int slot) {
    num = slot;
    if (!card || !Open()) return;
    NewCardUIHelper::ReplaceCardDisplay(Part("card_1"), *card, BattleAtlas(), nullptr);
    const RogueLikeCardConf& conf = card->GetConf();
    cardface::SetText(Part("Textinformation2"), conf.info);
    // A card may have no skill row; both skill texts are then emptied, so the panel's own text
    // does not show.
    cardface::SetText(Part("Textinformation3"), conf.skill ? conf.skill->skill : std::string());
    cardface::SetText(Part("Textinformation4"), conf.skill ? conf.skill->skillinfo : std::string());
    // The handlers hold this detail: its closing resets the singleton while they run.
    std::shared_ptr<CardbattleinfoUI> self = shared_from_this();
    OnClick(Part("Button2"), [self] { self->Close(); });
    RogueLikeCardSceneManager* battle = Grid::rogueLikeCardSceneManager.get();
    eng::GameObject* play = Part("Button1");
    // Asked once, as the panel opens: the button stays as it is while the panel is open.
    const bool playable = battle && battle->CanCardBeShowOut(card);
    SetInteractable(play, playable);
    // A card that cannot be played leaves the button disabled and without the play handler.
    if (!playable) return;
    OnClick(play, [self] {
        // The battle is looked up again at the tap, since it may have ended while the panel was
        // open. When the play is refused, the detail stays open.
        RogueLikeCardSceneManager* m = Grid::rogueLikeCardSceneManager.get();
        if (!m || !m->PlayCardFromDetail(self->num)) return;
        // The game's screen pops the detail as the card is laid; a stand-in screen does not.
        if (eng::GameObject* panel = self->cardbattleinfoUI.get()) UIManager::PopSpecifiedUI(panel);
    });
}

void CardbattleinfoUI::Init(const RLcardenemyskillconf& skill, int slot) {
    num = slot;
    if (!Open()) return;
    NewCardUIHelper::ReplaceCardDisplay(Part("card_1"), skill, BattleAtlas(), false);
    cardface::SetText(Part("Textinformation2"), "");
    cardface::SetText(Part("Textinformation3"), skill.name);
    cardface::SetText(Part("Textinformation4"), skill.info);
    std::shared_ptr<CardbattleinfoUI> self = shared_from_this();
    // Button3 closes the panel in this mode, taking the place of Button2, which is hidden below.
    if (eng::GameObject* close = Part("Button3")) {
        close->SetActive(true);
        OnClick(close, [self] { self->Close(); });
    }
    SetInteractable(Part("Button1"), false);
    // Removes the hand card's parts from view, so Button3 is the one button this method leaves for
    // the player.
    for (const char* hidden : {"Energ", "Energ_text", "Button2", "Button1"})
        if (eng::GameObject* o = Part(hidden)) o->SetActive(false);
}
