// The card tables' readers, for check-data and the table benchmark.
#include "data/rows/TableRegistry.h"
#include "data/rows/cards/Card.h"
#include "data/rows/cards/CardEffect.h"
#include "data/rows/cards/Npcdeck.h"
#include "data/rows/cards/RLcardenemyskillconf.h"
#include "data/rows/cards/RLcardskillconf.h"
#include "data/rows/cards/RogueLikeCardConf.h"
#include "data/rows/cards/RoguelikeBuffInfo.h"
#include "data/rows/cards/Roguelikecardbattleconf.h"
#include "data/rows/cards/RoguelikecarddropConf.h"
#include "data/rows/cards/RoguelikecardeventConf.h"
#include "data/rows/cards/RoguelikeunlockConf.h"
#include "data/rows/cards/SecretWeaponConf.h"

namespace {

using rows::Json;

// ByRow also reads the effects the row names, so a card fails here when one of them is unknown or
// broken.
const rows::RegisterTableReader kCards("card", [](const std::string&, const Json& row) { return Card::ByRow(row).has_value(); });
const rows::RegisterTableReader kEffects("cardeffect", [](const std::string&, const Json& row) { return CardEffect().InitCardEffect(row); });
const rows::RegisterTableReader kDecks("npcdeck", [](const std::string&, const Json& row) {
    auto deck = Npcdeck::ByRow(row);
    if (deck) deck->GetGift();  // a broken gift list is a data error now rather than after a won duel
    // A broken gift list has reported its error line by now but does not change the result: only a
    // deck that did not read gives false.
    return deck.has_value();
});
// Goes by key and leaves the row it is handed unused, as ById takes only the id.
const rows::RegisterTableReader kRelics("secretweapon", [](const std::string& key, const Json&) {
    return SecretWeaponConf::ById(key).has_value();
});


// The card run's tables, each through its row class.
const rows::RegisterTableReader kRunCards("roguelikecardconf", [](const std::string&, const Json& row) {
    // The flag must match the registered table: it picks the table name passed on to FillFromRow,
    // while the columns are read the same way for both.
    return RogueLikeCardConf().Init(row, false);
});
const rows::RegisterTableReader kRunCardsUp("roguelikecardlvupconf", [](const std::string&, const Json& row) {
    return RogueLikeCardConf().Init(row, true);
});
const rows::RegisterTableReader kRunDrops("roguelikecarddrop", [](const std::string&, const Json& row) {
    return RoguelikecarddropConf().Init(row);
});
const rows::RegisterTableReader kRunEvents("roguelikecardevent", [](const std::string&, const Json& row) {
    return RoguelikecardeventConf().Init(row, false);
});
const rows::RegisterTableReader kTrialEvents("newcardevent", [](const std::string&, const Json& row) {
    return RoguelikecardeventConf().Init(row, true);
});
const rows::RegisterTableReader kUnlocks("roguelikeunlock", [](const std::string&, const Json& row) {
    return RoguelikeunlockConf().Init(row);
});
// Reads the enemy's skills as well. A skill id that its table lacks becomes an empty record and
// does not fail the battle row.
const rows::RegisterTableReader kBattles("roguelikecardbattleconf", [](const std::string&, const Json& row) {
    return Roguelikecardbattleconf().Init(row, false);
});
const rows::RegisterTableReader kTrialBattles("newcardbattle", [](const std::string&, const Json& row) {
    return Roguelikecardbattleconf().Init(row, true);
});
// Init puts the row's own id in the chain first. If "7" names "8" and "8" names "7", reading "7"
// keeps "8" and cuts there, with an error line but without failing the row.
const rows::RegisterTableReader kEnemySkills("roguelikecardenemyskill", [](const std::string&, const Json& row) {
    return RLcardenemyskillconf().Init(row);
});
// Stricter than the enemy skills: a `nextskill` that the table lacks fails the row here.
const rows::RegisterTableReader kCardSkills("roguelikecardskill", [](const std::string&, const Json& row) {
    return RLcardskillconf().Init(row);
});
const rows::RegisterTableReader kBuffs("roguelikebuffinfo", [](const std::string&, const Json& row) {
    return RoguelikeBuffInfo().Init(row);
});

}  // namespace
