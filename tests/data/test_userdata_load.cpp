// A read save rebuilt by Expand: rows refilled, rooms given back their kinds, the fog unpacked, the
// ids kept or replaced, and rows the tables lack kept as read.
#include <string>
#include <typeinfo>
#include <vector>

#include "data/save/SaveJson.h"
#include "engine/core/Log.h"
#include "tests/data/UserDataFixture.h"

namespace {

// A new game the way the title screen starts one.
void NewGame() { Grid::GameStartInit(); }

// Lists the dynamic type of each room in order. The text of typeid names depends on the compiler,
// so the lists are only good for comparing with each other, not with fixed strings.
std::vector<std::string> RoomKinds(const Ship& ship) {
    std::vector<std::string> kinds;
    for (const RoomPtr& room : ship.rooms) kinds.push_back(typeid(*room).name());
    return kinds;
}

}  // namespace

// Saves a played state as text, reads it back, and checks it twice: before Expand, to show what
// the text alone cannot give, and after it, when both states must write the same text.
TEST_F(UserDataTest, ALoadedStateIsRebuiltToTheStateThatWasSaved) {
    // Set before the new game so that the save carries this id; it is changed again before Expand.
    Global::uid = "uid-original";
    NewGame();
    UserData& u = User();
    u.AddSailor("6037");
    ASSERT_EQ(u.sailorBag.size(), 1u);
    ShipPtr flagship = u.team.ships.at(0);
    u.AddSailorToRoom(u.sailorBag[0]->UUID, *flagship, *flagship->rooms.at(0));
    ASSERT_TRUE(u.AddShipToShipBag("2104", false, true));
    ASSERT_TRUE(u.AddCard("card_1", true));
    u.GetMapSaveData("1001")->explore[3][7] = true;
    // Packs the explored cells into the form that gets saved, so it has to run after the cell is
    // set and before the text is made.
    u.SaveMist();
    const std::string text = SaveJson::ToText(u);
    // Drops the packed form from the live state again, because the rebuilt one ends without it and
    // the two are compared as text.
    u.ResetMistStr();

    std::string error;
    auto read = SaveJson::FromText<UserData>(text, error);
    ASSERT_TRUE(read) << error;
    // What the reader leaves: rows hold their ids only, rooms are plain, the fog is still packed.
    ASSERT_EQ(read->sailorBag.size(), 1u);
    EXPECT_TRUE(read->sailorBag[0]->sailorConf.name.empty());
    ASSERT_FALSE(read->cardBag.empty() && read->cardPlayBag.empty());
    EXPECT_NE(RoomKinds(*read->team.ships.at(0)), RoomKinds(*flagship));
    EXPECT_FALSE(read->mapDataDictionary.at("1001")->explore[3][7]);

    Global::uid = "uid-someone-else";
    EXPECT_TRUE(read->Expand());

    EXPECT_EQ(SaveJson::ToText(*read), SaveJson::ToText(u));
    EXPECT_EQ(read->uid, "uid-original");  // a save played under another account keeps its id
    EXPECT_EQ(read->sailorBag[0]->sailorConf.name, u.sailorBag[0]->sailorConf.name);
    // Goes through both bags, since a new card may lie in either, and adds the names, which the
    // tables supply.
    auto cards = [](const UserData& d) {
        std::vector<std::string> names;
        for (const auto* bag : {&d.cardBag, &d.cardPlayBag})
            for (const Card& c : *bag) names.push_back(c.id + ":" + c.name);
        return names;
    };
    EXPECT_EQ(cards(*read), cards(u));
    ASSERT_EQ(read->team.ships.size(), 1u);
    EXPECT_EQ(RoomKinds(*read->team.ships[0]), RoomKinds(*flagship));
    // Attack and crew limit are compared as values of their own, so that a ship with the right
    // rooms but stale numbers fails.
    EXPECT_EQ(read->team.ships[0]->fightAtk, flagship->fightAtk);
    EXPECT_EQ(read->team.ships[0]->maxSailorNum, flagship->maxSailorNum);
    EXPECT_EQ(RoomKinds(*read->shipBag.at(0)), RoomKinds(*u.shipBag.at(0)));
    EXPECT_EQ(read->mapDataDictionary.at("1001")->explore, u.mapDataDictionary.at("1001")->explore);
    EXPECT_FALSE(read->mapDataDictionary.at("1001")->mistyInfo);
}

