// Runner keys for the card-run battle's screen: what the player reads on the panels (the gate, the
// round, energy, both HP counts, the pile counter, the cards on the board).
#include <optional>
#include <string>

#include "cards/battle/FightCardUI.h"
#include "cards/RogueLikeCardSceneManager.h"
#include "cards/battle/ui/CardWarehouseUI.h"
#include "cards/battle/ui/EnergUI.h"
#include "cards/battle/ui/LifesliderUI.h"
#include "cards/battle/ui/NewcardbattleUI.h"
#include "cards/battle/ui/BattleUi.h"
#include "engine/ui/Graphic.h"
#include "shell/script/ExpectValues.h"

namespace {
// Gives the text of one part, or nullopt with the reason in `e` when the part is missing or has no
// Text component. The comma in the return sets `e` first and then yields nullopt.
std::optional<std::string> TextIn(const DecendantsBag& bag, const std::string& part, std::string& e) {
    eng::GameObject* g = UIHelper::Get(bag, part);
    auto* t = g ? g->GetComponent<eng::Text>() : nullptr;
    if (!t) return e = "no text \"" + part + "\" on the battle screen", std::nullopt;
    return t->text();
}

// `rest` is the key without its "rlscreen." prefix. On failure `e` says why and the result is
// nullopt.
std::optional<std::string> Key(const std::string& rest, std::string& e) {
    // The instance can exist without its panel, so both are tested before a key is read.
    if (!NewcardbattleUI::HasInstance() || !NewcardbattleUI::GetInstance()->panel())
        return e = "no card-run battle screen", std::nullopt;
    if (rest == "gate") return std::string(NewcardbattleUI::IsCanClick() ? "open" : "shut");
    if (rest == "titlenum") return TextIn(NewcardbattleUI::GetInstance()->NewcardbattleUIBag, "titlenum", e);
    if (rest == "energy") {
        if (!EnergUI::HasInstance()) return e = "no energy panel", std::nullopt;
        return TextIn(EnergUI::GetInstance()->energUIBag, "EnergyaText", e);
    }
    // Both keys are also the names of the text parts, so `rest` is passed on as the part to read.
    if (rest == "playertext" || rest == "enemytext") {
        if (!LifesliderUI::HasInstance()) return e = "no HP gauges", std::nullopt;
        return TextIn(LifesliderUI::GetInstance()->lifesliderUIBag, rest, e);
    }
    if (rest == "piles") {
        if (!CardWarehouseUI::HasInstance()) return e = "no pile counter", std::nullopt;
        return TextIn(CardWarehouseUI::GetInstance()->cardWarehouseUIBag, "Text", e);
    }
    if (rest == "board") {
        RogueLikeCardSceneManager* m = BattleUi::Battle();
        // "closed" means no battle or no open board; an open board with no cards gives "0"
        // instead.
        if (!m || !m->board().fightCardUI) return std::string("closed");
        int shown = 0;
        // Counts the player's slots that are switched on: with slots 1, 2 and 4 active the answer
        // is "3".
        for (int k = 1; k <= 5; ++k)
            if (eng::GameObject* g = UIHelper::Get(m->board().fightCardUIBag, "playercard_" + std::to_string(k)); g && g->activeSelf()) ++shown;
        return std::to_string(shown);
    }
    return e = "no key rlscreen." + rest, std::nullopt;
}

// Registration happens while the constant is initialised, before any key can be looked up by
// running code.
const bool kRegistered = ExpectValues::RegisterFamily(
    "rlscreen.", "rlscreen.gate|titlenum|energy|playertext|enemytext|piles|board", [](const std::string& rest, std::string& e) { return Key(rest, e); });
}  // namespace
