/*
 * Builds and keeps the state of one card run: deck, relics, attributes, and what waits at which
 * port. Init sets up a fresh run by sorting the run ports by area, placing enemies and then events
 * on them, and dealing the starting cards. Placement uses up areaPorts and portIds and leaves its
 * result in eventDic. Later offers of relics, cards and upgrades draw from a seed stored per port,
 * while CheckAfterRead brings a loaded save back within the limits.
 */
#include "cards/RogueLikeCardBag.h"

#include <algorithm>
#include <cstdint>
#include <set>

#include "data/rows/cards/RogueLikeCardConf.h"
#include "data/rows/cards/Roguelikecardbattleconf.h"
#include "data/rows/cards/RoguelikecardeventConf.h"
#include "engine/core/Log.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/core/Global.h"
#include "shell/util/MathUtil.h"

namespace {

bool Contains(const std::vector<std::string>& v, const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); }

void Remove(std::vector<std::string>& v, const std::string& s) {
    auto it = std::find(v.begin(), v.end(), s);
    if (it != v.end()) v.erase(it);
}

// Events that the run places on ports; the later ones are start events or fixed texts.
bool IsPlacedEvent(const std::string& id) {
    // Whole ids are compared, so "event_12" matches while "event_13" and "event_01" do not.
    for (int n = 1; n <= 12; ++n)
        if (id == "event_" + std::to_string(n)) return true;
    return false;
}

// The pointer leads into the row itself, so the caller must keep the table alive while using it. A
// missing column and a cell that is not text both give null.
const std::string* TextCell(const rows::Json& row, const char* column) {
    if (!row.is_object()) return nullptr;
    auto it = row.find(column);
    return it != row.end() && it->is_string() ? &it->get_ref<const std::string&>() : nullptr;
}

}  // namespace

// The returned reference is to the static list, which is refilled when the table has been loaded
// anew; copy it if it must outlast a reload.
const std::vector<std::string>& RogueLikeCardBag::InitialCards() {
    // Read once per table load: the list stands for the whole process as long as its table does.
    static JsonDataManager::Table readFrom;
    static std::vector<std::string> cards;
    auto table = JsonDataManager::getData("newcardCfg");
    if (table != readFrom) {
        readFrom = table;
        cards.clear();
        const std::string* cell = nullptr;
        if (table && table->is_object())
            if (auto it = table->find("InitialCards"); it != table->end()) cell = TextCell(*it, "value");
        // A missing cell is an error, but an empty one is accepted as a run that starts with no
        // cards.
        if (!cell) eng::Log::Error(rows::ErrorLine("newcardCfg", "InitialCards", "value", "missing: a run starts without cards"));
        else if (!cell->empty()) cards = rows::SplitComma(*cell);
    }
    return cards;
}

// An unknown port or one without an area gives an empty string, so callers comparing areas simply
// find no match.
std::string RogueLikeCardBag::AreaOfPort(const std::string& portId) {
    auto table = JsonDataManager::getData("port");
    if (!table || !table->is_object()) return {};
    auto it = table->find(portId);
    if (it == table->end()) return {};
    const std::string* area = TextCell(*it, "areaid");
    return area ? *area : std::string();
}

bool RogueLikeCardBag::Init(bool isTryTrain) {
    // Everything is built in a separate bag and moved over at the end, so a failure on the way
    // returns false and leaves the current run as it was.
    RogueLikeCardBag next;
    if (Global::isTest) {
        auto relics = JsonDataManager::getData("secretweapon");
        if (relics && relics->is_object())
            for (auto it = relics->begin(); it != relics->end(); ++it) next.AddSecretWeapon(it.key());
    }
    next.hp = next.curhp = Global::MaxHp;

    // A table that is not there has said so as it was read, and places nothing; a row that does
    // not read stops the run.
    static const rows::Json kNoRows = rows::Json::object();
    auto portTable = JsonDataManager::getData("port");
    const rows::Json* ports = portTable && portTable->is_object() ? portTable.get() : &kNoRows;
    for (auto it = ports->begin(); it != ports->end(); ++it) {
        const std::string* npc = TextCell(*it, "newcardNPC");
        // Only rows marked "1" take part; other ports get neither a place in the draw nor a seed.
        if (!npc || *npc != "1") continue;
        const std::string* id = TextCell(*it, "id");
        const std::string* area = TextCell(*it, "areaid");
        if (!id || !area) {
            eng::Log::Error(rows::ErrorLine("port", it.key(), id ? "areaid" : "id", "missing: not a run port"));
            return false;
        }
        next.areaPorts[*area].push_back(*id);
        next.portIds.push_back(*id);
        // Drawn once here and stored, so that later offers at this port start from a fixed number.
        next.randomSeed[*id] = MathUtil::GetIntRandom(0, 1000000, true);
        next.randomSeedBattle[*id] = MathUtil::GetIntRandom(0, 1000000, true);
    }
    // Enemies go first because both steps draw from the same free ports; events get what is left.
    if (!next.CreatRandomEnemy(isTryTrain) || !next.CreateRandomEvent(isTryTrain)) return false;
    // All starting cards are checked before any is dealt, since GetNewCard would accept an
    // unreadable id and hold an empty card.
    for (const std::string& id : InitialCards())
        if (!RogueLikeCardConf::ById(id, false)) return false;
    for (const std::string& id : InitialCards()) next.GetNewCard(id, false);
    // Both lists serve only the placement above; from here on eventDic is the record of what
    // stands where.
    next.areaPorts.clear();
    next.portIds.clear();
    *this = std::move(next);
    eng::Log::Info(kInitLog);
    return true;
}

