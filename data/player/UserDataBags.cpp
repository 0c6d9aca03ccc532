// Bags of ships, sailors, equipment and cards.
#include <algorithm>
#include <cmath>

#include "data/player/SchoolScience.h"
#include "data/player/UserData.h"
#include "data/rows/Cells.h"
#include "shell/core/Global.h"
#include "shell/log/tLog.h"
#include "shell/say/ScreenSay.h"

namespace {

// AddCard and InitBeginCard both stop filling the deck at this size, and SwitchCardToPlay
// exchanges one card for one, so none of them takes the deck past ten.
constexpr size_t kDeckSize = 10;

// Returns the first match. The -1 doubles as "not owned": HasCardInBag and HasCardInPlay only test
// for an index of 0 or more.
template <class List> int32_t IndexOfCard(const List& cards, const std::string& cardId) {
    for (size_t i = 0; i < cards.size(); ++i)
        if (cards[i].id == cardId) return static_cast<int32_t>(i);
    return -1;
}

}  // namespace

// ---- ship bag ----

ShipPtr UserData::AddShipToShipBag(const std::string& id, bool toTeam, bool noshow) {
    // Tested before Create, so a full bag costs neither a new ship nor a toast.
    if (!JudgeShipBagNotFull()) {
        tLog::LogError("太多船啦！！！！", "");
        return nullptr;
    }
    ShipPtr ship = Ship::Create(id);
    if (!ship) return nullptr;
    shipBag.push_back(ship);
    if (!noshow) ScreenSay::Toast("15", id, 1);
    // The ship must already be in the bag, because the fleet is given only its UUID. The local
    // pointer keeps the return value good wherever the ship ends up.
    if (toTeam) team.AddShipFromShipBag(ship->UUID, -1);
    return ship;
}

bool UserData::AddShipToShipBag(const ShipPtr& ship) {
    // Null is refused here because the searches through the bag dereference each entry without a
    // test.
    if (!ship || !JudgeShipBagNotFull()) return false;
    shipBag.push_back(ship);
    return true;
}

void UserData::ForceAddShipToShipBag(const ShipPtr& ship, int32_t index) {
    if (!ship) return;
    // The sign is tested before the cast, which would turn -1 into a huge number. With three ships
    // in the bag, index 1 makes the new ship second and shifts the others back; index 3 appends.
    if (index < 0 || static_cast<size_t>(index) >= shipBag.size()) {
        shipBag.push_back(ship);
        return;
    }
    shipBag.insert(shipBag.begin() + index, ship);
}

// Searches the bag only; a ship sailing in the fleet gives null.
ShipPtr UserData::GetShipFromShipBag(const std::string& UUID) const {
    for (const ShipPtr& ship : shipBag)
        if (ship->UUID == UUID) return ship;
    return nullptr;
}

ShipPtr UserData::GetShipById(const std::string& itemId) const {
    // The braces hold the addresses of the two vectors, so neither list is copied. The match is on
    // the table row, so two ships of one row can only be told apart by UUID.
    for (const auto* list : {&shipBag, &team.ships})
        for (const ShipPtr& ship : *list)
            if (ship->shipConf.id == itemId) return ship;
    return nullptr;
}

void UserData::DeleteShipFromShipBag(const std::string& UUID) {
    auto it = std::find_if(shipBag.begin(), shipBag.end(), [&](const ShipPtr& s) { return s->UUID == UUID; });
    if (it != shipBag.end()) shipBag.erase(it);
}

// ForceAddShipToShipBag may push the bag over the limit; this then stays false until enough ships
// have left to bring it below the limit again.
bool UserData::JudgeShipBagNotFull() const { return shipBag.size() < static_cast<size_t>(Global::shipBagSpace); }

bool UserData::JudgeHaveShipById(const std::string& id) const { return GetShipById(id) != nullptr; }

// ---- sailors ----

