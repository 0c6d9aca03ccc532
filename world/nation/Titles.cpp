/*
 * Keeps the noble and honour titles in two constant tables and answers lookups by scanning them.
 * The Of overloads find an entry by its enumerator, and EnumName and NameNumber build on them with
 * a fallback for values the tables do not list. Nothing here changes at run time, so returned
 * pointers and spans stay valid for the whole program.
 */
#include "world/nation/Titles.h"

namespace {

// Ordered from lowest to highest, as Nobilities() promises. The index is the place in the table
// less one, so None has -1 and Sergeant starts at 0; a new title needs both in step.
constexpr NobilityTitle kNobilities[] = {
    {NobilityRank::None, NobilityRankName::None, -1, "None"},
    {NobilityRank::Sergeant, NobilityRankName::Sergeant, 0, "Sergeant"},
    {NobilityRank::Knight, NobilityRankName::Knight, 1, "Knight"},
    {NobilityRank::Baron, NobilityRankName::Baron, 2, "Baron"},
    {NobilityRank::Viscount, NobilityRankName::Viscount, 3, "Viscount"},
    {NobilityRank::Earl, NobilityRankName::Earl, 4, "Earl"},
    {NobilityRank::Marquis, NobilityRankName::Marquis, 5, "Marquis"},
    {NobilityRank::Duke, NobilityRankName::Duke, 6, "Duke"},
    {NobilityRank::GrandDuke, NobilityRankName::GrandDuke, 7, "GrandDuke"},
    {NobilityRank::SeaKing, NobilityRankName::SeaKing, 8, "SeaKing"},
};

// Also lowest first, so an insertion belongs at its place in the ladder and not at the end.
constexpr IdentityTitle kIdentities[] = {
    {Identity::SeaFlight, IdentityName::SeaFlight, "SeaFlight"},
    {Identity::Adventurer, IdentityName::Adventurer, "Adventurer"},
    {Identity::Ensign, IdentityName::Ensign, "Ensign"},
    {Identity::Lieutenant, IdentityName::Lieutenant, "Lieutenant"},
    {Identity::Captain, IdentityName::Captain, "Captain"},
    {Identity::Major, IdentityName::Major, "Major"},
    {Identity::LieutenantColonel, IdentityName::LieutenantColonel, "LieutenantColonel"},
    {Identity::Colonel, IdentityName::Colonel, "Colonel"},
    {Identity::Marshal, IdentityName::Marshal, "Marshal"},
    {Identity::LieutenantGeneral, IdentityName::LieutenantGeneral, "LieutenantGeneral"},
    {Identity::General, IdentityName::General, "General"},
    {Identity::FieldMashal, IdentityName::FieldMashal, "FieldMashal"},
};

}  // namespace

std::span<const NobilityTitle> Titles::Nobilities() { return kNobilities; }
std::span<const IdentityTitle> Titles::Identities() { return kIdentities; }

// Points into the static table, so the caller must not free it, and must check for null when the
// value may come from a cast.
const NobilityTitle* Titles::Of(NobilityRank rank) {
    for (const NobilityTitle& t : kNobilities)
        if (t.rank == rank) return &t;
    return nullptr;
}

const IdentityTitle* Titles::Of(Identity identity) {
    for (const IdentityTitle& t : kIdentities)
        if (t.identity == identity) return &t;
    return nullptr;
}

const IdentityTitle* Titles::ByName(IdentityName name) {
    for (const IdentityTitle& t : kIdentities)
        if (t.name == name) return &t;
    return nullptr;
}

std::string Titles::EnumName(Identity identity) {
    const IdentityTitle* t = Of(identity);
    return t ? std::string(t->enumName) : std::to_string(static_cast<int32_t>(identity));
}

std::string Titles::EnumName(NobilityRank rank) {
    const NobilityTitle* t = Of(rank);
    return t ? std::string(t->enumName) : std::to_string(static_cast<int32_t>(rank));
}

// Knight gives 674; an unlisted value falls back to None's 676, so the result is a listed name
// number either way.
int32_t Titles::NameNumber(NobilityRank rank) {
    const NobilityTitle* t = Of(rank);
    return t ? static_cast<int32_t>(t->name) : static_cast<int32_t>(NobilityRankName::None);
}

// The fallback here is the lowest honour title, SeaFlight, with 677.
int32_t Titles::NameNumber(Identity identity) {
    const IdentityTitle* t = Of(identity);
    return t ? static_cast<int32_t>(t->name) : static_cast<int32_t>(IdentityName::SeaFlight);
}
