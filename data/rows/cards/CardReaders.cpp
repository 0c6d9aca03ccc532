// The card tables' readers, for check-data and the table benchmark.
#include "data/rows/TableRegistry.h"
#include "data/rows/cards/Card.h"
#include "data/rows/cards/CardEffect.h"
#include "data/rows/cards/Npcdeck.h"
#include "data/rows/cards/SecretWeaponConf.h"

namespace {

using rows::Json;

const rows::RegisterTableReader kCards("card", [](const std::string&, const Json& row) { return Card::ByRow(row).has_value(); });
const rows::RegisterTableReader kEffects("cardeffect", [](const std::string&, const Json& row) { return CardEffect().InitCardEffect(row); });
const rows::RegisterTableReader kDecks("npcdeck", [](const std::string&, const Json& row) {
    auto deck = Npcdeck::ByRow(row);
    if (deck) deck->GetGift();  // a broken gift list is a data error now rather than after a won duel
    return deck.has_value();
});
const rows::RegisterTableReader kRelics("secretweapon", [](const std::string& key, const Json&) {
    return SecretWeaponConf::ById(key).has_value();
});

}  // namespace
