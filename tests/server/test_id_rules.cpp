// The ID-number and age rules shared by the real-name panel and the server.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/IdRules.h"

namespace {

using tidemark::IdRules::IdCheck;

// Each malformed number must give its exact verdict, so the table also pins precedence: the month
// 13 row has a wrong check digit too (17 digits weigh 131, remainder 10, which calls for 2, not
// 5), yet BadDate must win.
TEST(IdRules, NumberForms) {
    struct Case {
        const char* name;
        std::string id;
        IdCheck want;
    };
    // The check character comes from the weighted sum of the first 17 digits modulo 11:
    // 11010519491231002 sums to 167, remainder 2, which is written x; 44052418800101001 sums to
    // 195, remainder 8, which is written 4.
    const std::vector<Case> cases = {
        {"18, check character x", "11010519491231002x", IdCheck::Ok},
        {"18, check character X", "11010519491231002X", IdCheck::Ok},
        {"18, a digit where x belongs", "110105194912310021", IdCheck::BadCheckChar},
        {"18, another digit where x belongs", "110105194912310029", IdCheck::BadCheckChar},
        {"18, digit check character", "440524188001010014", IdCheck::Ok},
        {"18, wrong check digit", "440524188001010015", IdCheck::BadCheckChar},
        {"18, x where a digit belongs", "44052418800101001x", IdCheck::BadCheckChar},
        {"18, 29 February of a leap year", "310101200002291237", IdCheck::Ok},
        {"18, 29 February of 1900", "310101190002291230", IdCheck::BadDate},
        {"18, 30 February", "110101199002300014", IdCheck::BadDate},
        {"18, month 13", "110101199013010015", IdCheck::BadDate},
        {"18, a birthday still to come passes", "110101209901010017", IdCheck::Ok},
        {"18, unlisted region 99", "990101199001010019", IdCheck::BadRegion},
        {"18, unlisted region 10", "100101199001010013", IdCheck::BadRegion},
        {"18, first digit 0", "010101199001010015", IdCheck::BadDigits},
        {"18, a letter inside", "1101011990010100A5", IdCheck::BadDigits},
        {"18, a space inside", "11010119900101 015", IdCheck::BadDigits},
        {"15, valid", "110105491231002", IdCheck::Ok},
        {"15, unlisted region", "990105491231002", IdCheck::BadRegion},
        {"15, 30 February", "110105490230002", IdCheck::BadDate},
        {"15, a letter inside", "11010549123100A", IdCheck::BadDigits},
        {"15, first digit 0", "010105491231002", IdCheck::BadDigits},
        {"16 characters", "1101051949123100", IdCheck::BadLength},
        {"17 characters", "11010519491231002", IdCheck::BadLength},
        {"19 characters", "11010519491231002x1", IdCheck::BadLength},
        {"empty", "", IdCheck::BadLength},
    };
    for (const auto& c : cases) {
        // All rows share one expectation, so the trace is what names the failing row; EXPECT lets
        // the later rows still run.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tidemark::IdRules::Check(c.id), c.want);
    }
}

TEST(IdRules, BirthdaysAndAges) {
    EXPECT_EQ(tidemark::IdRules::BirthDay("11010519491231002x"), "1949-12-31");
    // The 15-character form has a two-digit year, so 491231 must gain the century 19 to match the
    // long form.
    EXPECT_EQ(tidemark::IdRules::BirthDay("110105491231002"), "1949-12-31");
    // A number of neither length yields an empty string, which AgeOn below turns into no age.
    EXPECT_EQ(tidemark::IdRules::BirthDay("1101"), "");

    struct Case {
        const char* birthday;
        // The date is passed in, so results don't depend on the day the test runs.
        tidemark::IdRules::Date today;
        std::optional<int> age;
    };
    // Month outranks day: 30 May is still 17 although 30 > 15, and 1 July is 18 although 1 < 15. A
    // future birthday gives a negative age, 2018 - 2030 = -12, while nullopt is kept for text that
    // isn't three numbers joined by dashes.
    const std::vector<Case> cases = {
        {"2000-06-15", {2018, 6, 14}, 17},  // today's month, a later day: one year less
        {"2000-06-15", {2018, 6, 15}, 18},
        {"2000-06-15", {2018, 6, 16}, 18},
        {"2000-06-15", {2018, 5, 30}, 17},
        {"2000-06-15", {2018, 7, 1}, 18},
        {"2000-6-5", {2018, 6, 5}, 18},
        {"2030-01-01", {2018, 1, 1}, -12},
        {"2000-06", {2018, 1, 1}, std::nullopt},
        {"2000/06/15", {2018, 1, 1}, std::nullopt},
        {"2000-06-15-01", {2018, 1, 1}, std::nullopt},
        {"a-b-c", {2018, 1, 1}, std::nullopt},
        {"", {2018, 1, 1}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.birthday);
        EXPECT_EQ(tidemark::IdRules::AgeOn(c.birthday, c.today), c.age);
    }
}

}  // namespace
