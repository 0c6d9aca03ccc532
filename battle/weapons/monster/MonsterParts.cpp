/*
 * Finds the parts of a monster that its weapons need and picks the targets of a volley. The
 * lookups search below the ship and fall back to null or to the ship's own position, while Volley
 * reads the fleet lists of the battle scene. The pointers it returns are not owned by the caller.
 */
#include "battle/weapons/monster/MonsterParts.h"

#include <set>

#include "battle/BattleSceneManager.h"
#include "battle/ship/BattleShipController.h"
#include "battle/weapons/WeaponBase.h"
#include "engine/anim/Animator.h"
#include "engine/time/Random.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"

namespace monster {

eng::GameObject* AnimatedChild(eng::GameObject* ship) {
    if (!ship) return nullptr;
    for (const auto& child : ship->children())
        if (eng::Animator* a = child->GetComponentInChildren<eng::Animator>(true)) return a->gameObject();
    return nullptr;
}

eng::Vec3 FirePoint(const WeaponBase& weapon, const std::string& child) {
    eng::GameObject* ship = weapon.gameObject();
    if (eng::GameObject* point = ship->FindDeep(child)) return point->transform()->position();
    static std::set<std::string> told;
    const BattleShipController* c = weapon.controller.get();
    // Ships with the same id share a key, so a second one of that kind adds no further error.
    const std::string key = (c ? c->shipId : ship->name) + "/" + child;
    if (told.insert(key).second)
        tLog::LogError("monster " + key + ": no fire point \"" + child + "\"; its shots start at the monster", "");
    return ship->transform()->position();
}

// First cuts the living opponents down to n, then deals whole rounds, then draws the rest. With n
// = 5 and two alive, two rounds give four shots and one random draw the fifth; with seven alive,
// two are struck off and one round gives the five.
std::vector<BattleShipController*> Volley(const WeaponBase& weapon, int n) {
    std::vector<BattleShipController*> list;
    const BattleShipController* self = weapon.controller.get();
    BattleSceneManager* m = Grid::battleSceneManager.get();
    if (!self || !m) return {};
    for (const auto& r : self->m_troopTypeId == TroopTypeName_TypeId::player ? m->enemyShips : m->ourShips)
        if (BattleShipController* c = BattleShipController::Of(r.get()); c && c->alive) list.push_back(c);
    while (static_cast<int>(list.size()) > n) {
        // The scaled draw divides down to an index below count: with three ships, 0 to 29999 gives
        // 0, 1 or 2.
        const int count = static_cast<int>(list.size());
        list.erase(list.begin() + eng::Random::Range(0, count * 10000) / 10000);
    }
    std::vector<BattleShipController*> out;
    // An empty list has to leave here, since the round loop below would subtract 0 from left and
    // not end.
    if (list.empty()) return out;
    int left = n;
    while (left >= static_cast<int>(list.size())) {
        out.insert(out.end(), list.begin(), list.end());
        left -= static_cast<int>(list.size());
    }
    for (; left > 0; --left) {
        const int count = static_cast<int>(list.size());
        out.push_back(list[static_cast<size_t>(eng::Random::Range(0, count * 10000) / 10000)]);
    }
    return out;
}

}  // namespace monster
