/*
 * Keeps the player's standing with the nations and runs the conversations that change it. A
 * promotion compares total honour with the title thresholds, stores the old and new titles, and
 * pays the awards in between once the speaker's line closes. A donation goes from an offer to a
 * yes/no choice and then to payment or refusal. These steps run as chat callbacks, which find the
 * rank again through Grid::userData. Chat boxes hold a TimePause level, so each path that closes
 * one must give that level back exactly once.
 */
#include "world/Rank.h"

#include <algorithm>

#include "data/TimePause.h"
#include "data/player/HeadBarHooks.h"
#include "data/player/UserData.h"
#include "data/rows/Cells.h"
#include "data/rows/story/RankTaskConf.h"
#include "data/rows/world/CountryConf.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "shell/say/ScreenSay.h"
#include "shell/util/MathUtil.h"
#include "shell/util/StringUtil.h"
#include "world/PortUtil.h"
#include "world/nation/Titles.h"

namespace {
// Listing order: the save corpus holds the contributions in it.
constexpr CountryType kNations[] = {
    CountryType::Country_Ice,     CountryType::Country_Peace,      CountryType::Country_God,
    CountryType::Country_Free,    CountryType::Country_PengLai,    CountryType::Country_NewCountry,
    CountryType::Country_None,
};
// Ascending by number, for the repay index.
constexpr CountryType kByNumber[] = {
    CountryType::Country_None, CountryType::Country_Ice,     CountryType::Country_Peace,     CountryType::Country_God,
    CountryType::Country_Free, CountryType::Country_PengLai, CountryType::Country_NewCountry,
};
// The nations a random draw may name. Country_None and Country_NewCountry are left out, so a
// player of either has all five as candidates.
constexpr CountryType kDrawn[] = {CountryType::Country_Ice, CountryType::Country_Peace, CountryType::Country_God,
                                  CountryType::Country_Free, CountryType::Country_PengLai};

constexpr const char* kIdentityTable = "Identity";

// The speaker's one line at 420 in slot 1; the box's pause level goes back with `then`.
void Say(const ChatSpeaker& talker, const std::string& text, Global::CallBack then, bool stopDestory) {
    ScreenSay::PlayNpcChat(std::vector<std::string>{talker.iconId}, std::vector<int>{1},
                           std::vector<std::string>{talker.name}, std::vector<std::string>{text}, 420, "0", "",
                           std::move(then), stopDestory, 0);
}

// Closes the chat box and gives back the pause level it took. The box by name, not the top
// panel: a message box left over it would be closed in its place.
void CloseChatBox() {
    ScreenSay::CloseChat();
    TimePause::Reduce();
}

// The callback gives back the pause level of this new box only; a box that was open before must be
// closed separately, with its own level.
void OneDialog(const ChatSpeaker& talker, const std::string& textId) {
    PortUtil::ShowOneDialog(LanguageUtil::get(textId), talker.iconId, talker.name, [] { TimePause::Reduce(); });
}

// An item list cell added into `into`; false after the reader's error line.
bool AddItems(Rank::ItemMap& into, const std::string& list) {
    // The whole list is parsed before anything is added, so an unreadable list leaves `into` as it
    // was. Lists added by earlier calls stay in it, and the callers drop the partial sum by
    // returning none.
    auto items = StringUtil::StringToItems(list);
    if (!items) return false;
    for (const auto& item : *items) Rank::AddCount(into, item.itemId, item.num);
    return true;
}

}  // namespace

std::string Rank::Key(CountryType countryType) { return std::to_string(static_cast<int32_t>(countryType)); }