void UserData::AddSailor(const std::string& Id) {
    SailorPtr sailor = Sailor::Create(Id);  // a row the tables lack has said so
    if (!sailor) return;
    sailorBag.push_back(sailor);
    ScreenSay::Toast("1", Id, 1);
}

SailorPtr UserData::GetSailorById(const std::string& sailorId) const {
    for (const SailorPtr& sailor : sailorBag)
        if (sailor->sailorConf.id == sailorId) return sailor;
    return nullptr;
}

SailorPtr UserData::GetSailorByUUID(const std::string& UUID) const {
    // An empty sailorId is how a room says it holds nobody, so an empty UUID must never match a
    // sailor.
    if (UUID.empty()) return nullptr;
    for (const SailorPtr& sailor : sailorBag)
        if (sailor->UUID == UUID) return sailor;
    return nullptr;
}

int32_t UserData::GetSailorLv(const std::string& UUID) const {
    auto sailor = GetSailorByUUID(UUID);
    return sailor ? sailor->lv : 0;
}

void UserData::RemoveSailor(const Sailor& sailor) {
    // Officers of one row are equal, so granted duplicates would let the first equal one (maybe
    // one serving in a room) go instead of the one asked for.
    auto it = std::find_if(sailorBag.begin(), sailorBag.end(),
                           [&](const SailorPtr& s) { return !sailor.UUID.empty() && s->UUID == sailor.UUID; });
    // Reached when the sailor has no UUID or the bag holds no such UUID. Rooms are not touched
    // here, and RemoveSailorFromRoom finds its sailor through this bag, so it has to run before
    // the sailor is removed.
    if (it == sailorBag.end())
        it = std::find_if(sailorBag.begin(), sailorBag.end(), [&](const SailorPtr& s) { return s->Equals(sailor); });
    if (it != sailorBag.end()) sailorBag.erase(it);
}

void UserData::AddSailorToRoom(const std::string& sailorId, Ship& ship, Room& room) {
    ship.AddSailor(sailorId, room, ship);
}

void UserData::RemoveSailorFromRoom(const std::string& sailorUUID) {
    auto sailor = GetSailorByUUID(sailorUUID);
    // roomType decides whether the rooms are searched at all, so code that places a sailor has to
    // set it along with the room's sailorId.
    if (!sailor || sailor->roomType == RoomTypeId::none) return;
    // Wherever a room names him: a bag ship should hold nobody, but if one does, it lets him go too.
    for (const auto* list : {&team.ships, &shipBag})
        for (const ShipPtr& ship : *list) {
            bool cleared = false;
            for (const RoomPtr& room : ship->rooms)
                if (room->sailorId == sailorUUID) {
                    room->sailorId.clear();
                    cleared = true;
                }
            // A bag ship is not in team.ships, so it is recomputed here, once however many of its
            // rooms were cleared; the fleet's turn comes with UpdateData below.
            if (cleared && list == &shipBag) ship->RefreshParameters();
        }
    // Reset before the fleet update, so that the update already sees the sailor as unplaced.
    sailor->roomType = RoomTypeId::none;
    team.UpdateData(true);
}

int32_t UserData::GetMaxSeaMan() const {
    // The effect is 1 plus the extra sailors, so 1 means none. An effect of 3.5 leaves 2.5, which
    // lround takes to 3.
    const float extra = SchoolScience::GetTechEffect(TechEffectType::maxSeaMan) - 1.0f;
    return Global::MinSailorNum + static_cast<int32_t>(std::lround(extra));
}

// ---- equipment ----

void UserData::AddEquip(const std::string& id) {
    // make_shared never returns null, so unlike with ships and sailors the missing row has to be
    // caught before the item is built.
    if (!rows::TableHas(EquipConf::kTable, id)) {
        rows::ReportError(rows::ErrorLine(EquipConf::kTable, id, "", "no such row: no item added"));
        return;
    }
    equipBag.push_back(std::make_shared<Equip>(id));
}

