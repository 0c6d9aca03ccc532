/*
 * Turns a sea event's effect text into a list of types and numbers, then previews or applies it.
 * SetDropList fills dropList; GetEffectNumber and ChangeDrop both walk it, dispatching on the type
 * text through CalData and Affect. Both paths round with RoundedChange, so they start from the
 * same amounts, but the limits on crew and hull apply only to the real change. The fleet is looked
 * up in Grid on each call, and without a game the amounts taken from the fleet are 0 and nothing
 * changes.
 */
#include "world/events/SailEvent.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "data/fleet/Ship.h"
#include "data/fleet/Team.h"
#include "data/player/UserData.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"

namespace {
int32_t Clamp32(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// Truncated toward zero and kept within 32 bits (a non-finite amount is 0).
int32_t Trunc32(float num) {
    // Must come first: a NaN would pass through the clamp, and casting it to an integer is
    // undefined. The bounds of 9.0e18 fit in 64 bits, which keeps the inner cast defined.
    if (!std::isfinite(num)) return 0;
    return Clamp32(static_cast<int64_t>(std::clamp(std::trunc(static_cast<double>(num)), -9.0e18, 9.0e18)));
}

Team* Fleet() { return Grid::userData ? &Grid::userData->team : nullptr; }
}  // namespace

// The amount grows away from zero even when it is whole: 12.5 becomes 13, and -10 becomes -11. The
// cap of 4.0e9 keeps the cast in range and still lies beyond 32 bits, so Clamp32 sets the final
// limit.
int32_t SailEvent::RoundedChange(float a, float rate) {
    if (a == 0.0f || !std::isfinite(a)) return a == 0.0f && rate > 0.0f ? 1 : 0;
    const double whole = std::floor(std::fabs(static_cast<double>(a))) + 1.0;
    const int64_t n = static_cast<int64_t>(std::min(whole, 4.0e9));
    return Clamp32(a < 0 ? -n : n);
}

SailEvent::SailEvent(const std::string& rowId) {
    id = rowId;
    if (std::optional<SailEventConf> row = SailEventConf::ById(rowId)) {
        conf = std::move(*row);
        SetDropList();
    }
}

SailEvent::SailEvent(SailEventConf row) : conf(std::move(row)) {
    id = conf.id;
    SetDropList();
}

std::shared_ptr<SailEvent> SailEvent::Make(const SailEventConf& row) {
    auto event = std::make_shared<SailEvent>();
    event->conf = row;
    event->id = row.id;
    if (!event->SetDropList()) return nullptr;
    return event;
}

bool SailEvent::SetDropList() {
    dropList.clear();
    // Entries are gathered in a local list that replaces dropList only when every one has been
    // read, so a bad last entry leaves no partial effect.
    rows::Dict<float> parsed;
    for (const std::string& entry : rows::Split(conf.effect, ';')) {
        std::vector<std::string> parts = rows::SplitComma(entry);
        std::optional<float> num = parts.size() >= 2 ? rows::ReadFloat(parts[1]) : std::nullopt;
        if (!num || !std::isfinite(*num)) {
            tLog::LogError(rows::ErrorLine(SailEventConf::kTable, conf.id, "effect",
                                           "\"" + rows::CutCell(entry) + "\" is not a type and a decimal number"),
                           "");
            return false;
        }
        // "1,-0.1;4,0.2;1,0.5" gives -0.1 for type 1 and 0.2 for type 4; the second 1 is ignored.
        if (parsed.find(parts[0]) == parsed.end()) parsed[parts[0]] = *num;
    }
    dropList = std::move(parsed);
    return true;
}

// Fills conf only; dropList stays as it is until SetDropList runs.
const SailEventConf& SailEvent::GetConf() {
    if (conf.id.empty() && !id.empty())
        if (std::optional<SailEventConf> row = SailEventConf::ById(id)) conf = std::move(*row);
    return conf;
}

std::vector<int32_t> SailEvent::GetEffectNumber() const {
    std::vector<int32_t> out;
    out.reserve(dropList.size());
    // An unknown type adds a 0 instead of being left out, so each position matches the same entry
    // of dropList.
    for (const auto& [type, num] : dropList) out.push_back(CalData(type, num));
    return out;
}

int32_t SailEvent::CalData(const std::string& type, float num) const {
    if (type == "1") return CalSailor(num);
    if (type == "2") return CalTeamHp(num);
    if (type == "4") return CalWater(num);
    if (type == "5") return CalFood(num);
    // For this type the number is the amount itself, not a rate on a fleet maximum.
    if (type == "6701") return Trunc32(num);
    return 0;
}

int32_t SailEvent::CalSailor(float rate) const { return SumOverShips(&Ship::maxSailorNum, rate); }

int32_t SailEvent::CalTeamHp(float rate) const { return SumOverShips(&Ship::maxHP, rate); }

int32_t SailEvent::SumOverShips(int64_t Ship::*max, float rate) {
    int64_t sum = 0;
    if (Team* team = Fleet())
        for (const ShipPtr& ship : team->ships)
            if (ship) sum += RoundedChange(static_cast<float>((*ship).*max) * rate, rate);
    return Clamp32(sum);
}

int32_t SailEvent::CalWater(float rate) const {
    Team* team = Fleet();
    return team ? RoundedChange(static_cast<float>(team->getMaxWaterNum(-1)) * rate, rate) : 0;
}

int32_t SailEvent::CalFood(float rate) const {
    Team* team = Fleet();
    return team ? RoundedChange(static_cast<float>(team->getMaxFoodNum(-1)) * rate, rate) : 0;
}

void SailEvent::ChangeDrop() {
    for (const auto& [type, num] : dropList) Affect(type, num);
}

void SailEvent::Affect(const std::string& type, float num) {
    if (type == "1") return ChangeSailor(num);
    if (type == "2") return ChangeHp(num);
    if (type == "4") return ChangeWater(num);
    if (type == "5") return ChangeFood(num);
    if (type == "6701" && Grid::userData) Grid::userData->ChangeExploreHonor(Trunc32(num));
}

void SailEvent::ChangeSailor(float rate) {
    Team* team = Fleet();
    if (!team) return;
    for (const ShipPtr& ship : team->ships) {
        if (!ship) continue;
        const int32_t change = RoundedChange(static_cast<float>(ship->maxSailorNum) * rate, rate);
        // A crew of 5 losing 11 ends at 0. With room for 50, a crew of 45 gaining 13 ends at 50,
        // and a crew of 55 stays 55, because the inner max keeps a gain from removing sailors.
        int64_t next = std::max<int64_t>(0, ship->sailorNum + change);
        // A gain fills the rooms and no more, as every other crew gain does.
        if (change > 0) next = std::min(next, std::max(ship->sailorNum, ship->maxSailorNum));
        ship->sailorNum = next;
    }
    // Runs once after the loop, so the refresh sees every ship already changed.
    team->UpdateData(true);
}

void SailEvent::ChangeHp(float rate) {
    Team* team = Fleet();
    if (!team) return;
    for (const ShipPtr& ship : team->ships) {
        if (!ship) continue;
        const int32_t change = RoundedChange(static_cast<float>(ship->maxHP) * rate, rate);
        // With 8 hull points and a change of -11 the ship keeps 1.
        ship->hp = std::max<int64_t>(1, ship->hp + change);
    }
    team->UpdateData(true);
}

void SailEvent::ChangeWater(float rate) {
    // Takes the amount from the same method as the preview; it is scaled from the fleet's maximum,
    // not from the water on board.
    if (Team* team = Fleet()) team->ChangeWaterAndFood(CalWater(rate), 0, true);
}

void SailEvent::ChangeFood(float rate) {
    if (Team* team = Fleet()) team->ChangeWaterAndFood(0, CalFood(rate), true);
}
