/*
 * Turns item ids into the names and icons the street's panels show.
 */
#include "port/street/StreetTexts.h"

#include "data/rows/trade/MaterialConf.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/cache/SpritesDataManager.h"
#include "shell/core/Global.h"

std::string StreetTexts::ItemName(const std::string& id) {
    // Money is answered before the material table is consulted, so it needs no row there.
    if (id == Global::MoneyItemID) return LanguageUtil::get("Tid_200");
    auto row = MaterialConf::ById(id);
    return row ? row->name : id;
}

std::shared_ptr<eng::Sprite> StreetTexts::MaterialIcon(const std::string& id) {
    return SpritesDataManager::getSprite("icon/materialIcon/" + id);
}