void UserData::DeleteEquip(const Equip& equip) {
    // Matches with Equals, not by UUID, and erases just the first equal item.
    auto it = std::find_if(equipBag.begin(), equipBag.end(), [&](const EquipPtr& e) { return e->Equals(equip); });
    if (it != equipBag.end()) equipBag.erase(it);
}

std::vector<EquipPtr> UserData::GetEquipBagByType(RoomTypeId roomTypeId) {
    // The table keeps the kind as text, so the enum's number is compared in decimal form: a value
    // of 3 matches "3".
    const std::string kind = std::to_string(static_cast<int32_t>(roomTypeId));
    std::vector<EquipPtr> found;
    for (const EquipPtr& equip : equipBag) {
        if (equip->UUID.empty() || equip->equipId == Equip::DefaultCannonId) continue;
        const EquipConf* conf = equip->GetConf();
        if (conf && conf->e_type == kind) found.push_back(equip);
    }
    return found;
}

// ---- duel cards ----

bool UserData::AddCard(const std::string& cardId, bool noshow) {
    if (HasCard(cardId)) return false;
    std::optional<Card> card = Card::ById(cardId);  // a row the table lacks has said so
    if (!card) return false;
    // The overload below checks ownership again, but that has just been ruled out, so a card
    // announced here is also added.
    if (!noshow) ScreenSay::Toast("14", cardId, 1);
    return AddCard(*card);
}

bool UserData::AddCard(const Card& card) {
    if (HasCard(card.id)) return false;
    // The tenth card still goes to the deck, the eleventh to the collection.
    if (cardPlayBag.size() < kDeckSize)
        cardPlayBag.push_back(card);
    else
        cardBag.push_back(card);
    return true;
}

bool UserData::HasCardInBag(const std::string& cardId) const { return GetCardBagIndex(cardId) >= 0; }
bool UserData::HasCardInPlay(const std::string& cardId) const { return GetCardPlayIndex(cardId) >= 0; }
bool UserData::HasCard(const std::string& cardId) const { return HasCardInBag(cardId) || HasCardInPlay(cardId); }
int32_t UserData::GetCardBagIndex(const std::string& cardId) const { return IndexOfCard(cardBag, cardId); }
int32_t UserData::GetCardPlayIndex(const std::string& cardId) const { return IndexOfCard(cardPlayBag, cardId); }

bool UserData::SwitchCardToPlay(const Card& oldCard, const Card& card) {
    // Both positions are found before anything is written, so a failed lookup leaves both lists as
    // they were.
    int32_t i = GetCardBagIndex(card.id);
    int32_t j = GetCardPlayIndex(oldCard.id);
    if (i < 0 || j < 0) return false;
    // Copies first: either argument may be an element of the lists being written.
    Card leaving = oldCard, joining = card;
    // Each card takes the other's slot, so the sizes and the order of the remaining cards stay the
    // same.
    cardBag[static_cast<size_t>(i)] = std::move(leaving);
    cardPlayBag[static_cast<size_t>(j)] = std::move(joining);
    return true;
}

int32_t UserData::GetMaxCardValue() const {
    // Both lists count, so swapping cards never changes the limit. The bounds are strict: 12 cards
    // give 30, 13 give 31, 57 give 35.
    const size_t n = cardBag.size() + cardPlayBag.size();
    if (n > 56) return 35;
    if (n > 40) return 33;
    if (n > 25) return 32;
    if (n > 12) return 31;
    return 30;
}

void UserData::InitBeginCard() {
    // With 8 cards in the deck and A, B, C in the collection, C and then B move over and A stays.
    // A collection that runs out first leaves the deck short.
    while (cardPlayBag.size() < kDeckSize && !cardBag.empty()) {
        cardPlayBag.push_back(std::move(cardBag.back()));
        cardBag.pop_back();
    }
}
