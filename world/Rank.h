#pragma once
// The player's standing among the nations (UserData.rank): own nation, contribution with each,
// honour and noble titles, developed ports, ancestor technologies, captures, arrest number and the
// war event in progress.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/rows/Enums.h"
#include "data/save/SaveEnum.h"
#include "data/save/SaveTypes.h"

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

// The regional war event in progress; it comes with the war events.
class BattleEvent {
public:
    template <class Self, class V> static void SaveMembers(Self&, V&) {}
};

class Rank {
public:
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
    std::string GetCountryName() const;
    static std::string GetCountryName(CountryType countryType);

    static std::string Key(CountryType countryType);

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
