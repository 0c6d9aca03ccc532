#pragma once
// A game eighteen months in over the shipped sample world, for save tests and the save benchmark:
// nine ships in the battle line with every room fitted and crewed, sixteen in the ship bag, about
// a hundred sailors, every card of the sample (forty: ten in the deck, thirty in the bag), every
// section with a layout met, its ports, villages and supply ports found and part of its fog
// cleared, money, materials, fish, honours, research, skills, discoveries and girls. No GoogleTest
// here: the benchmark builds it too.
#include <memory>
#include <string>

#include "data/player/UserData.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/res/Resources.h"
#include "engine/scene/Application.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/scene/ExploreSceneInitData.h"
#include "shell/scene/PortSceneInitData.h"
#include "shell/util/UniqueNumber.h"
#include "world/Map.h"

namespace midgame {

inline constexpr int kFleetShips = 9;
inline constexpr int kBagShips = 16;
inline constexpr int kSailors = 100;
inline constexpr int kCards = 60;  // every row of the sample table "card"
inline constexpr int kDays = 548;  // eighteen months

inline void UseSampleWorld() {
    eng::Application::SetDataPath(std::string(TIDEMARK_SOURCE_DIR) + "/assets");
    eng::Resources::ClearCache();
    JsonDataManager::Clear();
}

// A new game as Grid::GameStartInit makes it, in Grid::userData and Grid::map.
inline std::string NewGame() {
    Grid::userData = std::make_shared<UserData>();
    PortSceneInitData::InitData();
    ExploreSceneInitData::InitData();
    Grid::map = std::make_shared<Map>();
    if (!ExploreSceneInitData::mapNum || !Grid::map->InitMap(*ExploreSceneInitData::mapNum))
        return "the start section does not load";
    Grid::userData->StartGameInitData();
    Grid::userData->team.GameStartInit();
    Grid::userData->task.InitTask();
    return Grid::userData->team.ships.size() == 1 ? "" : "the new game has no first ship";
}

// Fits every room with an item of its kind and crews every room that takes a sailor.
inline std::string FitAndCrew(UserData& user, Ship& ship, int& nextSailor) {
    static const char* kSailorRows[] = {"6001", "1170", "6037", "6038", "6039", "6002", "6003", "6004", "6005", "6006"};
    static const std::pair<RoomTypeId, const char*> kItems[] = {
        {RoomTypeId::captain, "equip_1005"}, {RoomTypeId::warehouse, "1022"},  {RoomTypeId::sailorroom, "1021"},
        {RoomTypeId::engineroom, "1603"},    {RoomTypeId::cannonroom, "1009"}, {RoomTypeId::kitchen, "1012"},
        {RoomTypeId::warroom, "1013"},       {RoomTypeId::trainingroom, "1017"}, {RoomTypeId::figurehead, "1020"},
        {RoomTypeId::desk, "1023"},          {RoomTypeId::ancestorEquip, "1024"}};
    for (const RoomPtr& room : ship.rooms) {
        for (const auto& [kind, item] : kItems)
            if (room->roomTypeId == kind) room->equip = std::make_shared<Equip>(std::string(item));
        if (!room->equip || !room->equip->GetConf()) return "no item for a room of kind " + std::to_string(int(room->roomTypeId));
        bool needsNoSailor = room->roomTypeId == RoomTypeId::warehouse || room->roomTypeId == RoomTypeId::figurehead ||
                             room->roomTypeId == RoomTypeId::desk || room->roomTypeId == RoomTypeId::ancestorEquip;
        if (needsNoSailor) continue;
        SailorPtr s = Sailor::Create(kSailorRows[nextSailor++ % 10]);
        if (!s) return "a sailor row does not build";
        s->roomType = room->roomTypeId;
        s->lv = 1 + nextSailor % 20;
        room->sailorId = s->UUID;
        user.sailorBag.push_back(s);
    }
    ship.sailorNum = ship.maxSailorNum > 0 ? ship.maxSailorNum : 50;
    return "";
}

// Every section of table "map": found, its ports, supply ports and villages found, a third of its
// villages explored and a band of its fog cleared.
inline std::string MeetEverySection(UserData& user) {
    auto table = JsonDataManager::getData("map");
    if (!table || !table->is_object()) return "table \"map\" does not read";
    int met = 0;
    for (const auto& [id, row] : table->items()) {
        (void)row;
        // Rows without a layout yet are no sections one can sail to.
        if (!eng::Files::Exists(eng::Application::dataPath() + "/" + Global::mapPathBase + id + ".json")) continue;
        Map::ResetMoveObjects();  // as a section change does
        Map section;
        if (!section.InitMap(id)) return "section " + id + " does not load";
        ++met;
        section.mapSaveData->isFind = true;
        for (const MapPort& port : section.ports) {
            if (port.portTypeId == "0")
                UserData::findVillagePort(id, std::to_string(port.row) + "_" + std::to_string(port.col));
            else
                UserData::FindPort(id, port.portTypeId, port.portTypeId);
        }
        for (size_t c = 0; c < section.cities.size(); ++c) {
            UserData::findCity(id, section.cities[c].villageId);
            if (c % 3 == 0) user.ExploreCity(id, section.cities[c].villageId);
        }
        for (int r = 20; r < 60; ++r)
            for (int col = 10 + r % 7; col < 90; col += 2) section.mapSaveData->explore[r][col] = true;
    }
    return met > 0 ? "" : "no section has a layout";
}

// Builds the mid-game state in Grid::userData (and the start section in Grid::map); "" when it
// came out as described, else what went wrong. Log lines of the build are the caller's to keep.
inline std::string Build() {
    UseSampleWorld();
    UniqueNumber::Seed(20260);
    if (std::string e = NewGame(); !e.empty()) return e;
    UserData& user = *Grid::userData;
    user.characterSkill.characterSkillsLearned = {1, 2, 4, 5, 7, 9, 11};  // nine ships in the line
    for (const char* sci : {"sci_1", "sci_2", "sci_3", "sci_4", "sci_5"}) user.schoolScience.scienceBag.push_back(sci);

    static const char* kShipRows[] = {"2104", "2106", "2107", "2108", "2109", "2111", "2120", "2121", "2122", "2130"};
    for (int i = 1; i < kFleetShips; ++i)
        if (!user.AddShipToShipBag(kShipRows[i % 10], true, true)) return "fleet ship " + std::to_string(i) + " not added";
    if (user.team.ships.size() != kFleetShips) return "the fleet holds " + std::to_string(user.team.ships.size()) + " ships";
    int nextSailor = 0;
    for (const ShipPtr& ship : user.team.ships)
        if (std::string e = FitAndCrew(user, *ship, nextSailor); !e.empty()) return e;
    for (int i = 0; i < kBagShips; ++i)
        if (!user.AddShipToShipBag(kShipRows[(i + 3) % 10], false, true)) return "bag ship " + std::to_string(i) + " not added";
    static const char* kSailorRows[] = {"6001", "6002", "6003", "6004", "6005", "6006", "6037", "6038", "6039", "1170"};
    while (user.sailorBag.size() < kSailors) {
        SailorPtr s = Sailor::Create(kSailorRows[user.sailorBag.size() % 10]);
        if (!s) return "a sailor row does not build";
        user.sailorBag.push_back(s);
    }
    for (const char* item : {"1601", "1602", "1604", "1605", "1009", "1012", "1013", "1017", "1020", "1021"})
        user.equipBag.push_back(std::make_shared<Equip>(std::string(item)));

    auto cards = JsonDataManager::getData("card");
    if (!cards || !cards->is_object()) return "table \"card\" does not read";
    for (const auto& [id, row] : cards->items()) {
        (void)row;
        if (!user.AddCard(id, true)) return "card " + id + " not added";
    }
    if (user.cardPlayBag.size() + user.cardBag.size() != size_t(kCards))
        return "the player owns " + std::to_string(user.cardPlayBag.size() + user.cardBag.size()) + " cards";

    if (std::string e = MeetEverySection(user); !e.empty()) return e;
    user.money = 1234567;
    user.battleHonor = 23456;
    user.exploreHonor = 34567;
    for (const char* m : {"6091", "6092", "6901", "6902", "6803", "6804"}) user.materialBag[m] = 120;
    user.fishBag["fish_1"] = 7;
    user.fishBag["fish_3"] = 2;
    for (const char* d : {"disc_1", "disc_2", "disc_5"}) user.discovryBag.emplace_back(std::string(d));
    user.discovryBag[0].isCommit = true;
    user.allGirls.emplace_back(std::string("girl_1"));
    user.allGirls.emplace_back(std::string("girl_2"));
    user.allGirls[0].friendly = {30, 12, 5};
    user.portsInvested = {"32221", "32222"};
    user.cardWinTimes = 11;
    user.cardLoseTimes = 4;
    user.trainNum = 37;
    user.team.totalFood = 800;
    user.team.totalWater = 900;

    for (int d = 0; d < kDays; ++d) user.timer.updateDay();
    // Beaten this year, after the yearly resets of the roll.
    for (auto& [id, section] : user.mapDataDictionary) {
        (void)id;
        section->piratesClear = {"p_1", "p_2"};
        section->monstersClear = {"m_1"};
    }
    user.timer.seadays = 6;
    user.timer.frameCounter = 17;
    user.team.UpdateData(false);
    return "";
}

}  // namespace midgame
