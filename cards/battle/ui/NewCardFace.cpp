#include "cards/battle/ui/NewCardFace.h"

#include "cards/RogueLikeCardSceneManager.h"
#include "cards/battle/NewCardTypes.h"
#include "cards/battle/ui/BattleUi.h"
#include "data/rows/cards/RLcardenemyskillconf.h"
#include "data/rows/cards/RLcardskillconf.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/log/NotBuiltYet.h"
#include "shell/ui/UIManager.h"

namespace {
void Set(eng::GameObject* face, const char* part, const std::string& text) {
    if (eng::GameObject* g = face->FindDeep(part))
        if (auto* t = g->GetComponent<eng::Text>()) t->SetText(text);
}
}  // namespace

void NewCardFace::Paint(eng::GameObject* face, RogueLikeCard& card, const NewBattleCardState* state) {
    if (!face) return;
    const RogueLikeCardConf& conf = card.GetConf();
    Set(face, "name", LanguageUtil::get(conf.name));
    Set(face, "Energ_text", std::to_string(conf.cost));
    Set(face, "pow_text", std::to_string(state ? state->practicalAtk : conf.atk));
    Set(face, "atk_text", std::to_string(state ? state->practicalDef : conf.def));
    Set(face, "cardtext", LanguageUtil::get(conf.info));
}

void NewCardFace::PaintIntent(eng::GameObject* face, const RLcardenemyskillconf& intent, bool) {
    if (!face) return;
    Set(face, "name", LanguageUtil::get(intent.name));
    Set(face, "Energ_text", "");
    Set(face, "pow_text", intent.attacknum);
    Set(face, "atk_text", intent.defense);
    Set(face, "cardtext", LanguageUtil::get(intent.info));
}

void NewCardFace::PaintView(eng::GameObject* cell, const std::shared_ptr<RogueLikeCard>& card) {
    if (!cell || !card) return;
    const RogueLikeCardConf& conf = card->GetConf();
    Set(cell, "name", LanguageUtil::get(conf.name));
    Set(cell, "cost_text", std::to_string(conf.cost));
    Set(cell, "atk_text", std::to_string(conf.atk));
    Set(cell, "def_text", std::to_string(conf.def));
    Set(cell, "cardtext", LanguageUtil::get(conf.info));
}

void NewCardFace::PaintDetailReadOnly(eng::GameObject* panel, const DecendantsBag& bag, const std::string& resource,
                                      const std::shared_ptr<RogueLikeCard>& card) {
    if (!panel || !card) return;
    Paint(BattleUi::Part(bag, resource, "card_1"), *card, nullptr);
    const RogueLikeCardConf& conf = card->GetConf();
    BattleUi::SetText(bag, resource, "Textinformation2", LanguageUtil::get(conf.info));
    RogueLikeCardSceneManager* m = BattleUi::Battle();
    auto skill = m ? m->SkillOf(card) : nullptr;
    BattleUi::SetText(bag, resource, "Textinformation3", skill ? LanguageUtil::get(skill->skill) : "");
    BattleUi::SetText(bag, resource, "Textinformation4", skill ? LanguageUtil::get(skill->skillinfo) : "");
    eng::Ref<eng::GameObject> self = panel;
    if (eng::GameObject* close = BattleUi::Part(bag, resource, "Button3")) {
        close->SetActive(true);
        BattleUi::OnTap(close, resource, [self] {
            if (eng::GameObject* p = self.get()) UIManager::PopSpecifiedUI(p);
        });
    }
    if (eng::GameObject* play = BattleUi::Part(bag, resource, "Button1")) {
        if (auto* b = play->GetComponent<eng::Button>()) b->interactable = false;
        play->SetActive(false);
    }
    BattleUi::Show(bag, resource, "Button2", false);
}

void NewCardFace::OpenDetail(const std::shared_ptr<RogueLikeCard>&, int) { NotBuiltYet("CardbattleinfoUI::Init"); }
void NewCardFace::OpenIntentDetail(const std::shared_ptr<RLcardenemyskillconf>&, int) { NotBuiltYet("CardbattleinfoUI::Init"); }
