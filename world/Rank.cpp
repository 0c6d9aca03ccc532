#include "world/Rank.h"

#include <algorithm>

#include "data/rows/Cells.h"
#include "data/rows/world/CountryConf.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/dialogs/PopBox.h"

namespace {
constexpr CountryType kNations[] = {
    CountryType::Country_Ice,     CountryType::Country_Peace,      CountryType::Country_God,
    CountryType::Country_Free,    CountryType::Country_PengLai,    CountryType::Country_NewCountry,
    CountryType::Country_None,
};
}  // namespace

std::string Rank::Key(CountryType countryType) { return std::to_string(static_cast<int32_t>(countryType)); }

void Rank::Init() {
    identity = Identity::SeaFlight;
    countryType = CountryType::Country_PengLai;
    nobility = NobilityRank::None;
    InitContribution();
}

void Rank::InitContribution() {
    for (CountryType c : kNations)
        if (allContribution.find(Key(c)) == allContribution.end()) allContribution[Key(c)] = 0;
}

int32_t Rank::GetContribution(CountryType c) const {
    auto it = allContribution.find(Key(c));
    return it == allContribution.end() ? 0 : it->second;
}

void Rank::ChangeContribution(int32_t num) {
    int64_t v = static_cast<int64_t>(GetContribution(countryType)) + num;
    allContribution[Key(countryType)] = static_cast<int32_t>(std::clamp<int64_t>(v, 0, kMaxContribution));
    PopBox::GetInstance()->PopMessage("3", GetCountryName(), num);
}

void Rank::ChangeContribution(int32_t num, CountryType c) {
    // No bound here, but a sum beyond 32 bits stops at the limit instead of wrapping.
    int64_t v = static_cast<int64_t>(GetContribution(c)) + num;
    allContribution[Key(c)] = static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
    PopBox::GetInstance()->PopMessage("3", GetCountryName(c), num);
}

std::string Rank::GetCountryName() const { return GetCountryName(countryType); }

std::string Rank::GetCountryName(CountryType c) {
    if (c == CountryType::Country_None) return LanguageUtil::get("chatId_375");
    auto found = rows::FindRow(CountryConf::kTable, Key(c));
    if (!found) return Key(c);
    auto conf = CountryConf::ByRow(*found->row);
    return conf ? LanguageUtil::get(conf->name) : Key(c);
}
