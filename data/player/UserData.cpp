/*
 * Builds the state of a new game, restores what a loaded save needs from the tables, and keeps the
 * record of sections, ports and cities met. Section records are created on first request by
 * GetMapSaveData, while the const lookups return null instead. Helpers that go through Live work
 * on Grid::userData and not on the object at hand, so StartGameInitData needs this object to be
 * installed there already. The yearly, monthly and half-yearly passes over the sections are driven
 * by Timer.
 */
#include "data/player/UserData.h"

#include <algorithm>
#include <limits>

#include "data/player/GameServiceLogin.h"
#include "data/rows/Cells.h"
#include "engine/core/Utf8.h"
#include "engine/time/Random.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "shell/scene/PortSceneInitData.h"
#include "world/CityInfo.h"
#include "world/Map.h"
#include "world/PortInfo.h"
#include "world/VillagePortInfo.h"

namespace {

const std::string kVersion = "1805231";

// Ids of at most this many characters are placeholders left by an old sign-in.
constexpr size_t kShortIdChars = 4;

// Counts characters, not bytes, so an id in a multi-byte script is judged by its visible length.
// Four characters are still short; five are kept.
bool IsShortId(const std::optional<std::string>& id) {
    return !id || id->empty() || eng::Utf8::Count(*id) <= kShortIdChars;
}

// Lets callers add in 64 bits first: 2147483647 + 1 stays 2147483647 instead of wrapping.
int32_t ClampTo32(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// Runs `step` on every section met so far, in the order met; an empty slot is passed over.
template <class R> void EachSection(SaveMap<std::shared_ptr<MapSaveData>>& sections, R (MapSaveData::*step)()) {
    // The step's return value is dropped; R is open only so that steps with different return types
    // fit.
    for (auto& [id, section] : sections)
        if (section) ((*section).*step)();
}

}  // namespace

UserData::UserData() = default;

// ---- whole state ----

void UserData::StartGameInitData() {
    version = kVersion;
    std::shared_ptr<Map> map = Grid::map;
    // Only the start section and port depend on the map. Without it an error is logged and the
    // rest of the setup below still runs.
    if (!map || map->mapNum.empty()) {
        tLog::LogError("UserData::StartGameInitData: no section loaded; start section and port not found", "");
    } else {
        GetMapSaveData(map->mapNum)->isFind = true;
        const std::optional<std::string>& home = PortSceneInitData::portTypeId;
        // With no home port set the predicate matches nothing, so the search ends in the error
        // branch.
        auto port = std::find_if(map->ports.begin(), map->ports.end(),
                                 [&](const MapPort& p) { return home && p.portTypeId == *home; });
        if (port != map->ports.end()) {
            // Goes through Grid::userData, whereas the isFind above and AddMianPort below write to
            // this object.
            FindPort(map->mapNum, port->portTypeId, port->portTypeId);
            // The area is stored as text and serves as an index into mainPortNum, so it must parse
            // before anything is counted.
            auto area = rows::ReadInt(map->mapConf.area);
            if (area) AddMianPort(*area);
            else
                tLog::LogError("UserData::StartGameInitData: section " + map->mapNum + " has area \"" +
                                   map->mapConf.area + "\", not a number; no main port counted",
                               "");
        } else {
            tLog::LogError("UserData::StartGameInitData: section " + map->mapNum + " has no port " +
                               home.value_or("(none)"),
                           "");
        }
    }
    exploreHonor = 50;
    rank.Init();
    backpack.InitTreasure();
    ChangeGamecenterId();
    ChangeUid();
    RefreshEventList();
}

// Refreshes a loaded state in place. A record whose row is gone is logged and kept as read, so one
// bad item does not stop the load; the result is true in every case.
bool UserData::Expand() {
    for (const SailorPtr& sailor : sailorBag) {
        if (!sailor) continue;
        // Replaces the row copy held by the sailor with the table's present row, so changed table
        // values reach older saves.
        auto conf = SailorConf::ById(sailor->sailorConf.id);
        if (conf) sailor->sailorConf = std::move(*conf);
        else
            tLog::LogError("UserData::Expand: sailor " + sailor->UUID + " of row " + sailor->sailorConf.id +
                               ": no such row, kept as read",
                           "");
    }
    // Pointers to the two bags, so that InitCard works on the stored cards and not on copies.
    for (std::vector<Card>* bag : {&cardBag, &cardPlayBag}) {
        for (Card& card : *bag) {
            if (!card.InitCard())
                tLog::LogError("UserData::Expand: card " + card.id + ": no such row, kept as read", "");
        }
    }
    for (std::vector<ShipPtr>* ships : {&team.ships, &shipBag}) {
        for (const ShipPtr& ship : *ships) {
            if (ship && !ship->ReBuildRoom())
                tLog::LogError("UserData::Expand: ship " + ship->UUID + " of row " + ship->shipConf.id +
                                   ": rooms not rebuilt, kept as read",
                               "");
        }
    }
    // The mist strings are turned into arrays first and reset only afterwards; in the other order
    // LoadMist would read strings that had already been reset.
    LoadMist();
    ResetMistStr();
    ChangeGamecenterId();
    ChangeUid();
    return true;
}

// Run from Timer::updateYear, after the year has moved on. Renews what is limited to once a year,
// in the sections, the backpack and the girls.
void UserData::ReSetDataEachYear() {
    EachSection(mapDataDictionary, &MapSaveData::ReSetDataEachYear);
    backpack.RefillYearTreasures();
    for (Girl& girl : allGirls) girl.isLoveSupGift = false;
    shareOneYear = false;
}

// The reverse of LoadMist: writes each section's mist array into its string, so it has to run
// before the strings are saved.
void UserData::SaveMist() { EachSection(mapDataDictionary, &MapSaveData::ArrayToString); }

void UserData::LoadMist() { EachSection(mapDataDictionary, &MapSaveData::StringToArray); }

void UserData::ResetMistStr() { EachSection(mapDataDictionary, &MapSaveData::ResetMistString); }

// Timer calls this on entering January and July, not every month.
void UserData::RefreshNPCState() { EachSection(mapDataDictionary, &MapSaveData::RefreshNPCState); }

// Timer calls this on the first day of each month.
void UserData::RefreshGoods() { EachSection(mapDataDictionary, &MapSaveData::RefreshGoods); }

void UserData::RefreshPriceRadio() { EachSection(mapDataDictionary, &MapSaveData::RefreshPriceRadio); }

// ---- sections ----

std::shared_ptr<MapSaveData> UserData::GetMapSaveData(const std::string& mapNum) {
    // operator[] adds an empty slot for an unknown section and the next line fills it, so the
    // result is never null. From then on EachSection visits the section too, although its isFind
    // is not set here.
    auto& slot = mapDataDictionary[mapNum];
    if (!slot) slot = std::make_shared<MapSaveData>(mapNum);
    return slot;
}

// Looks without creating: an unknown section, an empty slot and an unknown port all give null.
std::shared_ptr<PortInfo> UserData::GetPortInfoByMapId(const std::string& mapNum, const std::string& portId) const {
    auto section = mapDataDictionary.find(mapNum);
    if (section == mapDataDictionary.end() || !section->second) return nullptr;
    auto port = section->second->portList.find(portId);
    return port == section->second->portList.end() ? nullptr : port->second;
}

// Creates the section's record when it is absent, but not the port's, so a null result is still
// possible.
std::shared_ptr<PortInfo> UserData::GetPortByMapId(const std::string& mapNum, const std::string& portId) {
    auto section = GetMapSaveData(mapNum);
    auto port = section->portList.find(portId);
    return port == section->portList.end() ? nullptr : port->second;
}

namespace {

// The player state the static helpers work on; none (with an error line) before a game exists.
UserData* Live(const char* op) {
    if (!Grid::userData) {
        tLog::LogError(std::string("UserData::") + op + ": no player state", "");
        return nullptr;
    }
    return Grid::userData.get();
}

// Finds or creates a port record. key is its place in the list, while portId is used only to build
// a new one. The returned reference points into the live map, so writes through it change the
// state.
std::shared_ptr<PortInfo>& PortEntry(UserData& user, const std::string& mapId, const std::string& key,
                                     const std::string& portId) {
    auto& slot = user.GetMapSaveData(mapId)->portList[key];
    if (!slot) slot = std::make_shared<PortInfo>(portId);
    return slot;
}

}  // namespace

void UserData::FindPort(const std::string& mapId, const std::string& id, const std::string& portId) {
    UserData* user = Live("FindPort");
    if (!user) return;
    PortEntry(*user, mapId, id, portId)->isFind = true;
}

// Asking is enough to create the port's record, which then holds the country its constructor gave
// it. It is not marked as found. Without a player state the answer is Country_None.
CountryType UserData::GetPortBelong(const std::string& mapId, const std::string& portId) {
    UserData* user = Live("GetPortBelong");
    if (!user) return CountryType::Country_None;
    return PortEntry(*user, mapId, portId, portId)->countryType;
}

void UserData::ChangePortBelong(const std::string& mapId, const std::string& portId, CountryType countryType) {
    UserData* user = Live("ChangePortBelong");
    if (!user) return;
    PortEntry(*user, mapId, portId, portId)->countryType = countryType;
}

void UserData::findVillagePort(const std::string& mapId, const std::string& id) {
    UserData* user = Live("findVillagePort");
    if (!user) return;
    // Creates the entry when it is absent, so finding the same village port twice changes nothing
    // further.
    auto& slot = user->GetMapSaveData(mapId)->VillagePortList[id];
    if (!slot) slot = std::make_shared<VillagePortInfo>();
    slot->isFind = true;
}

void UserData::findCity(const std::string& mapId, const std::string& id) {
    UserData* user = Live("findCity");
    if (!user) return;
    auto& slot = user->GetMapSaveData(mapId)->cityList[id];
    if (!slot) slot = std::make_shared<CityInfo>();
    slot->villageId = id;
    slot->isFind = true;
}

// Works on this object, unlike findCity. A city explored without having been found first counts as
// found as well; an existing record keeps its isFind.
void UserData::ExploreCity(const std::string& mapId, const std::string& id) {
    auto& slot = GetMapSaveData(mapId)->cityList[id];
    if (!slot) {
        slot = std::make_shared<CityInfo>();
        slot->isFind = true;
    }
    slot->villageId = id;
    slot->isExplore = true;
}

// Looks without creating and returns null for an unknown section or city.
std::shared_ptr<CityInfo> UserData::GetCityInfo(const std::string& mapId, const std::string& cityId) const {
    auto section = mapDataDictionary.find(mapId);
    if (section == mapDataDictionary.end() || !section->second) return nullptr;
    auto city = section->second->cityList.find(cityId);
    return city == section->second->cityList.end() ? nullptr : city->second;
}

void UserData::AddMianPort(int32_t areaIndex) {
    // The negative case is tested first, because the cast to size_t would turn -1 into a huge
    // number.
    if (areaIndex < 0 || static_cast<size_t>(areaIndex) >= mainPortNum.size()) {
        tLog::LogError("UserData::AddMianPort: area " + std::to_string(areaIndex) + " is outside 0.." +
                           std::to_string(mainPortNum.size() - 1) + "; nothing counted",
                       "");
        return;
    }
    int32_t& n = mainPortNum[static_cast<size_t>(areaIndex)];
    n = ClampTo32(static_cast<int64_t>(n) + 1);
    tLog::Log("AddMianPort area " + std::to_string(areaIndex) + " now " + std::to_string(n), "", 1);
}

// ---- identity and card-run counters ----

void UserData::ChangeGamecenterId() {
    // A longer id is kept for good; only an absent or short one is replaced.
    if (!IsShortId(gamecenterId)) return;
    std::optional<std::string> device = GameServiceLogin::LocalPlayerId();
    // An empty or "0" answer is not taken as an id, so the present value stays, even a short one.
    if (device && !device->empty() && *device != "0") gamecenterId = device;
}

void UserData::ChangeUid() {
    if (!IsShortId(uid)) return;
    // Unlike the id above, a short uid does not survive: when Global::uid is empty the field
    // becomes empty as well.
    uid = Global::uid.empty() ? std::nullopt : std::optional<std::string>(Global::uid);
}

// Returns the part between the first two colons: "a:b:c" gives "b", and so does "a:b". An id
// without a colon comes back whole.
std::optional<std::string> UserData::GetCutGamecenterId() const {
    if (!gamecenterId) return std::nullopt;
    size_t first = gamecenterId->find(':');
    if (first == std::string::npos) return gamecenterId;
    size_t second = gamecenterId->find(':', first + 1);
    return gamecenterId->substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

// Draws two different start events. A drawn entry leaves the pool, so the second draw is from
// three: index 1 twice gives addCardByHp and then BeginGiveConstipationByHp.
void UserData::RefreshEventList() {
    std::vector<SticalPersonEventType> pool{SticalPersonEventType::addMaxHp, SticalPersonEventType::addCardByHp,
                                            SticalPersonEventType::BeginGiveConstipationByHp,
                                            SticalPersonEventType::addCard};
    std::vector<SticalPersonEventType> drawn;
    for (int i = 0; i < 2; ++i) {
        int at = eng::Random::Range(0, static_cast<int>(pool.size()));
        drawn.push_back(pool[static_cast<size_t>(at)]);
        pool.erase(pool.begin() + at);
    }
    startEventList = std::move(drawn);
}

void UserData::AddTrainNum(int32_t /*num: callers pass 1; one point per call*/) {
    // Added in 64 bits and capped at MaxTrainNum, so further calls at the cap change nothing.
    trainNum = ClampTo32(std::min<int64_t>(static_cast<int64_t>(trainNum) + 1, Global::MaxTrainNum));
}

// Adds num itself, unlike AddTrainNum. The cap applies upwards only: a negative num lowers the
// count, bounded just by the 32-bit range.
void UserData::AddTryTrainNum(int32_t num) {
    tryTrainNum = ClampTo32(std::min<int64_t>(static_cast<int64_t>(tryTrainNum) + num, Global::MaxTryTrainNum));
}

// Does not look for duplicates, so the same id added twice makes two entries; JudgeFoundDiscovry
// tells whether one is there already.
void UserData::AddDiscovry(const std::string& id) { discovryBag.emplace_back(id); }

bool UserData::JudgeFoundDiscovry(const std::string& id) const {
    return std::any_of(discovryBag.begin(), discovryBag.end(), [&](const Discovry& d) { return d.id == id; });
}

void UserData::ClearDiscovery() { discovryBag.clear(); }
