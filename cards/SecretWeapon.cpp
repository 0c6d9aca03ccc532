/*
 * Holds a relic's counter and lazily loaded row; secretweapon_15 starts with one charge, which
 * Init leaves alone while it zeroes relics 5 and 12.
 */
#include "cards/SecretWeapon.h"

SecretWeapon::SecretWeapon(std::string relicId) : id(std::move(relicId)), num(id == "secretweapon_15" ? 1 : 0) { GetConf(); }

const SecretWeaponConf& SecretWeapon::GetConf() {
    if (!secretWeaponConf) {
        auto row = SecretWeaponConf::ById(id);
        secretWeaponConf = std::make_shared<SecretWeaponConf>(row ? std::move(*row) : SecretWeaponConf());
    }
    return *secretWeaponConf;
}

void SecretWeapon::Init() {
    if (id == "secretweapon_5" || id == "secretweapon_12") num = 0;
}
