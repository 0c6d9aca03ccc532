/*
 * Checks 15- and 18-character ID numbers and works out birthdays and ages from text. Both checks
 * go through digits, region and date in that order, the longer form then its check character, and
 * return the first failure. The helpers test for digits before turning text into a number.
 * BirthDay cuts characters out without validating them, so a caller who needs a real date runs
 * Check first; its result has the shape AgeOn parses.
 */
#include "common/IdRules.h"

#include <array>
#include <charconv>
#include <ctime>

namespace tidemark::IdRules {
namespace {

constexpr std::array<int, 35> kRegions{11, 12, 13, 14, 15, 21, 22, 23, 31, 32, 33, 34, 35, 36, 37, 41, 42, 43,
                                       44, 45, 46, 50, 51, 52, 53, 54, 61, 62, 63, 64, 65, 71, 81, 82, 91};

bool AllDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// Needs digits only, and few enough for an int: callers pass at most four, after AllDigits.
int Number(std::string_view digits) {
    int v = 0;
    for (char c : digits) v = v * 10 + (c - '0');
    return v;
}

bool RegionKnown(std::string_view two) {
    if (two.size() != 2 || !AllDigits(two)) return false;
    int code = Number(two);
    for (int r : kRegions)
        if (r == code) return true;
    return false;
}

bool DateDigits(std::string_view y, std::string_view m, std::string_view d) {
    if (!AllDigits(y) || !AllDigits(m) || !AllDigits(d)) return false;
    return IsCalendarDate(Number(y), Number(m), Number(d));
}

}  // namespace

bool IsCalendarDate(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // A century is a leap year only when 400 divides it: 2000 has a February 29, 1900 has none.
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    int last = kDays[month - 1] + (month == 2 && leap ? 1 : 0);
    return day <= last;
}

IdCheck Check(std::string_view id) {
    if (id.size() == 18) return Check18(id);
    if (id.size() == 15) return Check15(id);
    return IdCheck::BadLength;
}

IdCheck Check18(std::string_view id) {
    if (id.size() != 18) return IdCheck::BadLength;
    // 17 digits, the first not 0, then a digit or x.
    std::string_view body = id.substr(0, 17);
    if (!AllDigits(body) || body[0] == '0') return IdCheck::BadDigits;
    char last = id[17];
    if (!((last >= '0' && last <= '9') || last == 'x' || last == 'X')) return IdCheck::BadDigits;
    if (!RegionKnown(id.substr(0, 2))) return IdCheck::BadRegion;
    if (!DateDigits(id.substr(6, 4), id.substr(10, 2), id.substr(12, 2))) return IdCheck::BadDate;
    static constexpr int kWeights[17] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
    static constexpr char kCheck[11] = {'1', '0', 'x', '9', '8', '7', '6', '5', '4', '3', '2'};
    int sum = 0;
    // The weighted sum modulo 11 picks the check character: a sum of 189 leaves 2, so the number
    // must end in x, small or capital.
    for (int i = 0; i < 17; ++i) sum += (body[i] - '0') * kWeights[i];
    char lower = last == 'X' ? 'x' : last;
    return lower == kCheck[sum % 11] ? IdCheck::Ok : IdCheck::BadCheckChar;
}

IdCheck Check15(std::string_view id) {
    if (id.size() != 15) return IdCheck::BadLength;
    if (!AllDigits(id) || id[0] == '0') return IdCheck::BadDigits;
    if (!RegionKnown(id.substr(0, 2))) return IdCheck::BadRegion;
    // The short form has a two-digit year, read as 19yy. The temporary string lives until the call
    // returns, so the view into it stays valid.
    if (!DateDigits(std::string("19").append(id.substr(6, 2)), id.substr(8, 2), id.substr(10, 2)))
        return IdCheck::BadDate;
    return IdCheck::Ok;
}

std::string BirthDay(std::string_view id) {
    std::string out;
    if (id.size() == 18) {
        out.append(id.substr(6, 4)).append("-").append(id.substr(10, 2)).append("-").append(id.substr(12, 2));
    } else if (id.size() >= 12) {
        out.append("19").append(id.substr(6, 2)).append("-").append(id.substr(8, 2)).append("-").append(id.substr(10, 2));
    }
    return out;
}

std::optional<int> AgeOn(std::string_view birthday, Date today) {
    int parts[3] = {0, 0, 0};
    size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        size_t dash = birthday.find('-', start);
        // The first two pieces must end at a dash and the third must not, so "2000-1" and
        // "2000-1-2-3" both give none.
        if ((i < 2) != (dash != std::string_view::npos)) return std::nullopt;
        std::string_view piece = birthday.substr(start, i < 2 ? dash - start : std::string_view::npos);
        // AllDigits turns away an empty piece and a minus sign, which from_chars would accept; six
        // digits always fit an int.
        if (!AllDigits(piece) || piece.size() > 6) return std::nullopt;
        auto [p, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), parts[i]);
        if (ec != std::errc() || p != piece.data() + piece.size()) return std::nullopt;
        start = dash + 1;
    }
    const int y = parts[0], m = parts[1], d = parts[2];
    if (today.month < m) return today.year - y - 1;
    int age = today.year - y;
    // Born 2000-06-15, on 2018-06-14 the age is 18 - 1 = 17; a day later it is 18.
    if (today.month == m && today.day < d) --age;
    return age;
}

Date Today() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return Date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace tidemark::IdRules
