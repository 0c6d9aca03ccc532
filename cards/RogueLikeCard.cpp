/*
 * Ties a card to its table row, which is read from id and lvup when first needed and then kept.
 */
#include "cards/RogueLikeCard.h"

RogueLikeCard::RogueLikeCard(std::string cardId, bool levelled) : id(std::move(cardId)), lvup(levelled) { GetConf(); }

RogueLikeCard::RogueLikeCard(const RogueLikeCardConf& conf) : id(conf.id), lvup(conf.IsLevelled()) { GetConf(); }

const RogueLikeCardConf& RogueLikeCard::GetConf() {
    if (!rogueLikeCardConf) {
        auto row = RogueLikeCardConf::ById(id, lvup);  // a missing row has logged itself
        rogueLikeCardConf = std::make_shared<RogueLikeCardConf>(row ? std::move(*row) : RogueLikeCardConf());
    }
    return *rogueLikeCardConf;
}

bool RogueLikeCard::IsCardLevelUp() { return !lvup && GetConf().rare != "Z"; }

void RogueLikeCard::LevelUpCard() {
    lvup = true;
    // The cached row belongs to the unlevelled card; without the reset GetConf would go on
    // returning it.
    rogueLikeCardConf.reset();
    GetConf();
}
