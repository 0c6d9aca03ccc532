#include "explore/ExplorePlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

REGISTER_COMPONENT(ExplorePlayer);

eng::Vec3 ExplorePlayer::GetPlayerPosition() const {
    eng::Vec3 p = gameObject()->transform()->position();
    return {p.x + checkOffset.x, p.y + checkOffset.y, p.z};
}
