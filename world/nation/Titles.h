#pragma once
// The two title ladders of the nation standing: noble titles (won through rank tasks) and honour
// titles (reached by total honour). Each title has a name number: "Tid_" + number is its shown
// name, and for an honour title also its row key in table "Identity". Noble name numbers fall as
// the titles rise (None 676 ... SeaKing 667).
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "world/Rank.h"

enum class NobilityRankName : int32_t {
    None = 676,
    Sergeant = 675,
    Knight = 674,
    Baron = 673,
    Viscount = 672,
    Earl = 671,
    Marquis = 670,
    Duke = 669,
    GrandDuke = 668,
    SeaKing = 667,
};

enum class IdentityName : int32_t {
    SeaFlight = 677,
    Adventurer = 678,
    Ensign = 679,
    Lieutenant = 680,
    Captain = 681,
    Major = 682,
    LieutenantColonel = 683,
    Colonel = 684,
    Marshal = 685,
    LieutenantGeneral = 686,
    General = 687,
    FieldMashal = 688,
};

struct NobilityTitle {
    NobilityRank rank;
    NobilityRankName name;
    int32_t index;
    std::string_view enumName;
};

struct IdentityTitle {
    Identity identity;
    IdentityName name;
    std::string_view enumName;
};

class Titles {
public:
    Titles() = delete;

    // Lowest first.
    static std::span<const NobilityTitle> Nobilities();
    static std::span<const IdentityTitle> Identities();

    // None for a number that is no title (a save can only hold listed ones; a cast may not).
    static const NobilityTitle* Of(NobilityRank rank);
    static const IdentityTitle* Of(Identity identity);
    // The honour title whose name matches this name number's (Captain <-> Captain).
    static const IdentityTitle* ByName(IdentityName name);

    // The enumerator's own name for log lines ("SeaFlight"); the number for an unlisted value.
    static std::string EnumName(Identity identity);
    static std::string EnumName(NobilityRank rank);
    static int32_t NameNumber(NobilityRank rank);
    static int32_t NameNumber(Identity identity);
};
