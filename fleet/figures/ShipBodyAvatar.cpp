#include "fleet/figures/ShipBodyAvatar.h"

#include "data/fleet/Equip.h"
#include "shell/util/MathUtil.h"

std::string ShipBodyAvatar::RoomKey(RoomTypeId roomType, const Equip* equip) {
    const std::string kind = std::to_string(static_cast<int>(roomType));
    if (roomType != RoomTypeId::engineroom || !equip) return kind;
    const std::string& id = equip->equipId;
    if (id == "1701" || id == "1702") return kind + "_2";
    if (id == "1703" || id == "1704") return kind + "_1";
    return kind;
}

ShipBodyAvatar::Resource ShipBodyAvatar::GetAvatarResource(const std::string& anim, RoomTypeId roomType,
                                                           const Equip* equip) {
    const std::string body = anim.substr(0, anim.find('_'));
    const std::string key = RoomKey(roomType, equip);
    const std::string dir = "UI/ShipBody/ShipAnim/" + body + "/" + key + "/";
    return {dir + "anim", dir + body + "_SkeletonData", key};
}

std::string ShipBodyAvatar::GetRanDomSailorAnim() {
    const int n = MathUtil::GetIntRandom(0, 5000, true);
    return sailorAnimList[static_cast<size_t>(n / 1000) % sailorAnimList.size()];
}
