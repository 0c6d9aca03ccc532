#pragma once
// Components that each hold one sprite atlas (set in the scene or the panel's resource) and hand out
// its sprites by name; what they hand out is released at the next scene change.
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/res/ComponentRegistry.h"

class IconAtlasBase : public eng::Behaviour {
public:
    // None when the atlas has no sprite of that name.
    std::shared_ptr<eng::Sprite> Get(const std::string& name) const;
    void ReadProperties(eng::PropertyReader& r) override;
    void SetAtlas(const std::string& path);

protected:
    std::shared_ptr<eng::SpriteAtlas> atlas_;
    std::string atlasPath_;
};

#define ICON_ATLAS(Name)                  \
    class Name : public IconAtlasBase {   \
        ENG_COMPONENT(Name)               \
    };
ICON_ATLAS(CabinBodyIconManager)
ICON_ATLAS(CardIconManager)
ICON_ATLAS(DiscoveryIconManager)
ICON_ATLAS(FishIconManager)
ICON_ATLAS(PreciousIconManager)
ICON_ATLAS(ShipBodyAtlasManager)
#undef ICON_ATLAS
