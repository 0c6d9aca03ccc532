#pragma once
// A nation with its "country" row, built on demand and never saved.
#include <optional>
#include <string>

#include "data/rows/Enums.h"
#include "data/rows/world/CountryConf.h"

class Country {
public:
    CountryType countryType = CountryType::Country_None;
    std::optional<CountryConf> countryConf;  // none (one error line) when the row cannot be read

    explicit Country(CountryType countryType);
    // `id` is the nation's number as text; a text that is no number gives Country_None.
    explicit Country(const std::string& id);
    virtual ~Country() = default;
    Country(const Country&) = default;
    Country& operator=(const Country&) = default;

    // The nation's shown name; the number when the row cannot be read.
    std::string GetName() const;
    // Same nation, whatever rows the two hold.
    virtual bool Equals(const Country& other) const { return countryType == other.countryType; }
};
