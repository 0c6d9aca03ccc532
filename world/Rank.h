#pragma once
// The player's standing among the nations (UserData.rank): own nation, contribution with each,
// honour and noble titles, developed ports, ancestor technologies, captures, arrest number and the
// war event in progress.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/rows/Enums.h"
#include "data/save/SaveEnum.h"
#include "data/save/SaveTypes.h"
#include "world/events/BattleEvent.h"

enum class NobilityRank : int32_t {
    None = 0,
    Sergeant = 4000,
    Knight = 10000,
    Baron = 20000,
    Viscount = 60000,
    Earl = 80000,
    Marquis = 100000,
    Duke = 125000,
    GrandDuke = 150000,
    SeaKing = 200000,
};
// A new title joins this list too.
template <> struct SaveJson::SaveEnum<NobilityRank>
    : SaveJson::EnumList<NobilityRank::None, NobilityRank::Sergeant, NobilityRank::Knight, NobilityRank::Baron,
                         NobilityRank::Viscount, NobilityRank::Earl, NobilityRank::Marquis, NobilityRank::Duke,
                         NobilityRank::GrandDuke, NobilityRank::SeaKing> {};

enum class Identity : int32_t {
    SeaFlight = 0,
    Adventurer = 15000,
    Ensign = 40000,
    Lieutenant = 75000,
    Captain = 130000,
    Major = 200000,
    LieutenantColonel = 300000,
    Colonel = 400000,
    Marshal = 500000,
    LieutenantGeneral = 600000,
    General = 700000,
    FieldMashal = 800000,
};
// A new rank joins this list too.
template <> struct SaveJson::SaveEnum<Identity>
    : SaveJson::EnumList<Identity::SeaFlight, Identity::Adventurer, Identity::Ensign, Identity::Lieutenant,
                         Identity::Captain, Identity::Major, Identity::LieutenantColonel, Identity::Colonel,
                         Identity::Marshal, Identity::LieutenantGeneral, Identity::General, Identity::FieldMashal> {};

struct ChatSpeaker;
class PortBuild;

class Rank {
public:
    // Item id -> count: production figures, awards and gifts, in first-seen order.
    using ItemMap = SaveMap<int32_t>;

    static constexpr int32_t kMaxContribution = 200000;

    // Saved, in this order.
    CountryType countryType = CountryType::Country_PengLai;
    NobilityRank nobility = NobilityRank::None;
    Identity identity = Identity::SeaFlight;
    std::shared_ptr<BattleEvent> battleEvent;
    SaveMap<int32_t> allContribution;  // nation number in decimal -> contribution; below 0 is hostile
    std::vector<std::string> developedPort;
    std::vector<std::string> ancestorSkill;
    int32_t extraBattleLv = 5;
    std::vector<std::string> portOfBattle;
    std::vector<std::string> areaOfBattle;
    int32_t allOccupyPort = 0;
    int32_t arrestNumber = 0;
    Identity source = Identity::SeaFlight;  // not saved

    // A new game's standing: SeaFlight, PengLai, no title, 0 with every nation.
    void Init();
    // Adds a 0 entry for every nation missing; existing entries stay.
    void InitContribution();
    int32_t GetContribution(CountryType countryType) const;
    // Own nation, kept within 0..200000, with toast "3".
    void ChangeContribution(int32_t num);
    // Any nation, no bound, with toast "3".
    void ChangeContribution(int32_t num, CountryType countryType);
    void SetZeroContribution(CountryType countryType);
    static int32_t GetMaxContribution(CountryType) { return kMaxContribution; }

    // ---- names and indexes ----
    std::string GetCountryName() const;
    // Country_None is "chatId_375"; a number without a "country" row gives the number.
    static std::string GetCountryName(CountryType countryType);
    static std::string GetCountryName(const std::string& id);
    static std::string GetIdentityName(Identity item);
    std::string GetIdentityName() const { return GetIdentityName(identity); }
    static std::string GetNobilityRankName(NobilityRank item);
    std::string GetNobilityRankName() const { return GetNobilityRankName(nobility); }
    // Place among the nations in ascending number, minus 1: Country_None -1 ... Country_NewCountry 5.
    // It picks a nation's entry of a port's "repay" list.
    static int32_t GetCountryIndex(CountryType countryType);
    int32_t GetCountryIndex() const { return GetCountryIndex(countryType); }
    static int32_t GetNobilityIndex(NobilityRank nobilityRank);
    // One of the five old nations other than the player's own, drawn through MathUtil.
    static CountryType GetRandomCountryExceptMe();

