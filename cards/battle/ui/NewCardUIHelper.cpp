/*
 * Writes a card's values into the named parts of a face. Both overloads build a fresh bag from the
 * face, write the plain values first and then overwrite attack and armour when values for the
 * current battle are wanted. For a run card those come ready in `state`; for an enemy skill they
 * are worked out by the battle's scene manager. The timer at the end runs on that same manager.
 */
#include "cards/battle/ui/NewCardUIHelper.h"

#include <string>

#include "cards/RogueLikeCardSceneManager.h"
#include "cards/battle/NewCardTypes.h"
#include "cards/view/CardFaceParts.h"
#include "data/rows/cards/RLcardenemyskillconf.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "shell/core/Grid.h"

namespace {
// Above the printed value green, below it violet; equal keeps the colour it has.
void PaintBeside(eng::GameObject* part, int shown, int printed) {
    // An attack of 7 on a card printed with 5 is written "7" in green. An armour of 3 printed as 3
    // gets its text but no new colour, so a reused face keeps its last one.
    cardface::SetText(part, std::to_string(shown));
    if (shown > printed) cardface::SetTextColor(part, cardface::kAbovePrinted);
    else if (shown < printed) cardface::SetTextColor(part, cardface::kBelowPrinted);
}
}  // namespace

void NewCardUIHelper::ReplaceCardDisplay(eng::GameObject* cardUI, RogueLikeCard& card, CardIconManager* atlas,
                                         const NewBattleCardState* state) {
    if (!cardUI) return;
    // Built again on each paint, from this face alone, so equal part names on other cards do not
    // mix in.
    const DecendantsBag bag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(cardUI, nullptr, false);
    auto part = [&](const std::string& name) { return cardface::Part(bag, name, cardUI); };
    const RogueLikeCardConf& conf = card.GetConf();

    cardface::PaintName(part("name"), conf.name, card.lvup);
    cardface::SetText(part("Energ_text"), std::to_string(conf.cost));
    eng::GameObject* pow = part("pow_text");
    // The armour goes into "atk_text" and the attack into "pow_text". Swapping them by name would
    // exchange the two numbers on the battle face.
    eng::GameObject* def = part("atk_text");
    cardface::SetText(pow, std::to_string(conf.atk));
    cardface::SetText(def, std::to_string(conf.def));
    cardface::SetText(part("cardtext"), conf.skill ? conf.skill->skill : std::string());
    cardface::SetSprite(part("cardnpc"), atlas, conf.icon);
    if (eng::GameObject* star = part("Star")) star->SetActive(card.lvup);
    // Without a state the printed numbers written above stay, and their colour is not touched.
    if (state) {
        PaintBeside(pow, state->practicalAtk, conf.atk);
        PaintBeside(def, state->practicalDef, conf.def);
    }
    std::string box, back;
    // `box` and `back` are filled by FrameFor. When it returns false for the rarity, the face
    // keeps the frame it has.
    if (cardface::FrameFor(conf.rare, box, back)) {
        cardface::SetSprite(part("cardback"), atlas, back);
        cardface::SetSprite(part("cardbox"), atlas, box);
    }
}

void NewCardUIHelper::ReplaceCardDisplay(eng::GameObject* cardUI, const RLcardenemyskillconf& skill, CardIconManager* atlas,
                                         bool practical) {
    if (!cardUI) return;
    const DecendantsBag bag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(cardUI, nullptr, false);
    auto part = [&](const std::string& name) { return cardface::Part(bag, name, cardUI); };

    cardface::SetText(part("name"), skill.skillinfo);
    cardface::SetText(part("cardtext"), skill.name);
    eng::GameObject* pow = part("pow_text");
    eng::GameObject* def = part("atk_text");
    // The skill's attack and defence are texts and are shown as written; SkillNumber below turns
    // them into numbers.
    cardface::SetText(pow, skill.attacknum);
    cardface::SetText(def, skill.defense);
    cardface::SetSprite(part("cardbox"), atlas, "red_box");
    cardface::SetSprite(part("cardback"), atlas, "enemyBG");
    cardface::SetSprite(part("cardnpc"), atlas, skill.icon);
    // An enemy face may have no star: no error for that one.
    if (auto star = bag.find("Star"); star != bag.end() && star->second.get()) star->second->SetActive(false);
    RogueLikeCardSceneManager* battle = Grid::rogueLikeCardSceneManager.get();
    // The raw text becomes a number first, and that goes through the battle's hurt or armour
    // calculation. Without a battle the raw texts stay, even when `practical` is asked for.
    if (practical && battle) {
        cardface::SetText(pow, std::to_string(battle->GetHurtNum(battle->SkillNumber(skill, "attacknum", skill.attacknum), true)));
        cardface::SetText(def, std::to_string(battle->GetArmorNum(battle->SkillNumber(skill, "defense", skill.defense), true)));
    }
}

void NewCardUIHelper::PlayMAndDoSomeThing(float time, Global::CallBack callback) {
    RogueLikeCardSceneManager* battle = Grid::rogueLikeCardSceneManager.get();
    // With no battle the callback is dropped, not run at once, so a chain of steps ends here.
    if (!battle) return;
    battle->After(time, [callback = std::move(callback)] {
        // An empty callback is allowed and just lets the time pass.
        if (callback) callback();
    });
}