// Takes a random free port out of its area, or gives nothing when none is left. The draw is scaled
// by 10000 and divided back: with three ports, 25000 picks index 2. An area whose last port goes
// is erased, so the port is copied out beforehand.
std::optional<std::string> RogueLikeCardBag::TakePort(const std::string& area) {
    auto it = areaPorts.find(area);
    if (it == areaPorts.end() || it->second.empty()) return std::nullopt;
    std::vector<std::string>& l = it->second;
    const int r = MathUtil::GetIntRandom(0, 10000 * static_cast<int>(l.size()), true);
    std::string port = l[r / 10000];
    l.erase(l.begin() + r / 10000);
    if (l.empty()) areaPorts.erase(area);
    return port;
}

// Leaves areaPorts alone: the caller must already have taken the port from there, or a second draw
// could hand it out and overwrite this entry.
void RogueLikeCardBag::Place(const std::string& port, const std::string& what) {
    eventDic[port] = what;
    Remove(portIds, port);
}

// Puts the first enemy on its fixed port and the others on random ports of their own area. False
// means a row did not read and stops the run; an area with no free port is only logged, and the
// enemy is skipped.
bool RogueLikeCardBag::CreatRandomEnemy(bool isTryTrain) {
    const std::string& modeTable = isTryTrain ? Roguelikecardbattleconf::kTrialTable : Roguelikecardbattleconf::kTable;
    auto table = JsonDataManager::getData(modeTable);
    if (!table || !table->is_object() || table->empty()) return true;  // no enemies to place
    auto first = Roguelikecardbattleconf::ById(kFirstEnemy, isTryTrain);
    if (!first) return false;
    eventDic[kFirstPort] = kFirstEnemy;
    Remove(portIds, kFirstPort);
    // The fixed port must also leave its area's list, otherwise a later draw could pick it and
    // replace the first enemy.
    if (auto it = areaPorts.find(first->area); it != areaPorts.end()) {
        Remove(it->second, kFirstPort);
        if (it->second.empty()) areaPorts.erase(first->area);
    }
    for (auto it = table->begin(); it != table->end(); ++it) {
        if (it.key() == kFirstEnemy) continue;
        // The street table's row in both modes: the trial table only says which enemies there are.
        auto row = Roguelikecardbattleconf::ById(it.key(), false);
        if (!row) return false;
        auto port = TakePort(row->area);
        if (!port) {
            eng::Log::Error("card run: enemy \"", row->id, "\" finds no free port in area \"", row->area, "\"; not placed");
            continue;
        }
        Place(*port, row->id);
    }
    return true;
}

// True when the area does not hold the event yet, so it answers "may it be placed here" rather
// than "is it here".
bool RogueLikeCardBag::AreaEvent(const std::string& area, const std::string& eventName) const {
    for (const auto& [port, what] : eventDic)
        if (what == eventName && AreaOfPort(port) == area) return false;
    return true;
}

