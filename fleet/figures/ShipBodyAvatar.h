#pragma once
// The sailor figures of the ship interior: which animation a room shows and where its template and
// skeleton data live. The figures themselves are drawn by the skeleton runtime.
#include <array>
#include <string>

#include "data/rows/Enums.h"

class Equip;

class ShipBodyAvatar {
public:
    // The warehouse's hands, picked at random.
    inline static const std::array<std::string, 5> sailorAnimList = {"short_002", "skin_010", "fat_012", "girl_010",
                                                                     "soldier_008"};
    struct Resource {
        std::string anim;          // the template, below "Prefabs/"
        std::string skeletonData;  // its skeleton data, below "Prefabs/"
        std::string key;           // the room key
    };

    // The room kind as text; the engine room tells its two engine families apart.
    static std::string RoomKey(RoomTypeId roomType, const Equip* equip);
    static Resource GetAvatarResource(const std::string& anim, RoomTypeId roomType, const Equip* equip);
    static std::string GetRanDomSailorAnim();
};
