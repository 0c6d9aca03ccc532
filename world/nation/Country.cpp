/*
 * Ties a nation's number to its "country" row. Both constructors read the row once, through RowOf,
 * and GetName depends on whether that worked.
 */
#include "world/nation/Country.h"

#include "data/rows/Cells.h"
#include "shell/cache/LanguageUtil.h"

namespace {
std::optional<CountryConf> RowOf(const std::string& id) {
    auto found = rows::FindRow(CountryConf::kTable, id);
    if (!found) return std::nullopt;
    return CountryConf::ByRow(*found->row);
}
}  // namespace

Country::Country(CountryType c) : countryType(c), countryConf(RowOf(std::to_string(static_cast<int32_t>(c)))) {}

Country::Country(const std::string& id) : countryConf(RowOf(id)) {
    // Text that is no number leaves the Country_None default in place, although the row was still
    // searched under that text.
    if (auto n = rows::ReadInt(id)) countryType = static_cast<CountryType>(*n);
}

std::string Country::GetName() const {
    if (!countryConf) return std::to_string(static_cast<int32_t>(countryType));
    return LanguageUtil::get(countryConf->name);
}