// Works in two passes over the placed events. The first serves the areas with a fixed number; the
// second spreads what remains of each count over the areas marked kPool. With a count of 5 and
// areas of 2, 1 and kPool, three are placed by area and two are left for the pool. Fixed numbers
// of all events come first, so pool draws cannot use up their ports.
bool RogueLikeCardBag::CreateRandomEvent(bool isTryTrain) {
    const std::string& modeTable = isTryTrain ? RoguelikecardeventConf::kTrialTable : RoguelikecardeventConf::kTable;
    auto table = JsonDataManager::getData(modeTable);
    if (!table || !table->is_object()) return true;  // no events to place
    std::vector<RoguelikecardeventConf> taking;
    for (auto it = table->begin(); it != table->end(); ++it) {
        auto row = RoguelikecardeventConf::ById(it.key(), isTryTrain);
        if (!row) return false;
        if (IsPlacedEvent(row->id)) taking.push_back(std::move(*row));
    }
    for (RoguelikecardeventConf& row : taking) {
        for (const auto& [area, n] : row.distribute) {
            // kPool is a marker and not a number of copies; those areas wait for the second pass.
            if (n <= 0 || n == RoguelikecardeventConf::kPool) continue;
            for (int k = 0; k < n; ++k) {
                auto port = TakePort(area);
                if (!port)
                    eng::Log::Error("card run: event \"", row.id, "\" finds no free port in area \"", area, "\"; not placed");
                else
                    Place(*port, row.id);
                // Counted down even when no port was free, so a copy that failed here is not made
                // up for in the pool pass.
                --row.count;
            }
        }
    }
    for (RoguelikecardeventConf& row : taking) {
        // The count drops on each round whether or not a port was found, which is what ends the
        // loop when the pool areas are full.
        while (row.count > 0) {
            std::optional<std::string> choice;
            std::string choiceArea;
            int m = 0;
            for (const auto& [area, n] : row.distribute) {
                if (n != RoguelikecardeventConf::kPool) continue;
                auto it = areaPorts.find(area);
                if (it == areaPorts.end() || it->second.empty()) continue;
                // The pool pass gives event_11 to an area at most once; other events may repeat
                // within one.
                if (row.id == "event_11" && !AreaEvent(area, row.id)) continue;
                for (const std::string& port : it->second) {
                    ++m;
                    // Picks evenly in a single walk without first gathering the ports: the m-th
                    // port replaces the choice with a chance of about 1 in m. Of three ports, the
                    // second is taken with 1/2 and survives the third with 2/3, which makes 1/3.
                    if (MathUtil::GetIntRandom(0, 10000 * m, true) < 10000) {
                        choice = port;
                        choiceArea = area;
                    }
                }
            }
            if (choice) {
                auto it = areaPorts.find(choiceArea);
                // This draw did not go through TakePort, so the port is removed from its area by
                // hand before Place.
                Remove(it->second, *choice);
                if (it->second.empty()) areaPorts.erase(choiceArea);
                Place(*choice, row.id);
            }
            --row.count;
        }
    }
    return true;
}

// The port is only noted as done and its entry in eventDic stays, so area lookups still find it.
// In test mode nothing is noted, and ports can be played again.
void RogueLikeCardBag::PortRemoveEvent(const std::string& portId) {
    if (Global::isTest) return;
    RemoveEventPortList.push_back(portId);
}

bool RogueLikeCardBag::IsDone(const std::string& portId) const { return Contains(RemoveEventPortList, portId); }

// Goes by the first six characters and needs something after them: "event_4" is a random event,
// while "event_" alone is other.
SticalType RogueLikeCardBag::GetTypeByEvent(const std::string& eventName) {
    if (eventName.size() <= 6) return SticalType::other;
    const std::string head = eventName.substr(0, 6);
    if (head == "event_") return SticalType::randEvent;
    if (head == "enemy_") return SticalType::battle;
    return SticalType::other;
}

// Returns the new total, cut at kMaxAttribute; points beyond the cap are lost.
int RogueLikeCardBag::AddAgile(int num) { return agile = std::min(kMaxAttribute, agile + num); }
int RogueLikeCardBag::AddPower(int num) { return power = std::min(kMaxAttribute, power + num); }
// The run's hp is the ceiling for curhp: at 45 of 50, healing 10 gives 50.
int RogueLikeCardBag::AddHp(int num) { return curhp = std::min(hp, curhp + num); }
// Stops at 0, so a loss of 5 at 3 leaves 0 and not -2.
int RogueLikeCardBag::deductHp(int num) { return curhp = std::max(0, curhp - num); }

// Searches eventDic because areaPorts is empty after Init. Ports already done are included; use
// IsDone to tell them apart.
std::vector<std::string> RogueLikeCardBag::GetPortByArea(const std::string& area) const {
    std::vector<std::string> out;
    for (const auto& [port, what] : eventDic)
        if (AreaOfPort(port) == area) out.push_back(port);
    return out;
}

