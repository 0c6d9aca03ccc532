#pragma once
// A relic held during a card run. The row is a cache: not saved, rebuilt on first use.
#include <memory>
#include <string>

#include "data/rows/cards/SecretWeaponConf.h"

class SecretWeapon {
public:
    SecretWeapon() = default;
    explicit SecretWeapon(std::string id);

    std::string id;
    int32_t num = 0;  // the battle rules' counter

    // The relic's row; an empty row (logged once) when the id reads no row.
    const SecretWeaponConf& GetConf();
    // At the start of each battle.
    void Init();

    template <class Self, class V> static void SaveMembers(Self& self, V& v) {
        v("id", self.id);
        v("num", self.num);
    }

private:
    std::shared_ptr<SecretWeaponConf> secretWeaponConf;
};
