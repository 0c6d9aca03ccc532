#pragma once
// Every float result that lands in an integer field goes through here: a NaN, an infinity or a value
// outside the field's range is undefined behaviour as a plain cast, and a broken table ("1e40") or a
// zero division upstream must not turn into garbage stats. Such a value is clamped (NaN to 0) and
// one error line names what was being computed.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>
#include <type_traits>

namespace fleetnum {

enum class Round { Trunc, Ceil, Floor };

void ReportBadConversion(std::string_view what, double value);

template <class I> I ToInt(double v, Round mode, std::string_view what) {
    static_assert(std::is_integral_v<I> && std::is_signed_v<I>, "fields are signed integers");
    if (std::isnan(v)) {
        ReportBadConversion(what, v);
        return 0;
    }
    double r = mode == Round::Trunc ? std::trunc(v) : mode == Round::Ceil ? std::ceil(v) : std::floor(v);
    // -min is a power of two, so both bounds are exact doubles.
    constexpr double lo = static_cast<double>(std::numeric_limits<I>::min());
    if (r < lo) {
        ReportBadConversion(what, v);
        return std::numeric_limits<I>::min();
    }
    if (r >= -lo) {
        ReportBadConversion(what, v);
        return std::numeric_limits<I>::max();
    }
    return static_cast<I>(r);
}

template <class I> I Trunc(double v, std::string_view what) { return ToInt<I>(v, Round::Trunc, what); }
template <class I> I Ceil(double v, std::string_view what) { return ToInt<I>(v, Round::Ceil, what); }
template <class I> I Floor(double v, std::string_view what) { return ToInt<I>(v, Round::Floor, what); }

// Sums of 64-bit stats: a clamped huge hull plus a bonus must not wrap around.
inline int64_t SatAdd(int64_t a, int64_t b, std::string_view what) {
    int64_t r = 0;
    if (!__builtin_add_overflow(a, b, &r)) return r;
    ReportBadConversion(what, static_cast<double>(a) + static_cast<double>(b));
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

}  // namespace fleetnum