void RogueLikeCardBag::AddSecretWeapon(const std::string& id) {
    auto relic = std::make_shared<SecretWeapon>(id);  // the row is read even when the bar is full
    if (static_cast<int>(SecretWeaponList.size()) >= kMaxRelics) return;
    SecretWeaponList.push_back(std::move(relic));
}

// False means the deck is full and the card was not added. The id is not checked here, so an
// unknown one becomes a card with an empty row.
bool RogueLikeCardBag::GetNewCard(const std::string& cardId, bool isLvUp) {
    if (cardBag.size() >= static_cast<size_t>(Global::maxNewCardNum)) return false;
    cardBag.push_back(std::make_shared<RogueLikeCard>(cardId, isLvUp));
    return true;
}

bool RogueLikeCardBag::GetNewCard(std::shared_ptr<RogueLikeCard> card) {
    if (!card || cardBag.size() >= static_cast<size_t>(Global::maxNewCardNum)) return false;
    cardBag.push_back(std::move(card));
    return true;
}

// Compares pointers, so of two cards with the same id exactly the one passed in goes; an equal
// copy that is not in the deck removes nothing.
bool RogueLikeCardBag::RemoveCard(const std::shared_ptr<RogueLikeCard>& card) {
    auto it = std::find(cardBag.begin(), cardBag.end(), card);
    if (it == cardBag.end()) return false;
    cardBag.erase(it);
    return true;
}

bool RogueLikeCardBag::CheckSecretWeapon(const std::string& id) const { return GetWeaponById(id) != nullptr; }

std::shared_ptr<SecretWeapon> RogueLikeCardBag::GetWeaponById(const std::string& id) const {
    for (const auto& w : SecretWeaponList)
        if (w->GetConf().id == id) return w;
    return nullptr;
}

// Hands out a copy, so draws made with it leave the stored seed unchanged. Only ports that took
// part in Init have one.
std::optional<int> RogueLikeCardBag::SeedOf(const std::string& portId) const {
    if (const int32_t* s = randomSeed.get(portId)) return *s;
    eng::Log::Error("card run: port \"", portId, "\" has no seed in this run; nothing is drawn there");
    return std::nullopt;
}

// Gathers the relics that may drop in the area and draws one by the port's seed. The seed picks a
// position in the list, so a change in the relics held or unlocked can change the result. An empty
// string means no seed or no candidate.
std::string RogueLikeCardBag::GetWeapon(const std::string& area, const std::vector<std::string>& lockSecretWeaponIdList,
                                        const std::string& portId, RogueLikeCardBattleType battleType) const {
    auto seed = SeedOf(portId);
    if (!seed) return {};
    std::vector<std::string> candidates;
    auto table = JsonDataManager::getData("secretweapon");
    if (table && table->is_object()) {
        for (auto it = table->begin(); it != table->end(); ++it) {
            const std::string& id = it.key();
            if (battleType == RogueLikeCardBattleType::RoadTrial &&
                (id == "secretweapon_1" || id == "secretweapon_2" || id == "secretweapon_3"))
                continue;
            if (CheckSecretWeapon(id)) continue;
            auto row = SecretWeaponConf::ById(id);
            if (!row) continue;
            // Despite its name the list holds what has been opened: a row with unlock "1" is
            // offered only when its id is in it.
            if (row->unlock == "1" && !Contains(lockSecretWeaponIdList, id)) continue;
            if (!Contains(row->dropdis, area)) continue;
            candidates.push_back(id);
        }
    }
    if (candidates.empty()) {
        eng::Log::Error("card run: no relic to offer in area \"", area, "\" at port \"", portId, "\"");
        return {};
    }
    // With three candidates a draw of 17000 gives index 1.
    const int d = MathUtil::GetIntRandomWithRegularSeed(*seed, 0, 10000 * static_cast<int>(candidates.size()));
    return candidates[d / 10000];
}

// Returns the deck's own object and not a copy, so levelling the result changes the deck. Null
// means that no card can be levelled or the port has no seed.
std::shared_ptr<RogueLikeCard> RogueLikeCardBag::GetLevelCard(const std::string& portId) const {
    std::vector<std::shared_ptr<RogueLikeCard>> candidates;
    for (const auto& c : cardBag)
        if (c->IsCardLevelUp()) candidates.push_back(c);
    if (candidates.empty()) return nullptr;
    auto seed = SeedOf(portId);
    if (!seed) return nullptr;
    const int d = MathUtil::GetIntRandomWithRegularSeed(*seed, 0, 10000 * static_cast<int>(candidates.size()));
    return candidates[d / 10000];
}

