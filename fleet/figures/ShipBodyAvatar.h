#pragma once
// The sailor figures of the ship interior: which animation a room shows, where its template and
// skeleton data live, and the figure itself: a copy of the template beside its placeholder, dressed
// with the part images its body type's table lists (and a cannon room's cannon).
#include <array>
#include <memory>
#include <string>

#include "data/rows/Enums.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/res/ComponentRegistry.h"

class Equip;
class Room;

namespace eng {
class Material;
class Slot;
class Sprite;
class SkeletonData;
}  // namespace eng

class ShipBodyAvatar : public eng::Behaviour {
    ENG_COMPONENT(ShipBodyAvatar)
public:
    // The warehouse's hands, picked at random.
    inline static const std::array<std::string, 5> sailorAnimList = {"short_002", "skin_010", "fat_012", "girl_010",
                                                                     "soldier_008"};
    inline static const std::string PartTextureBase = "Sprites/ShipBody/";
    inline static const std::string CannonTextureBase = "Sprites/ShipBody/artillery/";
    struct Resource {
        std::string anim;          // the template, below "Prefabs/"
        std::string skeletonData;  // its skeleton data, below "Prefabs/"
        std::string key;           // the room key
    };
    // A part name's texture path and slot: "short_head_002" is "Sprites/ShipBody/short/head/short_head_002"
    // on "short_head_001"; a two-piece name has an empty middle folder.
    struct Part {
        std::string texture;
        std::string slot;
    };

    // The room kind as text; the engine room tells its two engine families apart.
    static std::string RoomKey(RoomTypeId roomType, const Equip* equip);
    static Resource GetAvatarResource(const std::string& anim, RoomTypeId roomType, const Equip* equip);
    static std::string GetRanDomSailorAnim();
    static Part PartOf(const std::string& partName);
    // The figure's name: animation, room kind and the equipment's id when the room has one.
    static std::string FigureName(const std::string& anim, const Room& room);

    // Called on the placeholder's component: the new figure beside the placeholder (null, and the
    // placeholder left as it is, when the template or its data is missing). A zero `scale` means
    // (100, 100, 1).
    eng::GameObject* Create(const std::string& anim, const Room& room, eng::Vec3 scale, int sortAdd);
    eng::GameObject* DoCreate(const std::string& anim, const Room& room);
    // Dresses the figure this component is on.
    void Avatar(const std::string& anime, const std::string& roomId, const Equip* equip);
    static void CacheAnim(eng::GameObject* go);
    // Puts a texture on a slot whose attachment is a rectangular image; null (nothing changed) else.
    static std::shared_ptr<eng::Material> CreateRegionAttachmentByTexture(eng::Slot* slot,
                                                                          const std::shared_ptr<eng::Sprite>& texture);

private:
    std::shared_ptr<eng::SkeletonData> Data() const;
    void PutOn(const std::string& slot, const std::string& texturePath);
};
