#pragma once
// National ID numbers and ages, one implementation for the game's real-name panel and the server's
// check. Pure: no logging, no clock unless asked (Today()).
#include <optional>
#include <string>
#include <string_view>

namespace tidemark::IdRules {

enum class IdCheck {
    Ok,
    BadLength,     // neither 15 nor 18 characters
    BadDigits,     // not all digits where digits belong (15: "数字校验出错！")
    BadRegion,     // the first two digits are no region code (15: "省份校验出错！")
    BadDate,       // the birthday is no calendar date (15: "生日校验出错！")
    BadCheckChar,  // the 18th character is not the check character
};

struct Date {
    int year = 0;
    int month = 0;
    int day = 0;
};

// 15 characters go to Check15, 18 to Check18, any other length is BadLength.
IdCheck Check(std::string_view id);
IdCheck Check18(std::string_view id);
IdCheck Check15(std::string_view id);

// "yyyy-MM-dd" from characters 7 to 14 of an 18-character number; otherwise "19" and characters
// 7 to 12 as "19yy-MM-dd". Empty when the number is too short to hold a birthday.
std::string BirthDay(std::string_view id);

// Completed years on `today` of a birthday "y-m-d" (negative for a birthday still to come);
// none when the text is not three whole numbers joined by "-".
std::optional<int> AgeOn(std::string_view birthday, Date today);

bool IsCalendarDate(int year, int month, int day);
// The device's local date.
Date Today();

}  // namespace tidemark::IdRules