int RogueLikeCardBag::GetRankAddPoint(const std::string& portId) const {
    auto seed = SeedOf(portId);
    if (!seed) return 0;
    // Whole division turns the draw into points: 9999 gives 0 and 13500 gives 1.
    return MathUtil::GetIntRandomWithRegularSeed(*seed, 0, 20000) / 10000;
}

// Starting cards are still in this list; the callers leave them out. A row without an unlock cell
// counts as open, and one with "1" needs its id in lockCardIdList.
std::vector<std::string> RogueLikeCardBag::RankCandidates(const std::string& rank, const std::vector<std::string>& lockCardIdList) {
    std::vector<std::string> out;
    auto table = JsonDataManager::getData(RogueLikeCardConf::kRankTable);
    if (!table || !table->is_object()) return out;
    for (auto it = table->begin(); it != table->end(); ++it) {
        const std::string* rare = TextCell(*it, "rare");
        const std::string* unlock = TextCell(*it, "unlock");
        if (!rare || *rare != rank) continue;
        if (unlock && *unlock == "1" && !Contains(lockCardIdList, it.key())) continue;
        out.push_back(it.key());
    }
    return out;
}

// Tells how many different cards an offer can still show. Of five candidates with two starting
// cards and one already taken, 2 remain.
size_t RogueLikeCardBag::PickableByRank(const std::string& rank, const std::vector<std::string>& lockCardIdList,
                                        const std::vector<std::string>& taken) {
    size_t n = 0;
    for (const std::string& id : RankCandidates(rank, lockCardIdList))
        if (!Contains(InitialCards(), id) && !Contains(taken, id)) ++n;
    return n;
}

// Draws from all candidates of the rank and rejects starting cards. Cards already in the deck are
// not excluded, so the player can be offered a second copy. An empty string means no seed or
// nothing to offer.
std::string RogueLikeCardBag::GetCardByRank(const std::string& rank, const std::vector<std::string>& lockCardIdList,
                                            const std::string& portId) const {
    auto seed = SeedOf(portId);
    if (!seed) return {};
    const std::vector<std::string> candidates = RankCandidates(rank, lockCardIdList);
    // Drawing again until a card that is no starting card comes up never ends without one.
    if (PickableByRank(rank, lockCardIdList, {}) == 0) {
        eng::Log::Error("card run: rank \"", rank, "\" has no card but the starting cards to offer at port \"", portId, "\"");
        return {};
    }
    const int n = static_cast<int>(candidates.size());
    std::string pick;
    do {
        pick = candidates[MathUtil::GetIntRandomWithRegularSeed(*seed, 0, 10000 * n) / 10000];
    } while (Contains(InitialCards(), pick));
    return pick;
}

// Repairs values out of range instead of refusing the save, and logs what it changed. Unknown
// cards and relics are reported but kept.
void RogueLikeCardBag::CheckAfterRead() {
    auto clamp = [](int32_t& v, int32_t lo, int32_t hi, const char* what) {
        if (v >= lo && v <= hi) return;
        eng::Log::Warning("card run save: ", what, " ", v, " is outside ", lo, " to ", hi, "; kept at the nearest");
        v = std::clamp(v, lo, hi);
    };
    clamp(agile, 0, kMaxAttribute, "agile");
    clamp(power, 0, kMaxAttribute, "power");
    // hp has to be put right before curhp, whose upper limit it is: a saved hp of -5 with curhp 20
    // ends as 0 and 0.
    clamp(hp, 0, INT32_MAX, "hp");
    clamp(curhp, 0, hp, "curhp");
    if (SecretWeaponList.size() > static_cast<size_t>(kMaxRelics)) {
        eng::Log::Warning("card run save: ", SecretWeaponList.size(), " relics held; the first ", kMaxRelics, " are kept");
        SecretWeaponList.resize(kMaxRelics);
    }
    // Remembers the ids already reported, so five copies of an unknown card give one warning.
    std::set<std::string> told;
    for (auto& c : cardBag) {
        if (!c) continue;
        if (!rows::TableHas(c->lvup ? RogueLikeCardConf::kLvUpTable : RogueLikeCardConf::kTable, c->id) && told.insert(c->id).second)
            eng::Log::Warning("card run save: card \"", c->id, "\" is no card of the tables; kept, read as an empty card");
    }
    for (auto& w : SecretWeaponList) {
        if (!w) continue;
        if (!rows::TableHas(SecretWeaponConf::kTable, w->id) && told.insert(w->id).second)
            eng::Log::Warning("card run save: relic \"", w->id, "\" is no relic of the tables; kept, read as an empty relic");
    }
}
