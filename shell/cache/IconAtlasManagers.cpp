/*
 * Loads a sprite atlas from a path, set by a property or a direct call, and looks sprites up in it
 * for the six components registered here.
 */
#include "shell/cache/IconAtlasManagers.h"

#include "engine/res/PropertyReader.h"
#include "shell/cache/SpritesDataManager.h"

REGISTER_COMPONENT(CabinBodyIconManager);
REGISTER_COMPONENT(CardIconManager);
REGISTER_COMPONENT(DiscoveryIconManager);
REGISTER_COMPONENT(FishIconManager);
REGISTER_COMPONENT(PreciousIconManager);
REGISTER_COMPONENT(ShipBodyAtlasManager);

void IconAtlasBase::SetAtlas(const std::string& path) {
    atlasPath_ = path;
    atlas_ = path.empty() ? nullptr : eng::SpriteAtlas::Load(path);
}

void IconAtlasBase::ReadProperties(eng::PropertyReader& r) {
    std::string path;
    if (r.Read("atlas", path)) SetAtlas(path);
}

std::shared_ptr<eng::Sprite> IconAtlasBase::Get(const std::string& name) const {
    // Asking Has first means an unknown name gives null and puts nothing on the unload list.
    if (!atlas_ || !atlas_->Has(name)) return nullptr;
    auto s = atlas_->GetSprite(name);
    SpritesDataManager::AddToUnLoad(s);
    return s;
}
