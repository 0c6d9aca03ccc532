/*
 * Keeps the gem bag and the treasure records, which carry ownership, debris, uses and charge.
 * Nearly every treasure method goes through GetAllSecretTreasures, which first brings the list up
 * to the table's row count, so even a plain question can lengthen it. Entries are then found by id
 * in a linear scan.
 */
#include "data/player/Backpack.h"

#include <algorithm>

#include "shell/cache/JsonDataManager.h"
#include "shell/log/tLog.h"
#include "shell/say/ScreenSay.h"

namespace {

const std::string kTreasurePrefix = "treasure_";

// Rows of table "treasure"; 0 (one error line from the cache) when it cannot be read.
size_t TreasureRowCount() {
    JsonDataManager::Table t = JsonDataManager::getData(SecretTreasureConf::kTable);
    if (!t) return 0;
    if (!t->is_object()) {
        tLog::LogError("table \"treasure\" is not an object", "");
        return 0;
    }
    return t->size();
}

// Saturates instead of wrapping; callers must add in 64 bits first, or the sum has already
// overflowed.
int32_t Clamp32(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

}  // namespace

void Backpack::InitTreasure() {
    const size_t rows = TreasureRowCount();
    // Ids count from 1, so three rows give "treasure_1" to "treasure_3". This appends without
    // clearing, so it expects an empty list.
    for (size_t n = 1; n <= rows; ++n) allSecretTreasures.emplace_back(kTreasurePrefix + std::to_string(n));
}

std::vector<::SecretTreasure>& Backpack::GetAllSecretTreasures() {
    if (allSecretTreasures.empty()) {
        InitTreasure();
        return allSecretTreasures;
    }
    // Rows added to the table since this list was saved.
    const size_t rows = TreasureRowCount();
    // A saved list of 8 with 10 rows gains "treasure_9" and "treasure_10". Existing entries keep
    // their progress, and a table that is shorter or unreadable removes nothing.
    for (size_t n = allSecretTreasures.size() + 1; n <= rows; ++n)
        allSecretTreasures.emplace_back(kTreasurePrefix + std::to_string(n));
    return allSecretTreasures;
}

void Backpack::AddTreasure(const std::string& gemId) { treasureBag.push_back(gemId); }

// Takes out one gem only: other gems with the same id stay, and an id not held changes nothing.
void Backpack::DeleteTreasure(const std::string& gemId) {
    auto it = std::find(treasureBag.begin(), treasureBag.end(), gemId);
    if (it != treasureBag.end()) treasureBag.erase(it);
}

// Adds debris to a treasure not yet owned, or takes it away when num is negative. With 8 held and
// 10 needed, +5 stops at 10 and -20 stops at 0.
void Backpack::ChangDebris(const std::string& id, int32_t num) {
    const std::string t = ConvertId(id);
    if (t.empty()) return;
    for (::SecretTreasure& s : GetAllSecretTreasures()) {
        if (s.id != t || s.isAcquire) continue;
        const SecretTreasureConf* c = s.GetConf();
        if (!c) return;
        // Never more than the row needs, never below none.
        const int64_t next = static_cast<int64_t>(s.debrisNumber) + num;
        // The inner max keeps the upper bound from falling below 0, since std::clamp is undefined
        // when its bounds are crossed.
        s.debrisNumber = static_cast<int32_t>(std::clamp<int64_t>(next, 0, std::max(c->debrisNeedNumber, 0)));
        return;
    }
}

// Maps an item id to its treasure id. The numbers do not run in step to the end: "6907" is
// "treasure_10". An id outside the map gives "", which ChangDebris takes as nothing to do.
std::string Backpack::ConvertId(const std::string& id) {
    if (id == "6901") return "treasure_1";
    if (id == "6902") return "treasure_2";
    if (id == "6903") return "treasure_3";
    if (id == "6904") return "treasure_4";
    if (id == "6905") return "treasure_5";
    if (id == "6906") return "treasure_6";
    if (id == "6907") return "treasure_10";
    tLog::Log("未实现", "", 1);
    return "";
}

// The first treasure in list order with a non-empty answer for xy wins; "" means none had one.
std::string Backpack::IsSearchTreasure(X_Y xy) {
    for (::SecretTreasure& s : GetAllSecretTreasures()) {
        std::string found = s.CanSalvage(xy);
        if (!found.empty()) return found;
    }
    return "";
}

bool Backpack::HasLicence(const std::string& id) {
    for (const ::SecretTreasure& s : GetAllSecretTreasures())
        if (s.id == id && s.isAcquire) return true;
    return false;
}

bool Backpack::HasAntWarshipDrawing() { return HasLicence("treasure_6"); }
bool Backpack::HasAniEnergyMatrix() { return HasLicence("treasure_9"); }
bool Backpack::HasEnergyCore() { return HasLicence("treasure_10"); }

::SecretTreasure* Backpack::GetSecretTreasure(const std::string& id) {
    // The pointer leads into the vector, so it must not be kept across a call that may add rows
    // and move the entries.
    for (::SecretTreasure& s : GetAllSecretTreasures())
        if (s.id == id && s.isAcquire) return &s;
    return nullptr;
}

// Inside the class this method's name hides the type of the same name, which is why the type is
// written with a leading :: throughout.
void Backpack::SecretTreasure(const std::string& id) {
    for (::SecretTreasure& s : GetAllSecretTreasures())
        if (s.id == id) {
            s.isAcquire = true;
            return;
        }
    tLog::LogError("no secret treasure \"" + id + "\" to own", "");
}

void Backpack::AddCharge(int32_t num, bool noshow) {
    for (::SecretTreasure& s : GetAllSecretTreasures())
        if (s.id == "treasure_4") {
            s.extraNumber = Clamp32(static_cast<int64_t>(s.extraNumber) + num);
            break;
        }
    if (!noshow) ScreenSay::Toast("16", "", num);
}

// Sets the uses back to the row's number; uses left over are not added on top.
void Backpack::RefillYearTreasures() {
    for (::SecretTreasure& s : GetAllSecretTreasures())
        if (s.id == "treasure_4" && s.isAcquire)
            if (const SecretTreasureConf* c = s.GetConf()) s.useNumber = c->avaliableNumber;
}

void Backpack::RefillQuarterTreasures() {
    for (::SecretTreasure& s : GetAllSecretTreasures())
        if (s.id == "treasure_8" && s.isAcquire)
            if (const SecretTreasureConf* c = s.GetConf()) s.useNumber = c->avaliableNumber;
}
