// Item grants and payments by item id, money, honours, fish and material lists.
#include <algorithm>
#include <limits>

#include "data/player/UserData.h"
#include "data/player/HeadBarHooks.h"
#include "data/rows/Cells.h"
#include "data/rows/items/GemConf.h"
#include "data/rows/trade/MaterialConf.h"
#include "data/player/SeaHudHooks.h"
#include "shell/core/Global.h"
#include "shell/log/tLog.h"
#include "shell/say/ScreenSay.h"

namespace {

// Held as 64-bit values because std::clamp needs its value and both limits to be of one type.
constexpr int64_t kInt32Min = std::numeric_limits<int32_t>::min();
constexpr int64_t kInt32Max = std::numeric_limits<int32_t>::max();

int32_t Clamp32(int64_t v) { return static_cast<int32_t>(std::clamp(v, kInt32Min, kInt32Max)); }

// Money never wraps: a sum past the 64-bit ends stops there.
int64_t SaturatingAdd(int64_t a, int64_t b) {
    // The builtin returns true on overflow. That can only happen when both numbers have the same
    // sign, so the sign of b alone tells which end was passed.
    int64_t out = 0;
    if (!__builtin_add_overflow(a, b, &out)) return out;
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

// Only the number shown is limited: a gain of 3000000000 reads 2147483647, while the money itself
// changes by the full sum.
void Toast(const std::string& code, const std::string& id, int64_t number) {
    ScreenSay::Toast(code, id, Clamp32(number));
}

// The length test makes the text comparison behave like a numeric one; without it "69015" would
// fall between "6901" and "6907".
bool IsDebris(const std::string& id) { return id.size() == 4 && id >= "6901" && id <= "6907"; }

bool IsGem(const std::string& id) { return rows::TableHas(GemConf::kTable, id); }

// Ids the dispatcher hands to something other than the material bag.
bool IsSpecial(const std::string& id) {
    // This list has to match the branches of ChangeMaterialNum. An id given its own branch there
    // but left out here would be looked for in the material bag by CanPay, and the payment
    // refused.
    return id == "6780" || id == "6702" || id == "6701" || id == "1" || id == "6601" || IsDebris(id) ||
           id == "6092" || id == "6091" || id == Global::MoneyItemID;
}

bool IsPlainMaterial(const std::string& id) { return !IsSpecial(id) && !IsGem(id); }

void ChangeHonor(int32_t& honor, int32_t num, bool noShow, const std::string& code) {
    // Frozen at exactly the cap, both ways.
    if (honor == Global::maxHonor) return;
    // Added in 64 bits, so a large gain is cut to the cap instead of wrapping. Once the cap is
    // stored, later calls return above without a display update or toast.
    honor = Clamp32(std::min<int64_t>(static_cast<int64_t>(honor) + num, Global::maxHonor));
    SeaHudHooks::UpdatePrestige();
    if (!noShow) Toast(code, code, num);
}

}  // namespace

// The first matching branch wins and returns, so only ids that no branch claims reach the material
// bag. What num means depends on the branch: usually an amount, but for "1" a row id.
void UserData::ChangeMaterialNum(const std::string& id, int32_t num, bool noShow) {
    if (IsGem(id)) {
        // One gem per call, whatever the count.
        if (num < 0) backpack.DeleteTreasure(id);
        else backpack.AddTreasure(id);
        if (!noShow) Toast("12", id, num);
        return;
    }
    if (id == "6780") {
        rank.ChangeContribution(num);
        return;
    }
    if (id == "6702") {
        ChangeBattleHonor(num, noShow);
        return;
    }
    if (id == "6701") {
        ChangeExploreHonor(num, false);
        return;
    }
    // Here num is the sailor's row, not a count: 12 hires one sailor of row "12".
    if (id == "1") {
        AddSailor(std::to_string(num));
        return;
    }
    if (id == "6601") {
        team.ShipAddSailors(static_cast<int>(num));
        return;
    }
    if (IsDebris(id)) {
        backpack.ChangDebris(id, num);
        Toast("11", "11", num);
        return;
    }
    // "6092" and "6091" differ only in which of the first two arguments carries the amount.
    if (id == "6092") {
        team.ChangeWaterAndFood(0, num, true);
        if (!noShow) Toast("2", id, num);
        return;
    }
    if (id == "6091") {
        team.ChangeWaterAndFood(num, 0, true);
        if (!noShow) Toast("2", id, num);
        return;
    }
    // noShow goes in as isofMarket, whose only effect is to silence the toast. The result is
    // dropped, so a charge above the balance changes nothing and goes unreported;
    // ChangeMaterialByList therefore checks the money first.
    if (id == Global::MoneyItemID) {
        ChangeMoney(num, noShow);
        return;
    }

    const bool known = rows::TableHas(MaterialConf::kTable, id);
    if (!known)
        tLog::LogError("UserData::ChangeMaterialNum: item id \"" + id + "\" is in no table; kept as a material", "");
    auto it = materialBag.find(id);
    int64_t count = (it == materialBag.end() ? 0 : static_cast<int64_t>(it->second)) + num;
    // Taking 8 from a stock of 5 stores 0 and the missing 3 are forgotten, so a caller that needs
    // full payment must check beforehand. The entry stays in the bag at 0.
    count = std::clamp<int64_t>(count, 0, Global::maxMaterialNumber);
    materialBag[id] = static_cast<int32_t>(count);
    // A toast names its material's row, so an unknown id has none to show.
    if (num > 0 && !noShow && known) Toast("2", id, num);
    // Runs after the bag is written, so whatever reads the stock from here on sees the new count.
    if (id == "6803" || id == "6804") {
        // The head bar redraws its sign as well; with no bar open only the flag is due.
        if (HeadBarHooks::refreshSkillState) HeadBarHooks::refreshSkillState();
        else Global::HasNewSkill = characterSkill.HasSkillLeanrd();
    }
}

bool UserData::ChangeMoney(int64_t num, bool isofMarket) {
    // With 100 in hand, -150 gives -50 and is refused before money is written. A sum stopped at
    // the negative 64-bit end is refused the same way.
    int64_t next = SaturatingAdd(money, num);
    if (next < 0) return false;
    money = next;
    HeadBarHooks::UpdateMoney();
    if (num != 0 && !isofMarket) Toast("6093", Global::MoneyItemID, num);
    return true;
}

void UserData::ForceChangeMoney(int64_t num) {
    // The same -150 on 100 leaves 0 here instead of being refused.
    money = std::max<int64_t>(SaturatingAdd(money, num), 0);
    HeadBarHooks::UpdateMoney();
}

void UserData::ChangeFishNum(const std::string& id, int32_t num, bool noShow) {
    auto it = fishBag.find(id);
    int64_t count = (it == fishBag.end() ? 0 : static_cast<int64_t>(it->second)) + num;
    count = std::min<int64_t>(count, Global::maxMaterialNumber);
    if (!noShow) Toast("13", id, num);
    // Taking 3 from 3 keeps an entry of 0, while taking 4 erases it; GetFishNum answers 0 either
    // way.
    if (count < 0) {
        if (it != fishBag.end()) fishBag.erase(it);
        return;
    }
    fishBag[id] = static_cast<int32_t>(count);
}

int32_t UserData::GetMaterialNum(const std::string& id) const {
    if (id == Global::MoneyItemID) return Clamp32(money);
    auto it = materialBag.find(id);
    return it == materialBag.end() ? 0 : it->second;
}

int32_t UserData::GetFishNum(const std::string& id) const {
    auto it = fishBag.find(id);
    return it == fishBag.end() ? 0 : it->second;
}

void UserData::ChangeExploreHonor(int32_t num, bool noShow) { ChangeHonor(exploreHonor, num, noShow, "6701"); }

void UserData::ChangeBattleHonor(int32_t num, bool noShow) { ChangeHonor(battleHonor, num, noShow, "6702"); }

int32_t UserData::totalHoor() const { return Clamp32(static_cast<int64_t>(battleHonor) + exploreHonor); }

bool UserData::CheckMericalEnough(const std::string& materialId, int32_t num) const {
    // Wrapped in a map of one so that both overloads follow the same rule.
    SaveMap<int32_t> one;
    one[materialId] = num;
    return CheckMericalEnough(one);
}

bool UserData::CheckMericalEnough(const SaveMap<int32_t>& materialNeed) const {
    for (const auto& [id, amount] : materialNeed) {
        auto it = materialBag.find(id);
        // An id without an entry fails whatever the amount, even 0.
        if (it == materialBag.end() || it->second < amount) return false;
    }
    return true;
}

namespace {

struct ListEntry {
    std::string itemId;
    int32_t num = 0;
};

// The entries of a list of {"itemId", "num"} tables; none, after an error line naming the entry,
// when one lacks a key or its amount is no 32-bit number.
std::optional<std::vector<ListEntry>> ReadList(const std::vector<UserData::ItemTable>& list, const char* op) {
    // One bad entry discards the whole list, so callers never act on part of it. The op text puts
    // the calling method's name in the log.
    std::vector<ListEntry> out;
    for (size_t i = 0; i < list.size(); ++i) {
        auto id = list[i].find("itemId");
        auto num = list[i].find("num");
        std::optional<int32_t> n = num == list[i].end() ? std::nullopt : rows::ReadInt(num->second);
        if (id == list[i].end() || !n) {
            tLog::LogError(std::string("UserData::") + op + ": entry " + std::to_string(i) +
                               " has no item id or no whole amount; nothing paid",
                           "");
            return std::nullopt;
        }
        out.push_back({id->second, *n});
    }
    return out;
}

}  // namespace

bool UserData::checkMericalEnough(const std::vector<ItemTable>& mericalList) const {
    auto entries = ReadList(mericalList, "checkMericalEnough");
    if (!entries) return false;
    // GetMaterialNum caps money at the 32-bit limit, but e.num cannot exceed that limit either, so
    // the cap never makes a rich player fail.
    for (const ListEntry& e : *entries)
        if (GetMaterialNum(e.itemId) < e.num) return false;
    return true;
}

namespace {

// Whether money and the plain materials of a whole payment can be paid; amounts of one id add up.
template <class Entries>
bool CanPay(const UserData& user, const Entries& entries) {
    // Both sums are 64-bit, since several 32-bit amounts of one id may add up past 32 bits. Two
    // entries of 5 of one material need 10 in the bag.
    int64_t moneyNeed = 0;
    SaveMap<int64_t> need;
    for (const auto& [id, amount] : entries) {
        // Payments are negated later, so an amount below 0 is a grant; it needs no cover and does
        // not offset other entries.
        if (amount <= 0) continue;
        // Gems and special ids other than money match neither test, so they never refuse a
        // payment.
        if (id == Global::MoneyItemID) moneyNeed += amount;
        else if (IsPlainMaterial(id)) need[id] += amount;
    }
    if (user.money < moneyNeed) return false;
    for (const auto& [id, amount] : need) {
        auto it = user.materialBag.find(id);
        if (it == user.materialBag.end() || it->second < amount) return false;
    }
    return true;
}

}  // namespace

bool UserData::ChangeMaterialByList(const SaveMap<int32_t>& materialNeed) {
    // The copy gives CanPay the same kind of list as the other overload. It also keeps the loop
    // steady if the caller passes materialBag itself, which the payments write to.
    std::vector<std::pair<std::string, int32_t>> entries(materialNeed.begin(), materialNeed.end());
    if (!CanPay(*this, entries)) return false;
    // Negated in 64 bits because the lowest 32-bit number has no positive twin; it becomes
    // 2147483647.
    for (const auto& [id, amount] : entries) ChangeMaterialNum(id, Clamp32(-static_cast<int64_t>(amount)), false);
    return true;
}

bool UserData::ChangeMaterialByList(const std::vector<ItemTable>& mericalList, bool noShow) {
    auto list = ReadList(mericalList, "ChangeMaterialByList");
    if (!list) return false;
    std::vector<std::pair<std::string, int32_t>> entries;
    for (const ListEntry& e : *list) entries.emplace_back(e.itemId, e.num);
    // The whole list is checked before the first change, so a refusal leaves nothing half paid.
    if (!CanPay(*this, entries)) return false;
    for (const auto& [id, amount] : entries) ChangeMaterialNum(id, Clamp32(-static_cast<int64_t>(amount)), noShow);
    return true;
}

void UserData::AddMaterialByDic(const SaveMap<int32_t>& materials, bool noShow) {
    // Each entry goes through the dispatcher, so money, honours and gems may stand among the
    // materials, and a negative amount takes instead of giving.
    for (const auto& [id, amount] : materials) ChangeMaterialNum(id, amount, noShow);
}