void Rank::AddCount(ItemMap& into, const std::string& id, int64_t num) {
    auto it = into.find(id);
    // An id not yet in the map counts as 0. Adding 10 to 2147483640 stores 2147483647 instead of
    // wrapping to a negative count.
    const int64_t sum = (it == into.end() ? 0 : static_cast<int64_t>(it->second)) + num;
    into[id] = static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

void Rank::Init() {
    identity = Identity::SeaFlight;
    countryType = CountryType::Country_PengLai;
    nobility = NobilityRank::None;
    InitContribution();
}

void Rank::InitContribution() {
    // Only missing keys are written, so this can run on a loaded save without wiping earned
    // contributions.
    for (CountryType c : kNations)
        if (allContribution.find(Key(c)) == allContribution.end()) allContribution[Key(c)] = 0;
}

int32_t Rank::GetContribution(CountryType c) const {
    auto it = allContribution.find(Key(c));
    return it == allContribution.end() ? 0 : it->second;
}

void Rank::ChangeContribution(int32_t num) {
    int64_t v = static_cast<int64_t>(GetContribution(countryType)) + num;
    // The lower bound also lifts a hostile value: -300 plus 100 is stored as 0, while 199990 plus
    // 50 stops at 200000. The toast is given the requested change, not the part that took effect.
    allContribution[Key(countryType)] = static_cast<int32_t>(std::clamp<int64_t>(v, 0, kMaxContribution));
    ScreenSay::Toast("3", GetCountryName(), num);
}

void Rank::ChangeContribution(int32_t num, CountryType c) {
    // No bound here, but a sum beyond 32 bits stops at the limit instead of wrapping.
    int64_t v = static_cast<int64_t>(GetContribution(c)) + num;
    allContribution[Key(c)] = static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
    ScreenSay::Toast("3", GetCountryName(c), num);
}

void Rank::SetZeroContribution(CountryType c) { allContribution[Key(c)] = 0; }

// ---- names and indexes ----

std::string Rank::GetCountryName() const { return GetCountryName(countryType); }

std::string Rank::GetCountryName(CountryType c) {
    if (c == CountryType::Country_None) return LanguageUtil::get("chatId_375");
    auto found = rows::FindRow(CountryConf::kTable, Key(c));
    // A missing or unreadable row still gives a printable text, the nation's number, so callers
    // need no error path.
    if (!found) return Key(c);
    auto conf = CountryConf::ByRow(*found->row);
    return conf ? LanguageUtil::get(conf->name) : Key(c);
}

std::string Rank::GetCountryName(const std::string& id) {
    if (id == "0") return LanguageUtil::get("chatId_375");
    // Text that is not a whole number comes back unchanged as its own name.
    auto n = rows::ReadInt(id);
    if (!n) return id;
    return GetCountryName(static_cast<CountryType>(*n));
}

std::string Rank::GetIdentityName(Identity item) {
    return LanguageUtil::get("Tid_" + std::to_string(Titles::NameNumber(item)));
}

std::string Rank::GetNobilityRankName(NobilityRank item) {
    return LanguageUtil::get("Tid_" + std::to_string(Titles::NameNumber(item)));
}

int32_t Rank::GetCountryIndex(CountryType c) {
    // Position 0 is Country_None, so subtracting 1 makes Country_Ice 0 and Country_None -1. A
    // nation not in the list also gives -1, so check for a negative result before using it as a
    // list index.
    for (size_t i = 0; i < std::size(kByNumber); ++i)
        if (kByNumber[i] == c) return static_cast<int32_t>(i) - 1;
    return -1;
}

int32_t Rank::GetNobilityIndex(NobilityRank nobilityRank) {
    const NobilityTitle* t = Titles::Of(nobilityRank);
    return t ? t->index : -1;
}

CountryType Rank::GetRandomCountryExceptMe() {
    const CountryType own = Grid::userData ? Grid::userData->rank.countryType : CountryType::Country_None;
    std::vector<CountryType> others;
    for (CountryType c : kDrawn)
        if (c != own) others.push_back(c);
    // The upper bound is exclusive, so the list size is the right argument: with the own nation
    // removed, four entries remain and the draw gives 0 to 3. The list is never empty, because at
    // most one of the five is removed.
    return others[static_cast<size_t>(MathUtil::GetIntRandom(0, static_cast<int>(others.size()), true))];
}

// ---- title tests ----

bool Rank::IsGreaterIdentity(Identity item) const {
    return static_cast<int32_t>(identity) >= static_cast<int32_t>(item);
}

bool Rank::JudgeIdentityMeet(Identity judgeIdentity) const {
    // Compares the titles' name numbers, unlike IsGreaterIdentity, which compares the honour
    // thresholds that serve as enum values.
    return Titles::NameNumber(identity) >= Titles::NameNumber(judgeIdentity);
}

bool Rank::IsGreaterNobility(NobilityRank item) const {
    return static_cast<int32_t>(nobility) >= static_cast<int32_t>(item);
}

bool Rank::JudgeNobilityRankMeet(NobilityRank nobilityRank) const {
    // Name numbers of noble titles fall as the title rises, so the title just below has a number
    // one higher. Holding the asked title already, or one two steps below it, fails the test.
    return Titles::NameNumber(nobility) == Titles::NameNumber(nobilityRank) + 1;
}

// The same falling order makes a smaller number the higher title, hence the comparison that looks
// reversed.
bool Rank::JudgeNobilityRankGet(int32_t num) const { return num >= Titles::NameNumber(nobility); }

// ---- honour titles ----

namespace {
// The highest honour title the total reaches.
Identity Reached(int32_t total) {
    Identity best = Identity::SeaFlight;
    // The last match wins, so the titles must be listed in ascending order of threshold. A total
    // of 80000 passes 0, 15000, 40000 and 75000 and ends at Lieutenant.
    for (const IdentityTitle& t : Titles::Identities())
        if (static_cast<int32_t>(t.identity) <= total) best = t.identity;
    return best;
}
int32_t TotalHonor() { return Grid::userData ? Grid::userData->totalHoor() : 0; }
}  // namespace

bool Rank::CanUpdateIdentity() const {
    return static_cast<int32_t>(Reached(TotalHonor())) > static_cast<int32_t>(identity);
}

void Rank::UpdateIdentity(const ChatSpeaker& talkInfo) {
    const int32_t total = TotalHonor();
    const Identity next = Reached(total);
    // Titles only go up here: a total that has dropped below the current title's threshold changes
    // nothing.
    if (static_cast<int32_t>(next) <= static_cast<int32_t>(identity)) return;
    // The old title must be kept before it is overwritten, since Acquire later pays for the titles
    // between the two. Going from SeaFlight to Lieutenant pays Adventurer, Ensign and Lieutenant.
    source = identity;
    identity = next;
    tLog::Log("总声望:" + std::to_string(total) + " 当前身份:" + Titles::EnumName(source) +
                  " 提升后身份:" + Titles::EnumName(identity),
              "", 1);
    ShowDiag(talkInfo);
}

void Rank::ShowDiag(const ChatSpeaker& talkInfo) {
    std::string text = LanguageUtil::get("chatId_199");
    StringUtil::ReplaceAll(text, "{name}", GetIdentityName(identity));
    Say(talkInfo, text,
        [] {
            // Awards wait until the line has been read. The pause level is given back even when no
            // player state is left to receive them.
            if (Grid::userData) Grid::userData->rank.Acquire();
            TimePause::Reduce();
        },
        false);
}

void Rank::Acquire() {
    ScreenSay::Toast("7", GetIdentityName(identity), 1);
    // Read whole first: a broken row pays no award at all.
    auto gifts = GetAllGift(source, identity);
    if (gifts && Grid::userData)
        for (const auto& [id, n] : *gifts) Grid::userData->ChangeMaterialNum(id, n, false);
    // Closes the range, so another Acquire without a new promotion finds no title to pay for.
    source = identity;
}

std::optional<Rank::ItemMap> Rank::GetAllGift(Identity iden1, Identity iden2) {
    ItemMap all;
    for (const IdentityTitle& t : Titles::Identities()) {
        const int32_t v = static_cast<int32_t>(t.identity);
        // The lower title is excluded because its award belongs to an earlier promotion; the upper
        // one is included. Equal titles therefore give an empty map, which is a success and
        // differs from none.
        if (v <= static_cast<int32_t>(iden1) || v > static_cast<int32_t>(iden2)) continue;
        const std::string key = std::to_string(static_cast<int32_t>(t.name));
        auto found = rows::FindRow(kIdentityTable, key);
        if (!found) return std::nullopt;
        rows::RowReader r(kIdentityTable, *found->row, key);
        std::string award;
        if (!r.Text("award", award) || !AddItems(all, award)) return std::nullopt;
    }
    return all;
}

int32_t Rank::GetSalary() const {
    const std::string key = std::to_string(Titles::NameNumber(identity));
    auto found = rows::FindRow(kIdentityTable, key);
    if (!found) return 0;
    rows::RowReader r(kIdentityTable, *found->row, key);
    int32_t salary = 0;
    return r.Int("salary", salary) ? salary : 0;
}

std::optional<Rank::ItemMap> Rank::GetAllGiftOfNobility(NobilityRank source, NobilityRank target) {
    auto table = JsonDataManager::getData(RankTaskConf::kTable);
    if (!table || !table->is_object()) {
        rows::ReportError(rows::ErrorLine(RankTaskConf::kTable, "", "", "the table cannot be read"));
        return std::nullopt;
    }
    const int32_t low = Titles::NameNumber(target), high = Titles::NameNumber(source);
    ItemMap all;
    for (auto& [key, row] : table->items()) {
        RankTaskConf conf;
        if (!conf.InitRankTaskConf(row)) return std::nullopt;
        // The lower title has the larger number, so it is the excluded upper end. For a source
        // numbered 12 and a target numbered 10, rows 10 and 11 count: the target's gift is in, the
        // source's is not.
        if (conf.title < low || conf.title >= high) continue;
        if (!AddItems(all, conf.gift)) return std::nullopt;
    }
    return all;
}

// ---- donation ----

void Rank::Donation(const ChatSpeaker& talkInfo, CountryType c) {
    const int32_t contribution = GetContribution(c);
    // Only hostility can be paid off; at 0 or above no box opens and no pause level is taken.
    if (contribution >= 0) return;
    // 64 bits: fifty times a deep hostility does not fit in 32.
    const int64_t number = int64_t{50} * contribution;
    std::string text = LanguageUtil::get("Tid_1012");
    // The amount is carried as a negative change of money but shown as a positive price: a
    // contribution of -20 makes `number` -1000 and the text 1000.
    StringUtil::ReplaceAll(text, "{%a}", std::to_string(-number));
    // The callback keeps copies of its values because it runs after this call has returned. It
    // gives back no pause level: the box stays up for the yes/no choice, and whichever path closes
    // it does that.
    Say(talkInfo, text,
        [number, talkInfo, c] {
            if (Grid::userData) Grid::userData->rank.ShowDonation(number, talkInfo, c);
        },
        true);
}

void Rank::ShowDonation(int64_t number, const ChatSpeaker& talkInfo, CountryType c) {
    const bool shown = ScreenSay::ChatYesOrNo(
        [talkInfo] {
            if (Grid::userData) Grid::userData->rank.ShowRejectDialog(talkInfo);
        },
        [number, talkInfo, c] {
            if (Grid::userData) Grid::userData->rank.GiveMoney(number, talkInfo, c);
        });
    // Without the pair the offer cannot be answered: close it rather than leave the box stuck. With
    // no box left there is nothing to close and no level of its own to give back.
    if (!shown && ScreenSay::CloseChat()) TimePause::Reduce();
}

void Rank::GiveMoney(int64_t number, const ChatSpeaker& talkInfo, CountryType c) {
    UserData* user = Grid::userData.get();
    if (!user) return;
    // Checked before the box is closed or anything is changed, so a player short of money can
    // still answer the same offer with a refusal.
    if (user->GetMoneyNum() < -number) {
        ScreenSay::Remind("Tid_648");
        return;
    }
    // The offer's box goes before the thanks line is queued; in the other order the close could
    // hit the new line.
    CloseChatBox();
    OneDialog(talkInfo, "Tid_1011");
    user->ChangeMoney(number);
    // Adding the exact opposite brings the contribution to 0, through the overload for a named
    // nation, which also shows the toast.
    ChangeContribution(-GetContribution(c), c);
    HeadBarHooks::UpdateMoney();
}

void Rank::ShowRejectDialog(const ChatSpeaker& talkInfo) {
    CloseChatBox();
    OneDialog(talkInfo, "Tid_1019");
}

// ---- nation change and arrests ----

void Rank::ChangeCountry(CountryType c) {
    // Must come before `countryType` is replaced, since it is the nation being left that loses its
    // contribution. The value already held with the new nation is kept.
    SetZeroContribution(countryType);
    allOccupyPort = 0;
    if (Grid::userData) Grid::userData->portsInvested.clear();
    nobility = NobilityRank::None;
    GiveupAllPort();
    if (Grid::userData) Grid::userData->task.ranktask = nullptr;
    countryType = c;
}

void Rank::ChangeArrestNumber(int32_t num) {
    arrestNumber = static_cast<int32_t>(std::clamp<int64_t>(int64_t{arrestNumber} + num, INT32_MIN, INT32_MAX));
    ScreenSay::Toast("4", "4", num);
}
