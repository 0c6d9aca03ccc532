#pragma once
// The sea map's objects in the least form the map view needs until their own behaviour is built:
// each carries the entry it was made from, and what it would do says once that it is not there yet.
#include <memory>
#include <optional>
#include <string>

#include "data/rows/npc/MonsterConf.h"
#include "engine/core/Behaviour.h"
#include "engine/res/ComponentRegistry.h"
#include "world/sections/FishingRank.h"
#include "world/sections/MapFloating.h"
#include "world/sections/MapMonster.h"
#include "world/sections/MapPirate.h"
#include "world/sections/MapRoyals.h"
#include "world/sections/MapTreasures.h"
#include "world/sections/PathFleetData.h"

// A fishing spot.
class Fish : public eng::Behaviour {
    ENG_COMPONENT(Fish)
public:
    std::string type;  // ","-list of "fish" rows
    FishingRank fishingRank = FishingRank::SS;
    // Opens the fishing game; until it is built the chat's pause level is given back here.
    void InitFishingPlay();
};

class Floating : public eng::Behaviour {
    ENG_COMPONENT(Floating)
public:
    MapFloating data;
    // The find popup; it keeps the level its touch took until the popup is built.
    void CreateFloatingUI();
};

class Monster : public eng::Behaviour {
    ENG_COMPONENT(Monster)
public:
    MapMonster data;
    std::optional<MonsterConf> monsterConf;
    void Fight();
};

class Pirates : public eng::Behaviour {
    ENG_COMPONENT(Pirates)
public:
    std::string key;
    std::shared_ptr<MapPirate> entry;
    void init(const std::string& key, std::shared_ptr<MapPirate> entry);
};

class Treasurement : public eng::Behaviour {
    ENG_COMPONENT(Treasurement)
public:
    std::string key;
    std::shared_ptr<MapTreasures> entry;
    void init(const std::string& key, std::shared_ptr<MapTreasures> entry);
};

class Royalship : public eng::Behaviour {
    ENG_COMPONENT(Royalship)
public:
    std::string key;
    std::shared_ptr<MapRoyals> entry;
    void init(const std::string& key, std::shared_ptr<MapRoyals> entry);
};

// A fleet that follows a path: its view moves with the fleet's state.
class PathMoveObject : public eng::Behaviour {
    ENG_COMPONENT(PathMoveObject)
public:
    std::shared_ptr<PathFleetData> data;
    // Moves and turns the view with the fleet.
    void UpdateView();
};

class Merchant : public PathMoveObject {
    ENG_COMPONENT(Merchant)
public:
    void Init(std::shared_ptr<PathFleetData> entry);
    // One frame of a merchant fleet's path, seen or not.
    static void UpdateAI(PathFleetData& entry);
};

class Warship : public PathMoveObject {
    ENG_COMPONENT(Warship)
public:
    void Init(std::shared_ptr<PathFleetData> entry);
    static void UpdateAIStatic(PathFleetData& entry);
    static void UpdateAI(Warship* view, PathFleetData& entry);
};
