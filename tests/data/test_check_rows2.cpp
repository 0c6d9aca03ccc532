// check-data's references of fleets, events, stories, girls and cards: a copy of the shipped
// tables broken in one place per check, all reported in one run.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/data/RowsFixture.h"
#include "tests/data/SampleCopy.h"

namespace {

using OJson = nlohmann::ordered_json;

// Each entry gives a table, an edit that breaks it, and a piece of text the report must contain.
// All edits are meant for one copy of the tables, so they must not undo each other: the three
// pfleet faults use rows 2712, 2713 and 2714. The entry with an empty edit relies on the one
// before it, which puts two faults into the gift of side_2, "treasure_99" and "5999"; keep the two
// together. A new check needs a cell that no other entry writes, or a copied row of its own.
std::vector<TableFault> Faults() {
    // Adds a row that is complete in every column, so that an entry can break one cell of it
    // without causing reports about missing ones. Faults already present in the source row are
    // copied too.
    auto copyRow = [](OJson& t, const char* from, const char* to) {
        // Writing through a new key creates the row, and ordered_json puts it at the end, so the
        // existing rows keep their places. With a key that is already in use, this would replace
        // that row.
        t[to] = t[from];
        // A row whose "id" differs from its key is a fault in itself, so the copy must carry its
        // new name in both places.
        t[to]["id"] = to;
    };
    // Some expected texts stop partway, as in "add up to " or "no such row, but table ", because
    // what follows depends on other rows. Where a cell holds several ids, some checks quote the
    // whole cell and then the bad id: "3809,3999" names "3999". In a gift, the number in front
    // chooses the table to search: "13,1999" is looked up in equip, "14,treasure_99" in treasure
    // and "9,5999,5" in goods. Limits are tested just past the edge: 4294967296 is one more than
    // the largest unsigned 32-bit number, and 257-2-29 fails because 257 is no leap year.
    return {
        // Fleets.
        {"pfleet", [](OJson& t) { t["2712"]["npctype"] = "9"; }, R"(table "pfleet" row "2712" column "npctype": "9" is no row of table "npctype")"},
        {"pfleet", [](OJson& t) { t["2713"]["drop"] = "nodrop"; }, R"(table "pfleet" row "2713" column "drop": "nodrop" is no row of table "drop")"},
        {"mfleet", [](OJson& t) { t["3101"]["ship2"] = "4999"; }, R"(table "mfleet" row "3101" column "ship2": "4999" is no row of table "npcboat")"},
        {"kfleet", [](OJson& t) { t["3201"]["skills"] = "3809,3999"; },
         R"(table "kfleet" row "3201" column "skills": "3809,3999" names "3999", which table "skill" lacks)"},
        {"wfleet", [](OJson& t) { t["3401"]["skill"] = "3998"; }, R"(table "wfleet" row "3401" column "skill": "3998" is no row of table "skill")"},
        {"tfleet", [](OJson& t) { t["3301"]["atkmes"] = "no_line"; }, R"(table "tfleet" row "3301" column "atkmes": "no_line" is no row of table "elsetalk")"},
        {"pfleet", [](OJson& t) { t["2714"]["defmes"] = "no_def"; }, R"(table "pfleet" row "2714" column "defmes": "no_def" is no row of table "elsetalk")"},
        {"rfleet", [](OJson& t) { t["3501"]["winmes"] = "no_win"; }, R"(table "rfleet" row "3501" column "winmes": "no_win" is no row of table "elsetalk")"},
        {"sfleet", [](OJson& t) { t["20062"]["level"] = "41"; }, R"(table "sfleet" row "20062" column "level": "41" is no row of table "npcbattle")"},
        {"npcbattle", [](OJson& t) { t.erase("17"); }, R"(table "npcbattle" row "17": no such row, but table ")"},
        {"hfleet", [](OJson& t) { t["hfleet_1"]["ship1"] = t["hfleet_1"]["ship2"] = t["hfleet_1"]["ship3"] = "0"; },
         R"(table "hfleet" row "hfleet_1": the fleet has no ship in "ship1" to "ship9")"},
        {"bfleet", [](OJson& t) { t["pfleet_1"]["flagship"] = "4"; }, R"(table "bfleet" row "pfleet_1" column "flagship": "4" does not count one of the fleet's 3 ships)"},
        {"jship", [](OJson& t) { t["jship_1"]["npc"] = "nobody"; }, R"(table "jship" row "jship_1" column "npc": "nobody" is no row of table "bfleet")"},
        {"npcboat", [](OJson& t) { t["4003"]["equip"] = "1009,1999"; },
         R"(table "npcboat" row "4003" column "equip": "1009,1999" names "1999", which table "equip" lacks)"},
        {"sailor", [](OJson& t) { t["6001"]["deck"] = "deck_none"; }, R"(table "sailor" row "6001" column "deck": "deck_none" is no row of table "npcdeck")"},
        // World events.
        {"battleevent", [](OJson& t) { t["battleevent_1"]["storybattle"] = "hfleet_9"; },
         R"(table "battleevent" row "battleevent_1" column "storybattle": "hfleet_9" is no row of table "hfleet")"},
        {"battleevent", [](OJson& t) { t["battleevent_1"]["over1"] = "finish_9"; },
         R"(table "battleevent" row "battleevent_1" column "over1": "finish_9" is no row of table "eventfinish")"},
        {"battleevent", [](OJson& t) { t["battleevent_1"]["area"] = "1001,1999"; },
         R"(table "battleevent" row "battleevent_1" column "area": "1999" is no row of table "map")"},
        {"battleevent", [](OJson& t) { t["battleevent_2"]["chat1id"] = "no_chat"; },
         R"(table "battleevent" row "battleevent_2" column "chat1id": "no_chat" is no row of table "elsetalk")"},
        {"battleevent", [](OJson& t) { t["battleevent_2"]["area"] = ""; },
         R"(table "battleevent" row "battleevent_2" column "area": is empty: a war needs a section to break out in)"},
        {"battleevent",
         [](OJson& t) {
             // Two wars clash only when year, month and day all agree, so sharing the month and
             // day is just half of the fault. The value is taken from the first row, but the
             // expected text spells out 3-10, so a new date in battleevent_1 has to be changed
             // there as well.
             t["battleevent_2"]["date"] = t["battleevent_1"]["date"];
             // First and last year are both 259, which leaves this war a single possible start
             // date, 259-3-10. It meets battleevent_1 there because 259 is one of that row's
             // years. The text names the row that was edited first and the one it clashes with
             // second.
             t["battleevent_2"]["start"] = t["battleevent_2"]["finish"] = "259";
         },
         R"(table "battleevent" row "battleevent_2" column "date": "259-3-10" is also a start date of row "battleevent_1")"},
        {"battleevent",
         [=](OJson& t) {
             // A new row is needed because the dates of both existing ones are in use:
             // battleevent_2 takes over the date of battleevent_1 to make the clash above. A bad
             // date in either would remove that fault.
             copyRow(t, "battleevent_1", "battleevent_3");
             // The form is month-day, so this asks for a thirteenth month. The text is well formed
             // and only its range is wrong.
             t["battleevent_3"]["date"] = "13-1";
         },
         R"(table "battleevent" row "battleevent_3" column "date": "13-1" is no day of the year (month-day))"},
        {"battleevent",
         [=](OJson& t) {
             // A second copy keeps the reversed years apart from the impossible month, so each
             // fault has a row of its own and can be found by its key.
             copyRow(t, "battleevent_1", "battleevent_4");
             // Both years are set, so the fault does not depend on the range copied from
             // battleevent_1.
             t["battleevent_4"]["start"] = "263";
             // Six years before the start. The report puts this under "finish" and quotes the
             // start year as the reason, so the expected text contains both numbers.
             t["battleevent_4"]["finish"] = "257";
         },
         R"(table "battleevent" row "battleevent_4" column "finish": "257" is before the first year "263")"},
        {"eventfinish", [](OJson& t) { t["finish_2"]["chat1id"] = "no_chat2"; },
         R"(table "eventfinish" row "finish_2" column "chat1id": "no_chat2" is no row of table "elsetalk")"},
        {"eventfinish", [](OJson& t) { t["finish_3"]["gift"] = "6093,100;gem_9,1"; },
         R"(table "eventfinish" row "finish_3" column "gift": item "gem_9" is no material, gem or special item)"},
        {"history", [](OJson& t) { t["historyevent_3"]["date"] = t["historyevent_1"]["date"]; },
         R"(table "history" row "historyevent_3" column "date": "256-11-25" is also the date of row "historyevent_1")"},
        {"history", [](OJson& t) { t["historyevent_2"]["date"] = "257-2-29"; },
         R"(table "history" row "historyevent_2" column "date": "257-2-29" is no date (year-month-day))"},
        {"history", [](OJson& t) { t["historyevent_2"]["chat2id"] = "no_chat3"; },
         R"(table "history" row "historyevent_2" column "chat2id": "no_chat3" is no row of table "elsetalk")"},
        {"sailevent", [](OJson& t) { t["1"]["area"] = "1,99"; }, R"(table "sailevent" row "1" column "area": "99" is no row of table "areaconfig")"},
        {"sailevent", [](OJson& t) { t["2"]["effect"] = "2"; }, R"(table "sailevent" row "2" column "effect": entry "2" is not type,number)"},
        {"sailevent", [](OJson& t) { t["3"]["chance"] = "9000"; },
         R"(table "sailevent" column "chance": the events of sea area "1" add up to )"},
        {"eventfinish", [](OJson& t) { t["finish_1"]["gift"] = "6093,100;6702,1;6001,1;6002,1"; },
         R"(table "eventfinish" row "finish_1" column "gift": names 4 rewards; the panel shows three)"},
        // The floating finds' chance lists.
        {"proloot", [](OJson& t) { t["1002"]["mapc"] = "6001,1,100;6003,2,10000;6001,4,0"; },
         R"(table "proloot" row "1002" column "mapc": names item "6001" twice)"},
        {"proloot", [](OJson& t) { t["1003"]["mapb"] = "6001,1"; },
         R"(table "proloot" row "1003" column "mapb": entry "6001,1" is not item,count,chance)"},
        {"proloot", [](OJson& t) { t["1001"].erase("mapb"); },
         R"(table "proloot" row "1001" column "mapb": missing: the section's floating finds roll from it)"},
        // Story and tasks.
        {"story", [](OJson& t) { t["mainstory_2"]["chatid"] = "no_talk"; },
         R"(table "story" row "mainstory_2" column "chatid": "no_talk" is no row of table "talk")"},
        {"story", [](OJson& t) { t["mainstory_5"]["nextstory"] = "mainstory_3"; },
         R"(table "story" row "mainstory_3" column "nextstory": the main story from "mainstory_1" comes back to this step: it never ends)"},
        {"story", [](OJson& t) { t["mainstory_6"]["leadstory"] = "mainstory_9"; },
         R"(table "story" row "mainstory_6" column "leadstory": "mainstory_9" is no row of table "story")"},
        {"story", [](OJson& t) { t["mainstory_4"]["gift"] = "13,1999"; }, R"(table "story" row "mainstory_4" column "gift": "1999" is no row of table "equip")"},
        {"sidestory", [](OJson& t) { t["side_1"]["gift"] = "1,6999"; }, R"(table "sidestory" row "side_1" column "gift": "6999" is no row of table "sailor")"},
        {"sidestory", [](OJson& t) { t["side_2"]["gift"] = "14,treasure_99;9,5999,5"; },
         R"(table "sidestory" row "side_2" column "gift": "treasure_99" is no row of table "treasure")"},
        {"sidestory", [](OJson&) {}, R"(table "sidestory" row "side_2" column "gift": "5999" is no row of table "goods")"},
        {"sidestory", [](OJson& t) { t["side_3"]["gift"] = "8,1999,32228"; }, R"(table "sidestory" row "side_3" column "gift": "1999" is no row of table "map")"},
        {"sidestory", [](OJson& t) { t["side_2"]["leadstory"] = "side_9"; },
         R"(table "sidestory" row "side_2" column "leadstory": "side_9" is no row of table "sidestory")"},
        {"ranktask", [](OJson& t) { t["ranktask_1"]["nation"] = "31999"; },
         R"(table "ranktask" row "ranktask_1" column "nation": "31999" is no row of table "country")"},
        {"ranktask", [](OJson& t) { t["ranktask_1"]["gift"] = "15,31998,5"; },
         R"(table "ranktask" row "ranktask_1" column "gift": "31998" is no row of table "country")"},
        {"ranktask", [](OJson& t) { t["ranktask_2"]["loss"] = "6780"; },
         R"(table "ranktask" row "ranktask_2" column "loss": entry "6780" lacks fields that code "6780" reads)"},
        {"sidestory", [](OJson& t) { t["side_3"]["nextstory"] = "0"; },
         R"(table "sidestory" row "side_3" column "nextstory": a step of kind "1" runs on: it needs a next step, not "0")"},
        {"sidestory", [](OJson& t) { t["side_5"]["cardmission"] = "1"; },
         R"(table "sidestory" row "side_5" column "gift": a card-duel step's gift is its one "6,deck" entry, not "6093,1500")"},
        {"sidestory", [](OJson& t) { t["side_7"]["gift"] = "6,deck_9999"; },
         R"(table "sidestory" row "side_7" column "gift": "deck_9999" is no row of table "npcdeck")"},
        {"ranktask", [](OJson& t) { t["ranktask_3"]["loss"] = "6780,-100"; },
         R"(table "ranktask" row "ranktask_3" column "loss": "6780,-100" is not one code,amount with a positive whole amount (the game deducts it))"},
        {"ranktask", [](OJson& t) { t["ranktask_4"]["loss"] = "6780,100;6093,5"; },
         R"(table "ranktask" row "ranktask_4" column "loss": "6780,100;6093,5" is not one code,amount with a positive whole amount (the game deducts it))"},
        {"assesstask", [](OJson& t) { t["assesstask_2"]["num"] = "3,4294967296"; },
         R"(table "assesstask" row "assesstask_2" column "num": "4294967296" is no unsigned 32-bit number)"},
        {"assesstask", [](OJson& t) { t["assesstask_6"]["goods"] = "Country_Peace,31999"; },
         R"(table "assesstask" row "assesstask_6" column "goods": "31999" names no nation)"},
        {"marketTask", [](OJson& t) { t["markettask_1"]["state"] = "0,0"; },
         R"(table "marketTask" row "markettask_1" column "state": type "1" reads 3 entries, the task has 2)"},
        {"marketTask", [](OJson& t) { t["markettask_2"]["state"] = "0,20,5999"; },
         R"(table "marketTask" row "markettask_2" column "state": "5999" is no row of table "goods")"},
        {"marketTask", [](OJson& t) { t["markettask_2"]["port"] = "39999"; },
         R"(table "marketTask" row "markettask_2" column "port": "39999" is no row of table "port")"},
        {"marketTask", [](OJson& t) { t["markettask_3"]["state"] = "0,disc_9"; },
         R"(table "marketTask" row "markettask_3" column "state": "disc_9" is no row of table "discovry")"},
        {"marketTask", [](OJson& t) { t["markettask_4"]["state"] = "0,0,2199,2"; },
         R"(table "marketTask" row "markettask_4" column "state": "2199" is no row of table "monster")"},
        {"marketTask", [](OJson& t) { t["markettask_4"]["area"] = "99"; },
         R"(table "marketTask" row "markettask_4" column "area": "99" is no row of table "areaconfig")"},
        {"marketTask", [](OJson& t) { t["markettask_3"]["award"] = "10,fish_9,1"; },
         R"(table "marketTask" row "markettask_3" column "award": "fish_9" is no row of table "fish")"},
        {"talk", [](OJson& t) { t["story_1"]["part"].erase(0); }, R"(table "talk" row "story_1" column "part": has 2 entries for the 3 lines of "message")"},
        // Girls.
        {"Gossip", [](OJson& t) { t["girl_1"]["kindc"] = "no_story"; }, R"(table "Gossip" row "girl_1" column "kindc": "no_story" is no row of table "GirlStory")"},
        {"Gossip", [=](OJson& t) { copyRow(t, "girl_1", "girl_3"); }, R"(table "Gossip" row "girl_3": no row of table "girlconf" has this id)"},
        {"GirlEvent", [](OJson& t) { t["girlevent_1_3"]["chatid"] = "no_story2"; },
         R"(table "GirlEvent" row "girlevent_1_3" column "chatid": "no_story2" is no row of table "GirlStory")"},
        {"GirlEvent",
         [=](OJson& t) {
             // The event gets a key that no girl's events use, and girlevent_1_1 stays whole for
             // the checks on girl_1's own chain.
             copyRow(t, "girlevent_1_1", "girlevent_9_1");
             // The owner is read from this column and not from the key, so the new key alone would
             // leave the event with girl_1. It would then share its lastev with girlevent_1_1, a
             // different fault from the unknown girl wanted here.
             t["girlevent_9_1"]["girlID"] = "girl_9";
         },
         R"(table "GirlEvent" row "girlevent_9_1" column "girlID": "girl_9" is no row of table "girlconf")"},
        {"GirlEvent", [](OJson& t) { t["girlevent_2_3"]["lastev"] = "girlevent_2_1"; },
         R"(table "GirlEvent" row "girlevent_2_3" column "lastev": "girlevent_2_1" is already followed by "girlevent_2_2": the events of girl "girl_2" branch)"},
        {"GirlEvent",
         [=](OJson& t) {
             // The copy keeps girl_1 in its girlID, and so the expected text speaks of the events
             // of girl_1.
             copyRow(t, "girlevent_1_3", "girlevent_1_4");
             // Without this, the copy would follow the same event as girlevent_1_3 and count as a
             // branch, which is the fault the girl_2 entry already covers. Pointing it at an event
             // that does not exist gives the separate report of a broken link.
             t["girlevent_1_4"]["lastev"] = "girlevent_1_9";
         },
         R"(table "GirlEvent" row "girlevent_1_4" column "lastev": "girlevent_1_9" is none of the events of girl "girl_1")"},
        // Cards.
        {"npcdeck", [](OJson& t) { t["market_B"]["card"][1] = "card_99"; },
         R"(table "npcdeck" row "market_B" column "card": names "card_99", which table "card" lacks)"},
        {"npcdeck", [](OJson& t) { t["market_C"]["card"].erase(0); }, R"(table "npcdeck" row "market_C" column "card": holds 4 cards; a duel deals five)"},
        {"npcdeck", [](OJson& t) { t["deck_6001"]["gift"] = "6093,300;5,card_98"; },
         R"(table "npcdeck" row "deck_6001" column "gift": "card_98" is no row of table "card")"},
        {"npcdeck", [](OJson& t) { t["deck_1170"]["gift"] = "6093"; },
         R"(table "npcdeck" row "deck_1170" column "gift": "6093" has an entry "6093" without a value)"},
        {"npcdeck", [](OJson& t) { t["deck_6037"]["win"] = "no_win2"; }, R"(table "npcdeck" row "deck_6037" column "win": "no_win2" is no row of table "elsetalk")"},
        {"wager", [](OJson& t) { t["wager_1"]["deck"] = "deck_9"; }, R"(table "wager" row "wager_1" column "deck": "deck_9" is no row of table "npcdeck")"},
        {"wager", [](OJson& t) { t["wager_2"]["port"] = "Z"; }, R"(table "wager" row "wager_2" column "port": "Z" is the class of no port)"},
        {"card", [](OJson& t) { t["card_16"]["effect"] = {"cardeffect_4", "cardeffect_99"}; },
         R"(table "card" row "card_16" column "effect": names "cardeffect_99", which table "cardeffect" lacks)"},
        {"zh", [](OJson& t) { t["8000"] = "某人"; }, R"(table "zh" row "8000": defines a placeholder name: decks and chats that use it would show this text)"},
    };
}

}  // namespace

// A fault is not always reported on the row that was edited. Sending mainstory_5 back to
// mainstory_3 is reported on mainstory_3, the first step the walk from mainstory_1 meets twice.
// Deleting row 17 of npcbattle is reported as a missing row that another table still needs. When
// an entry fails, look at the row its expected text names as well as the one its edit changes.
TEST_F(RowsTest, EveryFleetEventStoryGirlAndCardReferenceFailsOnABrokenCopy) {
    // The list is built afresh by the call, and its lambdas capture copyRow by value, so they stay
    // valid after Faults has returned.
    ExpectEachFaultReported(Faults());
}
