/*
 * Finds the shown name behind an id for a toast, or none when the row is missing. Tables with a
 * row class are read through its ById, while materials and ports go through NameCell, which takes
 * the table by its name. PopBox::TextsFor passes none on and PopMessage then shows no toast, so
 * returning a placeholder name here would put a toast on the screen.
 */
#include "shell/dialogs/ToastRowNames.h"

#include "data/rows/Cells.h"
#include "data/rows/cards/Card.h"
#include "data/rows/cards/RogueLikeCardConf.h"
#include "data/rows/cards/SecretWeaponConf.h"
#include "data/rows/fleet/SailorConf.h"
#include "data/rows/fleet/ShipConf.h"
#include "data/rows/items/FishConf.h"
#include "data/rows/items/GemConf.h"
#include "data/rows/items/SecretTreasureConf.h"

namespace {
// Works for each row class that has a `name` member. It logs nothing itself and passes the name on
// unchecked.
template <class Row> std::optional<std::string> NameOf(const std::optional<Row>& row) {
    if (!row) return std::nullopt;
    return row->name;
}
std::optional<std::string> NameCell(const char* table, const std::string& id) {
    return rows::LookUpShownName(table, id, "name");
}
}  // namespace

std::optional<std::string> ToastRowNames::Sailor(const std::string& id) { return NameOf(SailorConf::ById(id)); }
std::optional<std::string> ToastRowNames::Gem(const std::string& id) { return NameOf(GemConf::ById(id)); }
std::optional<std::string> ToastRowNames::Fish(const std::string& id) { return NameOf(FishConf::ById(id)); }
std::optional<std::string> ToastRowNames::Ship(const std::string& id) { return NameOf(ShipConf::ById(id)); }
std::optional<std::string> ToastRowNames::SecretTreasure(const std::string& id) {
    return NameOf(SecretTreasureConf::ById(id));
}
// The leading :: names the row class Card, not this method of the same name.
std::optional<std::string> ToastRowNames::Card(const std::string& id) { return NameOf(::Card::ById(id)); }
std::optional<std::string> ToastRowNames::SecretWeapon(const std::string& id) {
    return NameOf(SecretWeaponConf::ById(id));
}
// PopBox passes false for codes "23" and "24" and true for "25" and "26"; the flag goes straight
// into the row lookup.
std::optional<std::string> ToastRowNames::RogueLikeCard(const std::string& id, bool levelled) {
    auto row = RogueLikeCardConf::ById(id, levelled);
    if (!row) return std::nullopt;
    return row->name;
}
std::optional<std::string> ToastRowNames::Material(const std::string& id) { return NameCell("material", id); }
std::optional<std::string> ToastRowNames::Port(const std::string& id) { return NameCell("port", id); }
