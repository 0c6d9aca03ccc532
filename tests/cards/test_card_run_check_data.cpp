// check-data on the card run's tables: the sample passes, and each rule reports its broken copy.
#include <string>

#include "tests/cards/CardRunFixture.h"

// The unbroken sample is checked first because the faults below mean little otherwise: a line
// already reported for the sample could pass for the result of an edit. Only the tables listed
// here have to be free of reports, so a line about another table does not fail this test. When the
// card run starts to read a further table, its name belongs in the list, and a new rule needs an
// entry of its own below.
TEST_F(CardRunTest, CheckDataPassesTheSampleAndReportsEachBrokenRule) {
    // One run over the sample; none of its lines may name a table the card run reads.
    const std::string all = "\n" + CheckLines(copy_->dir());
    // The line break put in front of the output lets the first line match the same pattern as the
    // later ones, and it keeps a table that is merely mentioned inside another table's message
    // from counting. The closing quote ends the name, so "newcardbattle" cannot match a longer
    // name that starts the same way.
    for (const char* table : {"port", "newcardCfg", "secretweapon", "roguelikecardconf", "roguelikecardlvupconf", "roguelikecarddrop",
                              "roguelikecardevent", "newcardevent", "roguelikeunlock", "roguelikecardbattleconf", "newcardbattle",
                              "roguelikecardenemyskill", "roguelikecardskill", "roguelikebuffinfo", "areaconfig", "zh", "Name_Tid_zh"})
        EXPECT_EQ(all.find("\ntable \"" + std::string(table) + "\""), std::string::npos) << table << all;
    using J = SampleCopy::OJson;
    // An entry holds the table to edit, the edit, and the report text expected. In "event_6" the
    // fixed ports rise to 9 while count stays 1, so count is reported as too low. In "event_4"
    // both rise to 20, which keeps that rule quiet and lets the lack of ports in area "16" show.
    // Linking "enemyskill_12" back to "enemyskill_11" closes a loop, reported at the row where the
    // chain starts. A fault may also be reported under another table than the edited one, as when
    // "curse_003" is erased.
    ExpectEachFaultReported({
        {"roguelikecardbattleconf", [](J& t) { t["enemy_2"]["battlewin"] = "talk_404"; },
         R"(table "roguelikecardbattleconf" row "enemy_2" column "battlewin": "talk_404" is no row of table "elsetalk")"},
        {"roguelikecardbattleconf", [](J& t) { t["enemy_3"]["skill"] = "enemyskill_1,enemyskill_404"; },
         R"(table "roguelikecardbattleconf" row "enemy_3" column "skill": "enemyskill_404" is no row)"},
        {"roguelikecardbattleconf", [](J& t) { t["enemy_5"]["skill"] = "0"; },
         R"(table "roguelikecardbattleconf" row "enemy_5" column "skill": names no skill)"},
        {"roguelikecardbattleconf", [](J& t) { t["enemy_6"]["hp"] = "0"; },
         R"(table "roguelikecardbattleconf" row "enemy_6" column "hp": an enemy needs more than 0 HP)"},
        {"roguelikecardbattleconf", [](J& t) { t["enemy_61"]["type"] = "4"; },
         R"(table "roguelikecardbattleconf" row "enemy_61" column "type": "4" is not 1, 2 or 3)"},
        {"roguelikecardenemyskill", [](J& t) { t["enemyskill_2"]["defense"] = "lots"; },
         R"(table "roguelikecardenemyskill" row "enemyskill_2" column "defense": the amount "lots" is no integer)"},
        {"roguelikecardenemyskill", [](J& t) { t["enemyskill_12"]["nextskill"] = "enemyskill_11"; },
         R"(table "roguelikecardenemyskill" row "enemyskill_11" column "nextskill": the chain comes back)"},
        {"roguelikecardskill", [](J& t) { t["rlskill_3"]["nextskill"] = "rlskill_3"; },
         R"(table "roguelikecardskill" row "rlskill_3" column "nextskill": the chain comes back)"},
        {"roguelikecardconf", [](J& t) { t["magic_002"]["skillid"] = "0"; },
         R"(table "roguelikecardconf" row "magic_002" column "skillid": names no skill)"},
        {"roguelikecardconf", [](J& t) { t["magic_003"]["name"] = "rlcard_magic_003_up"; },
         R"(table "roguelikecardconf" row "magic_003" column "name": a base card's name must not hold "+")"},
        {"roguelikecardlvupconf", [](J& t) { t.erase("curse_003"); },
         R"(table "roguelikecardconf" row "curse_003": has no row of the same id in table "roguelikecardlvupconf")"},
        {"newcardCfg", [](J& t) { t["InitialCards"]["value"] = "monster_001,monster_999"; },
         R"(table "newcardCfg" row "InitialCards" column "value": "monster_999" is no row)"},
        {"roguelikeunlock", [](J& t) { t["unlock_2"]["card"] = "monster_999"; },
         R"(table "roguelikeunlock" row "unlock_2" column "card": "monster_999" is no row)"},
        {"newcardbattle", [](J& t) { t["enemy_5"]["area"] = "15"; },
         R"(table "newcardbattle" row "enemy_5" column "area": "15" but the street row is in area "16")"},
        {"newcardbattle", [](J& t) { t["enemy_77"] = t["enemy_5"]; },
         R"(table "newcardbattle" row "enemy_77": is no row of table "roguelikecardbattleconf")"},
        {"roguelikecardevent", [](J& t) { t["event_6"]["16.0"] = "9"; },
         R"(table "roguelikecardevent" row "event_6" column "count": 1 is below the 9 ports fixed)"},
        {"roguelikecardevent", [](J& t) { t["event_4"]["count"] = "20"; t["event_4"]["16.0"] = "20"; },
         R"(table "roguelikecardbattleconf" column "area": area "16" needs)"},
        {"port", [](J& t) { t["32229"]["areaid"] = "16"; },
         R"(table "port" row "32229" column "areaid": must be "15")"},
        {"roguelikecarddrop", [](J& t) { t["carddrop_5"]["cdp2"] = "0.2"; },
         R"(table "roguelikecarddrop" row "carddrop_5" column "cdp1": the band probabilities sum to)"},
        {"roguelikecarddrop", [](J& t) { t["carddrop_6"]["carddrop_3"] = "X"; },
         R"(table "roguelikecarddrop" column "carddrop_1": rank "X" has 0 cards to offer; a reward needs 3)"},
    });
}