    // ---- title tests ----
    bool IsGreaterIdentity(Identity item) const;
    bool JudgeIdentityMeet(Identity judgeIdentity) const;
    bool IsGreaterNobility(NobilityRank item) const;
    // The current noble title is exactly the one below `nobilityRank`.
    bool JudgeNobilityRankMeet(NobilityRank nobilityRank) const;
    // The player holds the noble title of name number `num` or a higher one.
    bool JudgeNobilityRankGet(int32_t num) const;

    // ---- honour titles, salary and awards ----
    bool CanUpdateIdentity() const;
    // Promotion to the highest honour title the total honour reaches; the speaker says so and the
    // awards of every title passed are granted when the line closes.
    void UpdateIdentity(const ChatSpeaker& talkInfo);
    void ShowDiag(const ChatSpeaker& talkInfo);
    void Acquire();
    // The summed "award" of every honour title above iden1 up to iden2; none, after one error line,
    // when a row or cell of "Identity" cannot be read.
    static std::optional<ItemMap> GetAllGift(Identity iden1, Identity iden2);
    // "salary" of the current title's "Identity" row; 0 after an error line when it cannot be read.
    int32_t GetSalary() const;
    // The "gift" of every "ranktask" row whose title lies from `target` up to below `source` (name
    // numbers); none, after one error line, when the table or a gift cannot be read.
    static std::optional<ItemMap> GetAllGiftOfNobility(NobilityRank source, NobilityRank target);

    // ---- donation: paying off hostility, at the government or the palace ----
    void Donation(const ChatSpeaker& talkInfo, CountryType countryType);
    void ShowDonation(int64_t number, const ChatSpeaker& talkInfo, CountryType countryType);
    // Pays 50 x the hostility (number is negative) and clears it; money short: "Tid_648", box kept.
    void GiveMoney(int64_t number, const ChatSpeaker& talkInfo, CountryType countryType);
    void ShowRejectDialog(const ChatSpeaker& talkInfo);

    // ---- nation change, captures and arrests ----
    void ChangeCountry(CountryType countryType);
    void AddOccupyPort() { ++allOccupyPort; }
    int32_t GetOccupyPortNumber() const { return allOccupyPort; }
    // No bound but the 32-bit one; toast "4".
    void ChangeArrestNumber(int32_t num);

    // ---- investment and developed ports (world/nation/RankPorts.cpp) ----
    int32_t GetNumberOfInvestPort(CountryType nation) const;
    static bool CheckPortInvested(const std::string& id);
    // Each invested port's "repay" entry for the own nation, summed per item. A port whose row or
    // entry cannot be read is left out with an error line.
    ItemMap getAllRepay() const;
    bool IsDeveleped(const std::string& id) const;
    void AddDevelopedPort(const std::string& id) { developedPort.push_back(id); }
    void RemoveDevelopedPort(const std::string& id);
    std::string GetDevelopedPort(int32_t index) const;
    int32_t GetDevelopedPortCount() const { return static_cast<int32_t>(developedPort.size()); }
    // Gives up every developed port with its refunds. An id without saved state is dropped with an
    // error line (it could never be removed otherwise).
    void GiveupAllPort();
    // A developed port without saved state is left out of these, with an error line.
    ItemMap GetAllConsumption() const;
    ItemMap GetAllProduction() const;
    ItemMap GetAcutalProduction() const;
    std::vector<std::string> GetInsufficientMaterial() const;
    bool CanProduct() const { return GetInsufficientMaterial().empty(); }

    // ---- ancestor technologies ----
    std::vector<PortBuild> GetAllAncestorBuild() const;
    void AddAncestorSkill(const std::string& skillID) { ancestorSkill.push_back(skillID); }
    bool SkillIsStudied(const std::string& skillID) const;
    bool ConditionOfBuilding(const std::string& skillID) const;
    bool ConditonOfSkill(const std::string& skillID) const;
    bool IsCanStudy(const std::string& skillID) const { return ConditionOfBuilding(skillID) && ConditonOfSkill(skillID); }

    static std::string Key(CountryType countryType);
    // Sums of 32-bit counts, formed in 64 bits and kept at the 32-bit ends.
    static void AddCount(ItemMap& into, const std::string& id, int64_t num);

    template <class Self, class V> static void SaveMembers(Self& self, V& v) {
        v("countryType", self.countryType);
        v("nobility", self.nobility);
        v("identity", self.identity);
        v("battleEvent", self.battleEvent);
        v("allContribution", self.allContribution);
        v("developedPort", self.developedPort);
        v("ancestorSkill", self.ancestorSkill);
        v("extraBattleLv", self.extraBattleLv);
        v("portOfBattle", self.portOfBattle);
        v("areaOfBattle", self.areaOfBattle);
        v("allOccupyPort", self.allOccupyPort);
        v("arrestNumber", self.arrestNumber);
    }
};
