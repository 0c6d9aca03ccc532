#pragma once
// One card of a run's deck. Piles and panels hold the deck's own card objects (shared), so a card
// is told apart by identity, not by id. The row is a cache: not saved, rebuilt on first use.
#include <memory>
#include <string>

#include "data/rows/cards/RogueLikeCardConf.h"

class RogueLikeCard {
public:
    RogueLikeCard() = default;
    RogueLikeCard(std::string id, bool lvup);
    // A card made from a row: levelled when the row's name holds "+".
    explicit RogueLikeCard(const RogueLikeCardConf& conf);

    std::string id;
    bool lvup = false;

    // The card's row; an empty row (logged once) when the id reads no row.
    const RogueLikeCardConf& GetConf();
    bool IsCardLevelUp();
    void LevelUpCard();

    template <class Self, class V> static void SaveMembers(Self& self, V& v) {
        v("id", self.id);
        v("lvup", self.lvup);
    }

private:
    std::shared_ptr<RogueLikeCardConf> rogueLikeCardConf;
};