// An id that is missing or too short is replaced by the current one, as with "abc" and "G:1"; a
// long one stays, even though it differs from the current player.
TEST_F(UserDataTest, ALoadTakesTheCurrentIdsOnlyWhereTheSavedOnesAreShort) {
    GameServiceLogin::SetLocalPlayerId("G:5550001");
    Global::uid = "uid-current";
    struct Case {
        std::optional<std::string> uid, gamecenterId, uidAfter, gamecenterIdAfter;
    };
    const Case cases[] = {
        {"abc", "G:1", "uid-current", "G:5550001"},
        {std::nullopt, std::nullopt, "uid-current", "G:5550001"},
        {"uid-long-saved", "G:1234567", "uid-long-saved", "G:1234567"},
    };
    for (const Case& c : cases) {
        // A bare state with only the ids set is enough here; no new game is needed for Expand to
        // settle them.
        UserData saved;
        saved.uid = c.uid;
        saved.gamecenterId = c.gamecenterId;
        std::string error;
        auto read = SaveJson::FromText<UserData>(SaveJson::ToText(saved), error);
        ASSERT_TRUE(read) << error;
        read->Expand();
        EXPECT_EQ(read->uid, c.uidAfter);
        EXPECT_EQ(read->gamecenterId, c.gamecenterIdAfter);
    }
}

// Expand must not drop or alter a sailor, card or ship whose row is unknown. It logs each by name,
// still returns true, and rebuilds the rest.
TEST_F(UserDataTest, RowsTheTablesLackAreKeptAsReadAndNamed) {
    NewGame();
    User().AddSailor("6037");
    ASSERT_TRUE(User().AddCard("card_1", true));
    ASSERT_TRUE(User().AddShipToShipBag("2104", false, true));
    SaveJson::Json j = SaveJson::ToJson(User());
    j["shipBag"][0]["shipConf"]["id"] = "9999";
    // The UUID is noted because the log line is expected to name the ship by it, along with the
    // unknown row.
    std::string shipUuid = j["shipBag"][0]["UUID"].get<std::string>();
    j["sailorBag"][0]["sailorConf"]["id"] = "9999";
    std::string uuid = j["sailorBag"][0]["UUID"].get<std::string>();
    // Has to be a reference into j: the edit below must reach the JSON that is read and later
    // compared.
    SaveJson::Json& cardBag = j["cardBag"].empty() ? j["cardPlayBag"] : j["cardBag"];
    cardBag[0]["id"] = "card_gone";
    std::string error;
    UserData read;
    ASSERT_TRUE(SaveJson::FromJson(j, read, error)) << error;

    eng::LogCapture log;
    EXPECT_TRUE(read.Expand());
    EXPECT_TRUE(log.Contains("sailor " + uuid + " of row 9999"));
    EXPECT_TRUE(log.Contains("card card_gone"));
    EXPECT_TRUE(log.Contains("ship " + shipUuid + " of row 9999"));
    // Written back unchanged, and the rest of the state still rebuilt.
    SaveJson::Json again = SaveJson::ToJson(read);
    EXPECT_EQ(again["sailorBag"], j["sailorBag"]);
    EXPECT_EQ(again["cardBag"], j["cardBag"]);
    EXPECT_EQ(again["cardPlayBag"], j["cardPlayBag"]);
    EXPECT_EQ(again["shipBag"], j["shipBag"]);
    // The team was not edited, so it is compared with the untouched live state and not with j.
    EXPECT_EQ(again["team"], SaveJson::ToJson(User())["team"]);
}
